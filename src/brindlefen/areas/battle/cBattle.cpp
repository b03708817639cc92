// The module's playback, and the beginning and the end of a battle.

#include "brindlefen/areas/battle/cBattle.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/battle/BattleActions.h"
#include "brindlefen/areas/battle/BattleLines.h"
#include "brindlefen/areas/battle/cBattleMenu.h"
#include "brindlefen/areas/battle/cBattleOptions.h"
#include "brindlefen/areas/battle/cBattlePanel.h"
#include "brindlefen/areas/battle/cBattleResult.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/menu/cTutorial.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Guard.h"

using namespace battle;

namespace {

// Turns a batch of actions from the server or the demo into steps on one turn queue, between a
// step that locks the cursor and FinishBatch, which unlocks it. Queued actions go through Run to
// the handlers that EnumerateActions registers, and the queue moves on when a handler calls done.
// What belongs to a single battle hangs on scene_: ActionInit fills it and StartNewScene swaps it
// for an empty one, so callbacks bound to the old scene lapse with it. A battle can end through
// ActionPartyFinish, with or without the result window, or lose its screen through Destroy.
constexpr double WINDOW_HEIGHT = cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT;
constexpr double FIELD_HEIGHT = 700;

cBattlefield::Options FieldOptions(const Value& field) {
  // These kinds of battle have more rows, which begin higher up.
  constexpr int TALL_FIELDS[] = {cBattlefield::TYPE_BATTLE_2x2,        cBattlefield::TYPE_BATTLE_FFA,
                                 cBattlefield::TYPE_BATTLE_HUNT_2x2,   cBattlefield::BATTLE_TYPE_AROUND_1x1,
                                 cBattlefield::BATTLE_TYPE_AROUND_2x1, cBattlefield::BATTLE_TYPE_AROUND_2x2,
                                 cBattlefield::BATTLE_TYPE_SIEGE_1x1,  cBattlefield::BATTLE_TYPE_3x3};
  // A default-built Options supplies the fallbacks for what the server leaves out, so the defaults
  // stay in one place. Only addRows falls back on Int()'s own default.
  const cBattlefield::Options usual;
  const int typeBattle = field["bt"].Int(usual.typeBattle);
  const bool isTall = std::count(std::begin(TALL_FIELDS), std::end(TALL_FIELDS), typeBattle) > 0;
  return {.type = field["t"].Int(usual.type),
          .typeBattle = typeBattle,
          .rows = field["h"].Int(usual.rows),
          .cols = field["w"].Int(usual.cols),
          .scale = field["s"].Number(usual.scale),
          .addRows = field["ar"].Int(),
          .top = isTall ? 85.0 : 160.0};
}

}  // namespace

// The first scene waits for a party, while the scenes that StartNewScene makes later begin in
// PLAY_MODE_NONE. Leaving the game screens closes the battle only if an id is set.
cBattle::cBattle(cMain& main, const QString& moduleId) : cBattleTargeting(main, moduleId) {
  scene_ = New<cBattleScene>(main, *this, PLAY_MODE_WAITING_PARTY);
  OnLeave(LeavePhase::Screens, {Leaving::GameScreens}, Weak([this] {
            if (GetBattleId() != 0) CloseBattle();
          }));
}

cBattle::~cBattle() = default;

void cBattle::CommandRunDemo(const Value& data) {
  main_.Module<cUser>().SendCommand(COMMAND_RUN_DEMO,
                                    {{"s", data["s"]}, {"air", main_.IsAIR()}, {"mobile", main_.IsOnMobile()}});
}

bool cBattle::GetBattleStatus() const { return main_.Module<cUser>().IsBattleRunning(); }

void cBattle::SetBattleStatus(bool value) { main_.Module<cUser>().SetBattleRunning(value); }

// A hero can be attacked while the player watches the demo, which would then take the real battle's commands.
void cBattle::MakeWayForBattle() {
  if (GetGlobalStatus() == battle::BATTLE_STATUS_DEMO) CloseDemo(battle::DEMO_ABANDONED);
}

