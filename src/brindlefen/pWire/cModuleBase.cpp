#include "brindlefen/pWire/cModuleBase.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Guard.h"
#include "platform/base/Html.h"
#include "platform/base/PerRun.h"

namespace {

// Enough to tell what came, and short enough for the dialog to stay on the screen.
constexpr int MAX_SHOWN_PARAMS = 600;

// The one notice that the server cannot be reached, whichever module's command failed.
struct ServerDownNotice {
  WeakRef<cDialog> dialog;
};

// A step of leaving that a module has taken.
struct LeaveStep {
  LeavePhase phase;
  Leavings ways;
  Callback<> action;
};

// The steps that the modules have taken, in the order in which they took them.
struct LeaveSteps {
  std::vector<LeaveStep> steps;
};

// The logout takes every step that the teardown of the game's screens takes.
bool Takes(Leavings ways, Leaving way) {
  return ways.Has(way) || (way == Leaving::LogOut && ways.Has(Leaving::GameScreens));
}

constexpr LeavePhase PHASES[] = {LeavePhase::Screens, LeavePhase::Forget, LeavePhase::Layers, LeavePhase::Next};

}  // namespace

void cModuleBase::AddAction(const QString& id, Callback<const Value&> handler, Payload payload) {
  AddLastingAction(id, Unowned([handler](const Value& params, const Callback<>& done) {
                     handler(params);
                     done();
                   }),
                   payload);
}

void cModuleBase::AddLastingAction(const QString& id, Callback<const Value&, Callback<>> handler, Payload payload) {
  // A second handler would silence the first, and one of two windows would never hear its answer.
  if (actions_.contains(id))
    throw std::logic_error("the action " + (moduleId_ + u'.' + id).toStdString() + " has a handler already");
  actions_.insert(id, {std::move(handler), payload});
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
        {markup::Plain(moduleId_), EscapeHtml(action), EscapeHtml(params.ToJson().left(MAX_SHOWN_PARAMS))}),
      200);
  callback();
}

void cModuleBase::SendCommand(const QString& method, const Value& params, const SendOptions& options) {
  main_.GetGate()->Send(moduleId_, {{"m", method}, {"p", params.Exists() ? params : nullptr}}, options,
                        Weak([this] { HandleError(SERVER_UNAVAILABLE, nullptr); }));
}

void cModuleBase::SendPoll(const QString& method, const Value& params) {
  SendCommand(method, params, {.isNeedLockCursor = false, .isNeedUnlockCursor = false});
}

void cModuleBase::SendFile(const PickedFile& file, const Value& params, const SendOptions& options) {
  main_.GetGate()->SendFile(
      moduleId_, file, params, options, Weak([this] {
        ui::Message(main_, _(this, "<b>Ошибка:</b><br>\nСервер временно недоступен.\nПовторите попытку позже."), 200);
      }));
}

bool cModuleBase::HandleError(int code, const Value& details) {
  const Markup reason = markup::Plain(details["r"]);
  switch (code) {
    case ERROR_AUTH_NEED:
      TearDownForLostAuthorisation();
      return true;
    case ERROR_IP_ADDRESS_BANNED_FOR_LOGIN:
      ui::Message(
          main_, _(this, "Ваш IP-адрес %0 заблокирован.\n\nПричина:\n%1", {markup::Plain(details["ip"]), reason}), 180);
      return true;
    case ERROR_CLIENT_BANNED_FOR_LOGIN:
      ui::Message(main_,
                  _(this, "Вы заблокированы до %0\n\nПричина:\n%1",
                    {Markup::Escaped(cTimer::GetFullTime(details["to"].Number())), reason}),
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
            {markup::Plain(moduleId_)}),
          200);
      return true;
    }
    default:
      return false;
  }
}

void cModuleBase::OnLeave(LeavePhase phase, Leavings ways, Callback<> action) {
  std::vector<LeaveStep>& steps = PerRun<LeaveSteps>().steps;
  std::erase_if(steps, [](const LeaveStep& step) { return step.action.IsExpired(); });
  steps.push_back({phase, ways, std::move(action)});
}

void cModuleBase::Leave(Leaving way) {
  using enum Leaving;
  // A step that is taken while the others run waits for the next time.
  const std::vector<LeaveStep> steps = PerRun<LeaveSteps>().steps;
  for (const LeavePhase phase : PHASES) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
      if (step->phase == phase && Takes(step->ways, way)) Guarded([&step] { step->action(); });
    }
    if (phase != LeavePhase::Layers) continue;
    // The base's own steps, once every screen on the layers has closed.
    if (Takes({SessionLost, LogOut}, way)) Guarded([this] { main_.RemoveMonitor(); });
    if (Takes({SessionLost, GameScreens}, way)) {
      Guarded([this] { cMain::ClearTarget(main_.GetDialogSprite()); });
      Guarded([this] { cMain::ClearTarget(main_.GetMainSprite()); });
    }
    if (Takes({SessionLost, LogOut}, way)) Guarded([this] { cMain::ClearTarget(main_.GetChatSprite()); });
    if (Takes({GameScreens}, way)) Guarded([this] { main_.GetStore()->ClearStore(); });
  }
}

void cModuleBase::TearDownForLostAuthorisation() {
  // During the start there is nothing to tear down, and the session check is still to come.
  if (main_.module_type.isEmpty()) return;
  Leave(Leaving::SessionLost);
  if (cUtils::IsInPage()) ui::Message(main_, _(this, "Авторизация потеряна. Обновите страницу."), 200);
}
