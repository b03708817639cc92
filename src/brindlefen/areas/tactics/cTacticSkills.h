#pragma once

#include "brindlefen/areas/tactics/cTacticEditor.h"
#include "platform/base/Value.h"

class cSkillGrid;
class cSkills;
class cTacticHero;

// The Skills tab: secondary skills bought level by level, in at most six branches.
class cTacticSkills : public cTacticEditor {
 public:
  cTacticSkills(cMain& main, cTacticHero& owner, const Value& params);

 private:
  void Learn(const Value& level);
  void Refresh();
  void Save() override;
  void Clear() override;

  double available_;
  Value skills_;  // {s, ts, sp: {sp, spc}}, as the learning grid reads it
  Ref<cSkills> skillsView_;
  Ref<cSkillGrid> grid_;
  Ref<cControlBase> chosenHolder_;
};
