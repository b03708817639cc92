#pragma once

#include "brindlefen/pGame/tactics/cTacticEditor.h"
#include "platform/base/Value.h"

class cItemsControll;
class cSkillGrid;
class cSkills;
class cTacticHero;
class cTextF;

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

// The Others tab: the hero's specialisation.
class cTacticOthers : public cTacticEditor {
 public:
  cTacticOthers(cMain& main, cTacticHero& owner, const Value& params);

 private:
  void Choose(const Value& record);
  void Refresh();
  void Save() override;
  void Clear() override;

  double available_;  // B
  tactics::Specialisation spec_;
  Ref<cTextF> name_;
  Ref<cTextF> text_;
  Ref<cItemsControll> grid_;
};
