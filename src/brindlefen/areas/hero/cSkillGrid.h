#pragma once

#include <QHash>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class Bitmap;
class cCommonItem;
class cItemsControll;
class cSkills;

// The skills on offer, one school to a row. Only the next level of a school can be learnt; the rest is grey.
class cSkillGrid : public cControlBase {
 public:
  using WorksFor = cSkills;

  struct Options {
    Value skills;                    // a skills payload
    Callback<const Value&> OnClick;  // the player has agreed to learn the skill of that record
  };

  cSkillGrid(cMain& main, const Options& options);
  ~cSkillGrid() override;

  // Cells are made once for each skill, and only change their state.
  void Update(const Value& skills);

 private:
  struct Cell {
    Ref<cCommonItem> item;
    Ref<Bitmap> checkMark;
  };

  const Cell& CellFor(const Value& offer);
  void Click(const Value& record);

  Callback<const Value&> onClick_;
  Ref<cItemsControll> grid_;
  Ref<cControlBase> marks_;  // above the cells, so that they keep their colour
  QHash<QString, Cell> cells_;
};
