#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Value.h"

class cTextF;

// The hourly roulette. Its field and bet row outlive the tab's body: each new body takes them over from the one
// still on screen, so the table of numbers is asked for only when no field is shown.
class cRoulette : public Object {
 public:
  using WorksFor = class cTote;

  explicit cRoulette(cMain& main) : main_(main) {}

  // The tab's body from its payload.
  Ref<cControlBase> MakeTab(const Value& params);
  // Keeps the table of numbers that a payload brings, until another replaces it.
  void TakeNumbers(const Value& params);
  bool IsFieldShown() const { return field_ && field_->IsOnStage(); }
  // Ends the countdown.
  void Stop() { rouletteTickFunctionId_ = {}; }

  // The field's name, and for a spin the names of all the groups it belongs to.
  Markup MakeRouletteNumberDescribe(const Value& number, bool full = false) const;

 private:
  Ref<cControlBase> MakeRouletteStatusContainer(const Value& stats);
  Ref<cControlBase> MakeRouletteBetContainer();
  Ref<cControlBase> MakeRouletteField();
  Ref<cControlBase> MakeRouletteStats(const Value& stats);
  Ref<cControlBase> MakeTextBetButton(int number, double width, double height);
  void AddField(cControlBase& cell, int number);
  void Choose(int number);
  void Bet();
  Markup TipOf(int number) const;

  cMain& main_;
  Value roulette_numbers_ = Value::List();
  int roulette_number_ = -1;
  cTimer::Entry rouletteTickFunctionId_;
  double secondsLeft_ = 0;
  WeakRef<cControlBase> status_, betRow_, field_, stats_;
  WeakRef<cTextF> statusText_, chosenBox_, stake_;
};
