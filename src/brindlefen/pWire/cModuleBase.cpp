#include "brindlefen/pWire/cModuleBase.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Html.h"
#include "platform/base/PerRun.h"

namespace {

// Enough to tell what came, and short enough for the dialog to stay on the screen.
constexpr int MAX_SHOWN_PARAMS = 600;

// The one notice that the server cannot be reached, whichever module's command failed.
struct ServerDownNotice {
  WeakRef<cDialog> dialog;
};

// The earlier a step, the higher its listener's priority.
ListenOptions AtStep(SessionLostStep step) { return {.priority = -static_cast<int>(step)}; }

}  // namespace

void cModuleBase::AddAction(const QString& id, Callback<const Value&> handler, Payload payload) {
  AddLastingAction(id, Unowned([handler](const Value& params, const Callback<>& done) {
                     handler(params);
                     done();
                   }),
                   payload);
}

void cModuleBase::AddLastingAction(const QString& id, Callback<const Value&, Callback<>> handler, Payload payload) {
  actions_[id] = {std::move(handler), payload};
}

void cModuleBase::Run(const QString& action, const Value& params, Callback<> callback) {
  if (const auto found = actions_.constFind(action); found != actions_.cend() && found->handler) {
    if (found->payload == Payload::Record && params.IsList() && !params.IsEmpty()) {
      main_.LogError(moduleId_ + u'.' + action + ": a list came where a record belongs, and was refused");
      return callback();
    }
    return found->handler(params, callback);
  }
  ui::Message(
      main_,
      _(this, "<b>Ошибка:</b><br>\nВызов неизвестного метода у модуля.<br>\nМодуль: %0, метод: %1, параметры: <br>\n%2",
        {Markup::Legacy(moduleId_), EscapeHtml(action), EscapeHtml(params.ToJson().left(MAX_SHOWN_PARAMS))}),
      200);
  callback();
}

void cModuleBase::SendCommand(const QString& method, const Value& params, const SendOptions& options) {
  main_.GetGate()->Send(moduleId_, {{"m", method}, {"p", params.Exists() ? params : nullptr}}, options,
                        Weak([this] { HandleError(SERVER_UNAVAILABLE, nullptr); }));
}

void cModuleBase::SendFile(const PickedFile& file, const Value& params, const SendOptions& options) {
  main_.GetGate()->SendFile(
      moduleId_, file, params, options, Weak([this] {
        ui::Message(main_, _(this, "<b>Ошибка:</b><br>\nСервер временно недоступен.\nПовторите попытку позже."), 200);
      }));
}

bool cModuleBase::HandleError(int code, const Value& details) {
  const QString reason = EscapeHtml(details["r"].Text());
  switch (code) {
    case ERROR_AUTH_NEED:
      TearDownForLostAuthorisation();
      return true;
    case ERROR_IP_ADDRESS_BANNED_FOR_LOGIN:
      ui::Message(main_,
                  _(this, "Ваш IP-адрес %0 заблокирован.\n\nПричина:\n%1",
                    {EscapeHtml(details["ip"].Text()), Markup::Legacy(reason)}),
                  180);
      return true;
    case ERROR_CLIENT_BANNED_FOR_LOGIN:
      ui::Message(main_,
                  _(this, "Вы заблокированы до %0\n\nПричина:\n%1",
                    {Markup::Legacy(cTimer::GetFullTime(details["to"].Number())), Markup::Legacy(reason)}),
                  180);
      return true;
    case SERVER_UNAVAILABLE: {
      // While the player has not read it, further failures tell nothing new.
      WeakRef<cDialog>& notice = PerRun<ServerDownNotice>().dialog;
      if (notice && notice->IsOnStage()) return true;
      notice = ui::Message(
          main_,
          _(this,
            "<b>Ошибка cModuleBase( Модуль: %0 ):</b><br><br>Сервер временно недоступен.<br>Повторите попытку позже.",
            {Markup::Legacy(moduleId_)}),
          200);
      return true;
    }
    default:
      return false;
  }
}

void cModuleBase::OnSessionLost(SessionLostStep step, Callback<Event&> action) {
  main_.On(SESSION_LOST, std::move(action), AtStep(step));
}

void cModuleBase::TearDownForLostAuthorisation() {
  // During the start there is nothing to tear down, and the session check is still to come.
  if (main_.module_type.isEmpty()) return;
  // The base's own steps take part in this one teardown only.
  const Subscription meter =
      main_.Listen(SESSION_LOST, Weak([this] { main_.RemoveMonitor(); }), AtStep(SessionLostStep::FrameMeter));
  const Subscription layers =
      main_.Listen(SESSION_LOST, Weak([this] {
                     for (const auto& layer : {main_.GetDialogSprite(), main_.GetMainSprite(), main_.GetChatSprite()})
                       cMain::ClearTarget(layer);
                   }),
                   AtStep(SessionLostStep::Layers));
  main_.Dispatch(SESSION_LOST);
  if (cUtils::IsInPage()) ui::Message(main_, _(this, "Авторизация потеряна. Обновите страницу."), 200);
}
