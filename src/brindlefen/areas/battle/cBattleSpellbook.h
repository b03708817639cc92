#pragma once

#include <map>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

class cControlBase;
class cMain;
class cTextF;

// The book from which the player picks the hero's spell, by school or all together, page by page.
class cBattleSpellbook : public Object {
 public:
  // The records are the battle's own, so their charges are always current.
  cBattleSpellbook(cMain& main, Value spells);
  ~cBattleSpellbook() override;

  // Builds the book afresh, hidden. What cannot be loaded is left out.
  void Init(Callback<> onReady);
  bool IsReady() const { return static_cast<bool>(book_); }
  // Gives the new visibility.
  bool SwitchVisible();
  void UpdateSpellCount(int id, const Value& count);
  void Destroy();

 private:
  static constexpr int SCHOOL_ID_ALL = 0;

  struct Entry {
    Value data;
    int school;
    int level;
    Ref<cControlBase> cell;
    Ref<cTextF> countField;
  };

  void RemoveBook();
  QString FramePicture(const Value& spell) const;
  void Build();
  void AddEntry(const Value& spell);
  // Empty when its picture is missing.
  Ref<cControlBase> AddPicture(cControlBase& parent, const QString& name, Point at, Callback<> onRelease = {});
  void SetSchool(int school);
  void SetBookPage(int number);
  void ShowSpellInfo(const Value& spell);

  cMain& main_;
  Value heroSpells_;
  std::map<int, QString> frames_;  // of each school's spells, by the hero's mastery of it
  std::vector<Entry> entries_;
  WeakRef<cControlBase> book_;
  Ref<cControlBase> page_;
  std::map<int, Ref<cControlBase>> labels_;
  int currentSchool_ = SCHOOL_ID_ALL;
  WeakRef<cControlBase> itemInfoWindow_;
};