// The id has to be stored first: CommandInit sends battleId_ and does nothing while it is not
// above zero.
void cBattle::JoinBattle(int id, bool fromStart) {
  SetBattleId(id);
  CommandInit(fromStart);
}

void cBattle::EnumerateActions() {
  AddAction("data", &cBattle::ActionOnData, Payload::List);
  AddAction("a2", &cBattle::ActionInit);
  AddAction("a8", &cBattle::ActionPartyFinish);
  AddAction("a15", &cBattle::ActionSetTurnTimeleft);
  for (const char* withoutEffect : {"test", "a35"}) AddAction(withoutEffect, Callback<const Value&>());

  // An instant action returns at once, so the wrapper calls done for it; a lasting one receives
  // done and calls it when its animation is over. Both are registered as lasting, which gives the
  // queue one way to wait.
  for (const Actions& family : {SetupActions(), StateActions(), AttackActions(), SpellActions(), SolidSpellActions(),
                                NoticeActions(), DemoActions()}) {
    for (const Action& action : family) {
      AddLastingAction(action.id, Weak([this, action](const Value& params, const Callback<>& done) {
                         // This reference keeps the scene alive while the action runs, even if the
                         // action closes the battle and scene_ is replaced meanwhile.
                         const Ref<cBattleScene> scene = scene_;
                         try {
                           if (action.lasting) return action.lasting(*scene, params, done);
                           action.instant(*scene, params);
                         } catch (const Missing& missing) {
                           main_.LogError(QString("%1: %2").arg(action.id, missing.what()));
                         }
                         done();
                       }));
    }
  }
}

void cBattle::Play(const Value& batch, bool isDemos) {
  // A batch that holds nothing but a "data" action is a wrapper, so [{a: "data", p: [x, y]}] plays
  // as [x, y].
  if (batch.Size() == 1 && batch[0]["a"] == "data") return Play(batch[0]["p"], isDemos);

  turnQueue_.AddToTurnQueue(Weak([this](Done next) {
    main_.GetCursor()->Lock();
    next();
  }));
  for (const Value& item : batch) {
    const QString action = item["a"].Text();
    // The clock and the poll must not lag behind the animations.
    if (action == "a3") turnNumberForGet_ = item["p"]["n"];
    if (action == "a15") {
      ActionSetTurnTimeleft(item["p"]);
    } else if (action == "a100" && isDemos) {
      PrepareOwnDemoHint(item["p"]);
    } else if (!action.isEmpty()) {
      PrepareActionForExecute(action, item["p"]);
    }
  }
  // Queued last, so the cursor stays locked and a poll counts as unanswered until the actions
  // before it have played.
  turnQueue_.AddToTurnQueue(Weak([this](Done next) {
    FinishBatch();
    next();
  }));
  TimerStart();
  turnQueue_.StartTurnQueue();
}

void cBattle::PrepareActionForExecute(const QString& action, const Value& params) {
  turnQueue_.AddToTurnQueue(Weak([this, action, params](Done next) {
    LogStep("<<< Запустили функцию: ", action);
    if (main_.IsLogging()) main_.Log(action + " " + params.ToJson());
    Run(action, params, next);
  }));
  LogStep(">>> Записали функцию в очередь: ", action);
}

void cBattle::PrepareOwnDemoHint(const Value& params) {
  // This step bypasses Run and the wrapper made in EnumerateActions, so it needs its own catch. On
  // success the hint holds next and the return skips the call below; after a missing value that
  // call keeps the queue from stalling.
  turnQueue_.AddToTurnQueue(Weak([this, params](Done next) {
    const Ref<cBattleScene> scene = scene_;
    try {
      return ActionOwnDemoHint(*scene, params, next);
    } catch (const Missing& missing) {
      main_.LogError(QString("a100: %1").arg(missing.what()));
    }
    next();
  }));
}

