/*
 * Runs the demonstration battle inside the battle module: Start hides what is in the way and loads
 * the tips and then the setup, and Play builds the engine and hands over its opening batch. From
 * then on CommandTurn passes commands to the engine and its answers back, until Close ends it.
 * engine_ tells whether a demo is running: it is null while the files load and again after Close.
 */
#include "brindlefen/areas/demo/cDemo.h"

#include "brindlefen/areas/account/cLoginWindow.h"
#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/demo/cDemoEngine.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cDialog.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pWire/cError.h"
#include "platform/base/Random.h"

namespace {

// A failure gives the empty text.
void LoadText(const QString& url, Callback<const QString&> onDone) {
  cFileLoader::Load(url, {.onSuccess = Unowned([onDone](const LoadedFile& file) { onDone(file.text); }),
                          .onError = Unowned([onDone] { onDone({}); })});
}

}  // namespace

// Without a hero_id the value -1 stands for a visitor who is not logged in.
cDemo::cDemo(cMain& main, const Value& params) : main_(main), heroId_(params["hero_id"].Int(-1)) {}

// Defined here, where cDemoEngine is complete, as unique_ptr needs that to delete it.
cDemo::~cDemo() = default;

void cDemo::Start() {
  // The battle module shows one battle at a time, and a real one must not be lost to this.
  if (main_.Module<cBattle>().GetBattleStatus()) return;
  TakeScreen();
  main_.Module<cBattle>().CommandRunDemo({{"s", battle::DEMO_STARTED}});

  const QString root = main_.GetServerRoot();
  LoadText(root + ServerFile("locales/", cLocalizer::GetLocale(), "/demo_tips.xml"),
           Keep([this, root](const QString& tips) {
             LoadText(root + "xml/demo.xml",
                      Keep([this, tips](const QString& setup) { Play(demo::ReadSetup(setup), demo::ReadTips(tips)); }));
           }));
}

void cDemo::TakeScreen() {
  const Ref<cLoginWindow> login = main_.Module<cUser>().GetLoginWindow();
  if (login && login->IsOnStage() && login->IsVisible()) {
    login->SetVisible(false);
    // Remembers a window that was really visible, so GiveScreenBack does not open one that was
    // already hidden.
    hiddenLoginWindow_ = login;
  }
  if (IsLogined()) return;

  auto& messageBar = main_.Module<cMessageBar>();
  messageBar.Show();
  for (const char* tab : {"chat", "notepad", "systemlog", "social"}) messageBar.SetTabVisible(tab, false);
  if (const Ref<cControlBase> window = messageBar.GetChatWindow()) window->SetY(cMain::TOP_HEIGHT + 1);
}

void cDemo::GiveScreenBack() {
  // Emptying the reference makes a second call leave the window alone, and Lock gives nothing if
  // the window has gone meanwhile.
  if (const auto login = std::exchange(hiddenLoginWindow_, {}).Lock()) login->ShowAgain();
  if (IsLogined()) return;
  for (const char* tab : {"chat", "notepad", "systemlog"}) main_.Module<cMessageBar>().SetTabVisible(tab, true);
  cMain::ClearTarget(main_.GetChatSprite());
}

void cDemo::Play(const demo::Setup& setup, const demo::Tips& tips) {
  // A real battle may have begun while the files were loading.
  if (main_.Module<cBattle>().GetBattleStatus()) return GiveScreenBack();
  // A failed load arrives as empty text and ends here too if it yields no battlefield or player.
  if (!setup.battlefield.Exists() || !setup.usersData.Find("place", demo::PLAYER_PLACE).Exists()) {
    GiveScreenBack();
    cDialog::ShowDialog(main_, {.text = _(this, "Не удалось загрузить демо-битву."), .buttons = cDialog::BUTTON_OK});
    return;
  }
  engine_ = std::make_unique<cDemoEngine>(setup, tips, Random::Shared());
  auto& module = main_.Module<cBattle>();
  module.PlayDemo(Ref<cDemo>(this));
  module.SetBattleId(setup.battlefield["id"].Int());
  module.SetGlobalStatus(battle::BATTLE_STATUS_DEMO);
  module.PlayDemoBatch(engine_->Open());
}

void cDemo::CommandTurn(const QString& method, const Value& params) {
  if (!engine_) return;
  const cDemoEngine::Answer answer = engine_->CommandTurn(method, params);
  // Other refused commands show no message; the batch is played either way.
  if (method == "Att" && answer.error != demo::ERROR_NO_ERROR) {
    ui::Message(main_, main_.GetError()->GetErrorMsg(cBattle::ID, answer.error));
  }
  main_.Module<cBattle>().PlayDemoBatch(answer.batch);
}

void cDemo::Close() {
  // Clearing engine_ first makes a repeated Close return here, even one that comes while
  // CloseBattle is running.
  if (!std::exchange(engine_, nullptr)) return;
  GiveScreenBack();
  auto& module = main_.Module<cBattle>();
  module.SetGlobalStatus(battle::BATTLE_STATUS_GAME);
  module.CloseBattle();
}
