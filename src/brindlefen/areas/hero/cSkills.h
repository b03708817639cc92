#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cSkillGrid;
class cTextF;

// The skills sheet of a hero and, when the payload has skill points, the grid in which skills are learnt.
class cSkills : public cControlBase {
 public:
  struct Options {
    BoxOptions box;
    bool noCtrlKey = false;  // any press opens a cell's info window, not only one with Ctrl
  };

  struct Info {
    Value heroParams;
    Value specs;
    Value skills;  // `s` the learnt skills, `ts` those on offer, `sp` the points
  };

  cSkills(cMain& main, const Options& options);

  void StoreInfo(const Info& info) { info_ = info; }
  // Builds the sheet, or brings it up to date.
  void Make();
  // From a list of {id, c}, where the id names a parameter of the hero.
  void UpdateHeroData(const Value& entries);

  // These two serve screens that keep lists of their own, and place what they get. The click gets the skill's record.
  Ref<cSkillGrid> MakeLearnSkillControll(const Value& skills, Callback<const Value&> onClick);
  Ref<cControlBase> MakeHeroSecondSkills(const Value& learnt);

 private:
  void CreateHeroSkillsSprite();
  void CreateHeroSpecsSprite();
  void CreateBaseRows();
  void AddSecondSkill(cControlBase& block, Point at, const Value& skill);
  void MakeLearningSkillsSprite();
  void OpenInfoOnPress(DisplayObject& object, const Value& record);

  bool noCtrlKey_;
  Info info_;
  Value shownParams_ = Value::Record();
  WeakRef<cControlBase> heroPanel_;
  WeakRef<cControlBase> specs_;
  WeakRef<cControlBase> baseRows_;
  WeakRef<cControlBase> secondSkills_;
  WeakRef<cSkillGrid> learnSkillControll_;
  WeakRef<cTextF> expTextField_;
};