void cBattle::LogStep(const char* event, const QString& action) const {
  // Leaving early spares building the text when nobody logs.
  if (!main_.IsLogging()) return;
  main_.Log(event + action + ". В очереди команд: " + QString::number(turnQueue_.Length()) +
            ". Время: " + Value(static_cast<double>(Clock::Elapsed()) / 1000).Text() +
            ". Очередь выполняется: " + Value(turnQueue_.IsTurnPlaying()).Text());
}

void cBattle::FinishBatch() {
  // After a batch some unit must hold the turn, or the player would have nothing to command.
  if (scene_->bf && !scene_->bf->GetCurrentUnit()) Guarded([this] { RepairCurrentUnit(); });
  main_.GetCursor()->Unlock(true);
  TimerStart();
  // Ends the wait that CommandGet began, so the clock's tick may poll again.
  isRequest_ = false;
  if (main_.IsOnMobile() && scene_->bf) scene_->bf->RepositionPointer();
}

// Falls back on the unit at the head of the turn queue and gives it the turn through the same
// handler that serves the server's action. If that unit is not on the field, the loss is only
// logged.
void cBattle::RepairCurrentUnit() {
  main_.Log("Потеряли текущего юнита...");
  const Value first = scene_->unitsQueue[0];
  if (!scene_->units.FindFigure(first)) return main_.Log("... и некого сделать текущим...");
  main_.Log("... сделали текущим юнита #" + first.Text());
  ActionGiveTurn(*scene_, {{"id", first}});
}

// Builds the window and the field at once, but finishes in the background's callback. As done is
// called only there, later actions of the batch wait until the field is on the display.
void cBattle::ActionInit(const Value& params, Callback<> done) {
  // Nothing may be left of a battle that was never closed.
  if (scene_->battleWindow) StartNewScene();
  scene_->units.records.clear();
  scene_->heroes.records.clear();
  scene_->tacticMap.clear();
  // A place of -1 means that the player has no hero in this battle; CommandReady then sends
  // nothing.
  scene_->myHeroPlace = scene_->currentUnitId = -1;

  const double top = globalStatus_ == BATTLE_STATUS_VIEW ? 0 : cMain::TOP_HEIGHT + 1;
  scene_->battleWindow =
      New<cControlBase>(main_, {.y = top, .width = cMain::WINDOW_WIDTH, .height = WINDOW_HEIGHT, .border = 11});
  scene_->battleWindow->ClipTo(cMain::WINDOW_WIDTH, WINDOW_HEIGHT - 1);
  scene_->bf = New<cBattlefield>(main_, FieldOptions(params["bf"]));
  scene_->bf->ClipTo(cMain::WINDOW_WIDTH, FIELD_HEIGHT);
  // Something else may take the field off the display, and this subscription then cleans up
  // through Destroy. StartNewScene drops it first, so an ordinary close does not end there.
  fieldRemoval_ = scene_->bf->Listen(Event::REMOVED_FROM_STAGE, Weak([this] { Destroy(); }));

  cSoundStore::LoadEventSound(main_, cSoundStore::SOUND_EVENT_TYPE_BATTLE,
                              scene_->Weak([this](const Ref<cSound>& sound) {
                                if (!sound) return;
                                SaveEffectSoundPath(sound->GetFileName());
                                sound->Play();
                              }));
  if (globalStatus_ == BATTLE_STATUS_GAME) {
    cTutorial& adviser = main_.Module<cMenu>().GetTutorial();
    adviser.ShowTutorial();
    adviser.Show();
  }
  scene_->bf->SetBackground(scene_->Weak([this, done] {
    Guarded([this] { CreateBattleField(); });
    done();
  }));
}

