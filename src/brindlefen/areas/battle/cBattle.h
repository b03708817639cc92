#pragma once

#include <QSet>

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/battle/cBattleTargeting.h"
#include "brindlefen/areas/battle/cTurnQueue.h"
#include "platform/display/DisplayObject.h"

class cBattleMenu;
class cBattlefield;

// The battle module: plays the server's batches of actions in order, sends the player's commands and polls while the
// player waits. The actions themselves are listed in BattleActions.h.
class cBattle : public cBattleTargeting, public cUser::BattleScreen {
 public:
  static constexpr auto ID = cMain::MODULE_ID_BATTLE;
  static constexpr int ERROR_PARTY_BAD_UNITS_PLACES = 214;

  cBattle(cMain& main, const QString& moduleId);
  ~cBattle() override;

  void EnumerateActions() override;
  // Reports the demo battle's stage `s` on the account's module: 0 started, 1 closed by its button, 2 closed from the
  // result window.
  static constexpr auto COMMAND_RUN_DEMO = "RunDemo";
  void CommandRunDemo(const Value& data);
  bool HandleError(int code, const Value& details) override;

  // True while a battle of the server runs.
  bool GetBattleStatus() const;
  void SetBattleStatus(bool value);
  int GetBattleId() const { return battleId_; }
  void SetBattleId(int id) { battleId_ = id; }
  int GetGlobalStatus() const { return globalStatus_; }
  void SetGlobalStatus(int value) { globalStatus_ = value; }
  // The demo battle, which plays in the battle server's place.
  class Demo {
   public:
    virtual ~Demo() = default;
    // Answers a command of the player's ("Ready" with the list of placed stacks, or one of a turn) as the server
    // would, handing its batch to PlayDemoBatch before it returns.
    virtual void CommandTurn(const QString& method, const Value& params) = 0;
    // Gives the screen back and closes the battle.
    virtual void Close() = 0;
  };
  // The demo hands itself in as it starts; the battle keeps it alive until the next one.
  void PlayDemo(Ref<Demo> demo) { demo_ = std::move(demo); }
  void MakeWayForBattle() override;
  void JoinBattle(int id, bool fromStart) override;
  // Reports the stage at which the player left the demo, and closes it.
  void CloseDemo(int stage);
  void CloseBattle();

  // Playback.
  void ActionOnData(const Value& batch) { Play(batch, false); }
  // A batch of the demo's, whose hints are its own markup.
  void PlayDemoBatch(const Value& batch) { Play(batch, true); }
  void TriggerPlay() { turnQueue_.TriggerPlay(); }
  void PlayNextTurn() { turnQueue_.PlayNextTurn(); }
  bool IsPause() const { return turnQueue_.IsPause(); }

  // Commands.
  void CommandInit(bool fromStart = false);
  void CommandReady();
  void CommandMove(const Value& params) override { CommandTurn("Move", params); }
  void CommandAttack(const Value& params) override { CommandTurn("Att", params); }
  void CommandRangedAttack(const Value& params) override { CommandTurn("RAtt", params); }
  void CommandObjectAttack(const Value& params) override { CommandTurn("OAtt", params); }
  void CommandRangedObjectAttack(const Value& params) override { CommandTurn("ROAtt", params); }
  void CommandUnitCast(const Value& params) override { CommandTurn("UnitCast", params); }
  void CommandHealByTent(const Value& params) override { CommandTurn("Heal", params); }
  void CommandAltAbility(const Value& params) override { CommandTurn("AltAbility", params); }
  void CommandCast(int spellId) override;
  void CommandWait();
  void CommandDefend();

  // The spell book.
  void SwitchSpellbookVisible() override;
  void SpellListClick(int spellId);

  // The panels. What the field's pointer shows in them, and the windows that it opens beside it.
  Ref<cBattleMenu> GetBattleMenu() const;
  // For a hot key: does the button's work when a battle runs and that button can be pressed.
  void PressMenuButton(int button);
  // On a mobile device, takes the stepping through the stacks off the side menu's buttons.
  void ReleaseSideButtons();
  void ShowCellInfo(bool visible, hex::Cell cell = {}) override;
  void ShowUnitInfo(bool visible, int id = -1) override;
  void ShowHeroInfo(bool visible, int place = -1) override;
  void ShowObjectInfo(bool visible, int id = -1) override;
  void UnitsQueueMouseOver(const cNormalUnit& unit) override;
  void UnitsQueueMouseOut() override;
  // Shift and Alt choose the tab.
  void MakeUnitInfoWindow(int id, Point stagePoint, Modifiers keys = {}) override;
  void MakeHeroInfoWindow(int place) override;
  void MakeOptionsWindow();
  void SetAnimationSpeedCoef(double value = 1);

  // Sound files that closing the battle unloads.
  void SaveEffectSoundPath(const QString& file) override;

 private:
  // The turn time of a battle without a clock; three times it means the same.
  static constexpr int TURN_TIME_LEFT_FOR_HUNT_1x1 = -99;

  bool IsDemo() const { return globalStatus_ == battle::BATTLE_STATUS_DEMO; }
  void Play(const Value& batch, bool isDemos);
  void PrepareActionForExecute(const QString& action, const Value& params);
  void PrepareOwnDemoHint(const Value& params);
  void LogStep(const char* event, const QString& action) const;
  void FinishBatch();
  void RepairCurrentUnit();

  void ActionInit(const Value& params, Callback<> done);
  void CreateBattleField();
  void ActionPartyFinish(const Value& params);
  void ShowResult(const Value& params);
  void SetHeroAgain();
  void StartNewScene();
  void KeepModels(const QSet<QString>& shown);
  // When something else has taken the field off the display.
  void Destroy();
  void ReleaseCursor();

  void CommandTurn(const QString& method, const Value& params);
  void CommandGet(const char* reason);
  void ActionSetTurnTimeleft(const Value& params);
  void TimerStart();
  void TimerStop();
  void DestroyTimer();
  void OnTimerTick();
  void UpdateTurnTimeLeft(int seconds = 0);
  bool IsWaitingForOthers() const;

  int battleId_ = 0;
  int globalStatus_ = battle::BATTLE_STATUS_GAME;
  Ref<Demo> demo_;
  cTurnQueue turnQueue_;
  Subscription fieldRemoval_;
  QSet<QString> keptModels_;

  Timer turnTimer_;
  int turnTimeLeft_ = TURN_TIME_LEFT_FOR_HUNT_1x1;
  int timeToNextRequest_ = 0;
  Value turnNumberForGet_ = -1;
  bool isRequest_ = false;
};
