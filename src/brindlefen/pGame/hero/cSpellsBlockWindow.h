#pragma once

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
  struct Row {
    Value id;
    double price;
    Ref<cCheckbox> box;
  };

  void Recount();
  void Tick(std::size_t index);
  void Answer();
  QString PriceLine() const;

  Value itemId_;
  Value payItem_;
  int max_;
  std::vector<Row> rows_;
  Value chosen_ = Value::List();
  double total_ = 0;
  Ref<cTextF> priceLine_;
};
