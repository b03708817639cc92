#pragma once

#include "brindlefen/areas/demo/cDemoBatch.h"
#include "brindlefen/areas/demo/cDemoBattle.h"

// Plays the battle server's part without any display: answers each command with a batch of battle actions.
class cDemoEngine {
 public:
  struct Answer {
    Value batch;
    demo::Error error = demo::ERROR_NO_ERROR;
  };

  cDemoEngine(demo::Setup setup, demo::Tips tips, Random& random);

  // The batch that shows the field in placement.
  Value Open();
  Answer CommandTurn(const QString& method, const Value& params);

  cDemoBattle& GetBattle() { return battle_; }

 private:
  demo::Error RunCommand(const QString& method, const Value& params, cDemoBatch& batch);
  void CommandReady(const Value& placement, cDemoBatch& batch);
  void PlayComputerTurns(cDemoBatch& batch);
  void ReportOutcome(cDemoBatch& batch);
  void AddTurnHints(cDemoBatch& batch, bool isFirstTurn);
  bool CanReachEnemy(const cDemoUnit& unit) const;

  void AppendArmies(cDemoBatch& batch) const;
  void AppendTurnOrder(cDemoBatch& batch);

  demo::Setup setup_;
  demo::Tips unshownTips_;
  cDemoBattle battle_;
};
