#pragma once

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/ListItem.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTextF;

// A scrolled list of one-line texts, of which the player picks at most one. A row is made when it first comes into
// sight, so that a list of a hundred thousand opens as fast as one of twenty.
class cScrollArea : public cControlBase {
 public:
  static constexpr EventType CHOICE_VALUE{"choiceValue"}, REMOVE_VALUE{"removeValue"};
  // The fewest lines that leave the scroll bar room for its arrows and its thumb.
  static constexpr int LEAST_LINES = 3;

  struct Options {
    BoxOptions box;  // 100 × 100 by default
    ListItems items;
    // Where given, the text of a row whose item brings none, made from its data when the row comes into sight; so
    // that a long list costs only the texts that are seen.
    Function<Markup(const Value&)> TextOf;
    Real textSize;
    QString textColor = "#FFFFFF";
    Real lineHeight;
    Real lines;                // gives the height when the box has none
    std::optional<int> def;    // the row that is chosen at first
    Callback<Event&> OnClick;  // for a link in a row
  };

  struct Row {
    Ref<cControlBase> container;  // empty until the row has come into sight
    Ref<cTextF> textfield;
    Value params;  // the item's data
    Markup text;
  };

  cScrollArea(cMain& main, const Options& options);
  ~cScrollArea() override;

  // Of the chosen row; without one -1, the empty text, absent and null.
  double GetId() const { return GetParams()["id"].Number(-1); }
  Markup GetValue() const;
  Value GetParams() const { return current_ ? rows_[*current_].params : Value(); }
  const Row* GetCurrentItem() const { return current_ ? &rows_[*current_] : nullptr; }
  // Takes the highlight away; the getters still answer for that row.
  void RemoveCurrentItem();

 private:
  Markup TextOf(const Row& row) const;
  void ShowText(const Row& row, const QString& color) const;
  void MakeItem(std::size_t index);
  void Choose(std::size_t index);
  void Press(std::size_t index);

  std::vector<Row> rows_;
  Ref<cControlBase> panel_, rowsLayer_;
  double lineHeight_;
  Real textSize_;
  Callback<Event&> onClick_;
  Function<Markup(const Value&)> textOf_;
  std::unique_ptr<LazyList> lazy_;
  std::optional<std::size_t> current_;
  Ref<Container> highlight_;
  QString textColor_;
};
