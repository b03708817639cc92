#pragma once

#include "brindlefen/areas/tavern/cContestSetup.h"
#include "platform/base/Value.h"

class cSkillGrid;
class cSkills;

// "Набор навыков": the secondary skills that the hero takes into the contest, within its skill points and six groups.
class cContestSkills : public cContestSetup {
 public:
  // `skills` the chosen levels, `tids` the learning table, `sp` the budget.
  cContestSkills(cMain& main, const Value& params);

 private:
  void Send() override;
  void Clear() override;

  void Take(const Value& level);
  void Refresh();
  Value Payload() const;

  Value table_;
  double budget_;
  Value chosen_ = Value::List();
  Ref<cSkills> sheet_;
  Ref<cTextF> points_;
  Ref<cSkillGrid> learnSkillControll_;
  WeakRef<cControlBase> secondSkills_;
};
