/*
 * Dispatches named actions to a module's handlers and sends its requests through the shared gate.
 * AddAction and AddLastingAction fill one table of handlers, and Run looks a handler up there by
 * name. SendCommand and SendFile send under the module's id. HandleError returns true for a code
 * that it has dealt with and false for one left to the caller. Lost authorisation closes the
 * game's screens before the player signs in again or is told to reload the page.
 */
#include "brindlefen/cModuleBase.h"

#include "brindlefen/cGate.h"
#include "brindlefen/pChat/cChat.h"
#include "brindlefen/pChat/cMessageBar.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/account/cUser.h"
#include "brindlefen/pGame/city/cCity.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pGame/lobby/cLobby.h"
#include "brindlefen/pGame/lobby/cParty.h"
#include "brindlefen/pGame/lobby/cStatistic.h"
#include "brindlefen/pGame/lobby/cTournament.h"
#include "brindlefen/pGame/menu/cInfo.h"
#include "brindlefen/pGame/menu/cMenu.h"
#include "brindlefen/pGame/trade/cShop.h"
#include "brindlefen/pMap/cMap.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/PerRun.h"

namespace {

// Enough to tell what came, and short enough for the dialog to stay on the screen.
constexpr int MAX_SHOWN_PARAMS = 600;

// The one notice that the server cannot be reached, whichever module's command failed.
struct ServerDownNotice {
  WeakRef<cDialog> dialog;
};

}  // namespace

// Stores the handler in the lasting form: the wrapper calls done as soon as the handler returns,
// so Run treats both kinds alike.
void cModuleBase::AddAction(const QString& id, Callback<const Value&> handler) {
  AddLastingAction(id, Unowned([handler](const Value& params, const Callback<>& done) {
                     handler(params);
                     done();
                   }));
}

// The handler itself must call the callback it is given when its work ends. Registering an id
// again replaces the earlier handler.
void cModuleBase::AddLastingAction(const QString& id, Callback<const Value&, Callback<>> handler) {
  actions_[id] = std::move(handler);
}

void cModuleBase::Run(const QString& action, const Value& params, Callback<> callback) {
  // An unknown name yields an empty callback, which tests false and leads to the message below.
  if (const auto handler = actions_.value(action)) return handler(params, callback);
  // The parameters are cut before they are escaped, so the cut cannot split an escaped character.
  ui::Message(
      main_,
      _(this, "<b>Ошибка:</b><br>\nВызов неизвестного метода у модуля.<br>\nМодуль: %0, метод: %1, параметры: <br>\n%2",
        {moduleId_, EscapeHtml(action), EscapeHtml(params.ToJson().left(MAX_SHOWN_PARAMS))}),
      200);
  // Runs for an unknown action too, so that a caller waiting for the end of the action is not left
  // hanging.
  callback();
}

void cModuleBase::SendCommand(const QString& method, const Value& params, const SendOptions& options) {
  // "p" is present in each command, as null when there are no params. A failure to reach the
  // server goes through HandleError, which keeps its notice to one dialog.
  main_.GetGate()->Send(moduleId_, {{"m", method}, {"p", params.Exists() ? params : nullptr}}, options,
                        Weak([this] { HandleError(SERVER_UNAVAILABLE, nullptr); }));
}

void cModuleBase::SendFile(const PickedFile& file, const Value& params, const SendOptions& options) {
  // Unlike SendCommand, a failed upload shows its own message each time.
  main_.GetGate()->SendFile(
      moduleId_, file, params, options, Weak([this] {
        ui::Message(main_, _(this, "<b>Ошибка:</b><br>\nСервер временно недоступен.\nПовторите попытку позже."), 200);
      }));
}

bool cModuleBase::HandleError(int code, const Value& details) {
  // Read before the code is looked at, so also for SERVER_UNAVAILABLE, which SendCommand passes
  // with null details.
  const QString reason = EscapeHtml(details["r"].Text());
  switch (code) {
    case ERROR_AUTH_NEED:
      TearDownForLostAuthorisation();
      return true;
    case ERROR_IP_ADDRESS_BANNED_FOR_LOGIN:
      ui::Message(main_,
                  _(this, "Ваш IP-адрес %0 заблокирован.\n\nПричина:\n%1", {EscapeHtml(details["ip"].Text()), reason}),
                  180);
      return true;
    case ERROR_CLIENT_BANNED_FOR_LOGIN:
      ui::Message(
          main_,
          _(this, "Вы заблокированы до %0\n\nПричина:\n%1", {cTimer::GetFullTime(details["to"].Number()), reason}),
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
            {moduleId_}),
          200);
      return true;
    }
    default:
      return false;
  }
}

void cModuleBase::TearDownForLostAuthorisation() {
  // During the start there is nothing to tear down, and the session check is still to come.
  if (main_.module_type.isEmpty()) return;
  // Module throws for a module that has not been made, so each one named here must exist once
  // module_type is set.
  main_.Module<cUser>().CloseHeroScreens();
  main_.Module<cLobby>().Destroy();
  main_.Module<cParty>().Destroy();
  main_.Module<cTournament>().RemoveAllTimers();
  main_.Module<cInfo>().Show(false);
  main_.Module<cMenu>().Show(false);
  main_.Module<cStatistic>().Hide();
  main_.Module<cShop>().Destroy();
  main_.Module<cHero>().ClearHeroInfo();
  main_.Module<cHero>().Hide();
  main_.Module<cCity>().DestroyCity();
  main_.Module<cMap>().CloseMap();
  main_.RemoveMonitor();
  // The message bar can exist before its chat does; GetChat is null until then.
  if (cChat* chat = main_.Module<cMessageBar>().GetChat()) {
    chat->ClearMessagesArray();
    chat->Hide();
  }
  // The layers are emptied before the message or the sign-in below, so that neither is swept away
  // with the old contents.
  for (const auto& layer : {main_.GetDialogSprite(), main_.GetMainSprite(), main_.GetChatSprite()})
    cMain::ClearTarget(layer);

  // In a page only a reload restores the session; the application starts the sign-in itself, with
  // an empty record.
  if (cUtils::IsInPage()) {
    ui::Message(main_, _(this, "Авторизация потеряна. Обновите страницу."), 200);
  } else {
    main_.Module<cUser>().ActionAuth(Value::Record());
  }
}
