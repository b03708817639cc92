#pragma once

#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// The modal window in which the player picks one of the items that a service may be applied to, confirms, and the
// service's command goes out. Every service differs only in the options.
class cItemPicker : public cWindow {
 public:
  using WorksFor = cHero;

  static constexpr int NARROW = 5, WIDE = 7;

  // A button under the grid. Without a question it acts at once; with one, after OK in the question.
  struct Answer {
    QString label;  // empty: the OK picture button
    Function<Markup(const Value& record, cItemPicker& picker)> question;
    Callback<const Value&, cItemPicker&> send;
    double questionHeight = 170;
    // In place of the fixed height, for a question whose length depends on the item.
    Function<double(const Value& record)> heightFor;
    // After OK in the question: false keeps the window open and sends nothing.
    Function<bool(const Value& record)> check;
  };

  struct Options {
    Markup title;
    Value items = Value::List();  // art records
    int inRow = NARROW;
    int leastCells = 15;  // empty cells fill up to that many
    int visibleRows = 3;
    bool glow = false;
    bool showCount = false;  // the count even where it is 0
    bool selectFirst = true;
    // Turns an art into a cell record; by default the picker's own record.
    Function<Value(const Value& art, int number)> record;
    // The tooltip of a filled cell, or none.
    Function<Markup(const Value& record)> tooltip;
    Align tooltipAlign = Align::Center;
    // The info panel of a filled cell; by default that of the cell's item.
    Callback<const Value&> info;
    // Adds what stands under the grid, below that y; gives the new bottom.
    Function<double(cItemPicker& picker, cControlBase& contents, double y, double width)> controls;
    Callback<const Value&, cItemPicker&> onSelect;
    std::vector<Answer> answers;  // by default none but Cancel
    bool answerOnClick = false;   // a click on a cell asks the first answer's question at once
    bool closeButton = false;     // the cross at the top right in place of the Cancel button below
    bool keepOpen = false;        // the window stays after an answer has gone out
    bool isDraggable = false;
    Real width;  // of the contents; the grid's by default
    Real height;
  };

  cItemPicker(cMain& main, const Options& options);

  // The selected cell's record, or null.
  Value Selected() const;
  // The cell record of an art, as the pickers keep it.
  static Value Record(const Value& art);
  // The seconds an item has left, from its expiry in server seconds; absent without one.
  static Value SecondsLeft(const Value& expiry);
  void ShowItemInfo(const Value& record) const;
  // A control that the options' `controls` added under that name.
  template <class T>
  Ref<T> Control(const QString& name) const {
    const auto contents = GetContent().As<Container>();
    return contents ? contents->ChildByName(name).As<T>() : Ref<T>();
  }

 private:
  void Ask(const Answer& answer);
  Ref<cCommonItem> MakeCell(const Value& record);

  Options options_;
  Ref<cItemsControll> grid_;
};