void cBattle::CreateBattleField() {
  cBattlefield& field = scene_->Field();
  field.SetBattle({.records = this, .targets = this, .commands = this, .panels = this});
  scene_->battleWindow->AddChild(scene_->bf);
  main_.GetDialogSprite()->AddChild(scene_->battleWindow);
  // The panel takes what the field leaves of the window's height, directly below it.
  const auto panel = New<cBattlePanel>(*scene_, WINDOW_HEIGHT - FIELD_HEIGHT);
  scene_->controlsWindow = scene_->battleWindow->AddChild(panel, 0, FIELD_HEIGHT);
  scene_->RefreshMenu();
  // Takes no second off and only draws the time. An "a15" in the same batch was applied before
  // this panel existed, so its value has not been shown yet.
  UpdateTurnTimeLeft();

  const Value stored = cGameOptions::GetOption("bf");
  for (const FieldSwitch& option : FIELD_SWITCHES) {
    // The flip toggles, so it is called only when the stored choice differs from the field's
    // state: stored on and now off flips, stored on and already on does not. A key that was never
    // stored leaves the field's default.
    if (stored[option.key].Exists() && stored[option.key].Truthy() != (field.*option.isOn)()) (field.*option.flip)();
  }
}

void cBattle::ActionPartyFinish(const Value& params) {
  // This resets the queue that is playing the batch, so the cursor is unlocked here without
  // relying on FinishBatch.
  DestroyTimer();
  main_.GetCursor()->Unlock(true);
  Log(*scene_, line::PARTY_FINISH, battleId_);
  if (cGameOptions::GetOption("settings", "battleResult").Truthy()) return ShowResult(params);

  // Read before closing, since CloseBattle puts a scene in PLAY_MODE_NONE in place of this one.
  const bool wasFought = GetBattleState() == PLAY_MODE_NORMAL_PARTY;
  if (IsDemo()) {
    CloseDemo(DEMO_FINISHED);
  } else {
    CloseBattle();
  }
  // The status is read after the close, so if closing the demo changes it, the new one decides.
  if (wasFought && globalStatus_ == BATTLE_STATUS_GAME) SetHeroAgain();
}

// The player's own fought battle is closed at once and the hero set again while the window is
// still open. Any other battle stays behind the window until that goes, and a hero still due is
// set when the window is closed.
void cBattle::ShowResult(const Value& params) {
  const bool wasFought = GetBattleState() == PLAY_MODE_NORMAL_PARTY;
  const bool isOwn = wasFought && globalStatus_ == BATTLE_STATUS_GAME;
  // By the time the window goes, another battle may have begun.
  const Callback<> closeThisBattle = scene_->Weak([this] { CloseBattle(); });
  if (isOwn) {
    closeThisBattle();
    SetHeroAgain();
  }

  const auto result = New<cBattleResult>(main_, {.isDemo = IsDemo(), .params = params});
  const auto window = New<cWindow>(main_, {.caption = _(this, "Битва закончилась"),
                                           .contents = result,
                                           .flags = cWindow::FLAG_NEED_CENTER,
                                           .box = {.width = result->Width() + 30,
                                                   .height = result->Height() + 70,
                                                   .border = 3,
                                                   .shadow = true,
                                                   .isDraggable = true}});
  ui::Center(*window, {0, 0, cMain::WINDOW_WIDTH, WINDOW_HEIGHT});
  // The reply to "SetHero" empties the dialog layer.
  (isOwn ? main_.GetMainSprite() : main_.GetDialogSprite())->AddChild(window);

  // For an own battle the scene was replaced above, so this call finds its scene gone and does
  // nothing.
  result->SetOnGone(closeThisBattle);
  // The window holds the result and the result holds this callback, so a strong reference to the
  // window here would close a cycle and keep both alive.
  result->SetOnClose(Weak([this, window = WeakRef(window), isHeroDue = wasFought && !isOwn] {
    if (IsDemo()) CloseDemo(DEMO_FINISHED);
    if (window) window->Destroy();
    if (isHeroDue && globalStatus_ == BATTLE_STATUS_GAME) SetHeroAgain();
  }));
}

