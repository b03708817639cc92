#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cCheckBoxGroup;
class cTote;

// The tote: the current or past events, an open event with its stakes, and a processed one with its payouts.
class cToteTab : public cControlBase {
 public:
  using WorksFor = cTote;

  cToteTab(cMain& main, cTote& tote, const Value& params);
  ~cToteTab() override;

  // From `tote` and `tote_history`; both replace the view in the right pane.
  void ShowEvent(const Value& params);
  void ShowPastEvent(const Value& params);

 private:
  Ref<cControlBase> NewView();
  Ref<cControlBase> MakeAnswer(const Value& event, const Value& answer, double width);
  // An answer of a past event with the bets placed on it.
  Ref<cControlBase> MakePastAnswer(const Value& event, const Value& answer, const std::vector<Value>& bets,
                                   double width);
  double Factor(const Value& event, const Value& answer) const;

  cTote& tote_;
  Ref<cCheckBoxGroup> mode_;
  Ref<cControlBase> pane_;
  Ref<cControlBase> view_;
};
