#pragma once

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cCheckbox;
class cHero;
class cTextF;

// The spells that may be written into an item, by school, of which the player ticks up to the item's limit.
class cSpellsBlockWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cSpellsBlockWindow(cMain& main, const Value& params);

  // The offered spells by school, then level, then price.
  static std::vector<Value> SortedSpells(const Value& spells);

 private:
  // A spell's row is made as it scrolls into sight; whether it is ticked is kept here.
  struct Row {
    Value id;
    double price;
    bool ticked;
    int column;
    int line;  // within its column
    Value spell;
    Ref<cCheckbox> box;
  };

  void MakeLine(int line);
  void MakeRow(std::size_t index);
  void Recount();
  void Tick(std::size_t index);
  void Answer();
  Markup PriceLine() const;

  Value itemId_;
  Value payItem_;
  int max_;
  std::vector<Row> rows_;
  std::vector<std::vector<std::size_t>> columns_;  // the rows of each column, top to bottom
  int lines_ = 0;                                  // of the longest column
  Ref<cControlBase> area_;
  std::unique_ptr<LazyList> shown_;
  Value chosen_ = Value::List();
  double total_ = 0;
  Ref<cTextF> priceLine_;
};