void cBattle::SetHeroAgain() {
  const int heroId = main_.Module<cHero>().GetHeroId();
  // A visitor who has played the demo has no hero to return to.
  if (heroId <= 0) return;
  main_.Module<cUser>().CommandSetHero(heroId, /*fix=*/true, /*BOSH=*/false, /*dailyquests=*/false);
}

void cBattle::CloseDemo(int stage) {
  CommandRunDemo({{"s", stage}});
  if (demo_) demo_->Close();
}

// Returns true when the module deals with the error itself, by offering a retry, and false once
// the base class has handled it.
bool cBattle::HandleError(int code, const Value& details) {
  if (code != SERVER_UNAVAILABLE && code != ERROR_PARTY_BAD_UNITS_PLACES) main_.GetCursor()->Unlock(true);
  // Only a placement that the server refused may be sent again; the server has not asked for one after any other error.
  if (const auto menu = GetBattleMenu(); menu && code == ERROR_PARTY_BAD_UNITS_PLACES) {
    menu->SetButtonEnabled(cBattleMenu::BATTLE_MENU_BUTTON_END_TACTIC);
  }
  if (code != SERVER_UNAVAILABLE) {
    cModuleBase::HandleError(code, details);
    return false;
  }

  main_.Log(">>>>>>>>>> Битва. Сервер временно недоступен.");
  cDialog::ShowDialog(main_, {.text = _(this, "Битва. Сервер временно недоступен.\nПовторить попытку?"),
                              .height = 120,
                              .isModalFull = true,
                              .OnOk = Weak([this] {
                                // A failed poll leaves isRequest_ set, which keeps the tick from
                                // sending another. Clearing it lets polling resume; Cancel stops
                                // the clock instead.
                                isRequest_ = false;
                                TimerStart();
                              }),
                              .OnCancel = Weak([this] { TimerStop(); })});
  return true;
}

// The queue and the clock stop first, so that no step or tick meets a half-closed battle. With the
// id at 0 and a scene without a field, TimerStart then refuses to run for a late reply.
void cBattle::CloseBattle() {
  DestroyTimer();
  ReleaseSideButtons();
  SetBattleStatus(false);
  battleId_ = 0;
  turnNumberForGet_ = -1;
  StartNewScene();
  ReleaseCursor();
}

void cBattle::StartNewScene() {
  fieldRemoval_ = {};
  // The new scene is in place before the old one closes, so whatever Close sets off already finds
  // the new one. The local reference keeps the old scene until its models have been read.
  const Ref<cBattleScene> closed = std::exchange(scene_, New<cBattleScene>(main_, *this, PLAY_MODE_NONE));
  closed->Close();
  KeepModels(closed->models);
}

// Most battles show the figures of the one before, and cutting their sheets is most of what opening a battle costs. So
// the model files of the last battle that showed any stay in the picture store, and those of the battle before it that
// it did not show are unloaded. A path's file does not change while the program runs, and the logout unloads them all.
void cBattle::KeepModels(const QSet<QString>& shown) {
  if (shown.isEmpty()) return;
  // With {a, b} kept and {b, c} shown, a is unloaded and {b, c} is kept for next time.
  for (const QString& path : std::exchange(keptModels_, shown)) {
    if (!shown.contains(path)) main_.GetStore()->UnloadModel(path);
  }
}

// Unlike CloseBattle, this keeps the battle's id and its scene object, so CommandInit can still
// ask for the same battle.
void cBattle::Destroy() {
  fieldRemoval_ = {};
  DestroyTimer();
  ClearChoosedSpell();
  scene_->LoseScreen();
  ReleaseCursor();
  SetBattleStatus(false);
}

void cBattle::ReleaseCursor() {
  const Ref<cCursor> cursor = main_.GetCursor();
  // The handlers belong to the battle's targeting; left in place, they would go on receiving the
  // pointer after it.
  cursor->SetHandlerFunc({});
  cursor->SetClickHandlerFunc({});
  cursor->Unlock(true);
}

void cBattle::SaveEffectSoundPath(const QString& file) { scene_->sounds.insert(file); }
