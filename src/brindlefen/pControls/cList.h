#pragma once

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/ListItem.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTextF;

// A drop-down list.
class cList : public cControlBase {
 public:
  static constexpr EventType CHANGE_VALUE{"changeValue"};

  struct Options {
    BoxOptions box;  // 150 wide by default; its background colour is the list's
    ListItems items;
    // Where given, the text of a row whose item brings none, made from its data when the row is shown; so that a long
    // list costs only the texts that are seen.
    Function<Markup(const Value&)> TextOf;
    int numItems = 0;  // rows shown at once, 4 by default
    Real textSize;
    int id = 0;  // the index of the row that is current at first
    Color fontColor = 0;
    Color changeColor = 0;
    Color overColor = 0;
    Color changeFontColor = 0;
  };

  cList(cMain& main, const Options& options);
  ~cList() override;

  // Makes the row of that index current. The closed box shows `text`, by default the row's own.
  void SetValue(int index, const std::optional<Markup>& text = {}, bool dispatch = true);
  QString GetId() const { return GetParams()["id"].Text(); }
  Markup GetValue() const;
  // The current item's data; absent while the list is empty.
  Value GetParams() const;
  QString GetCurrentItemName() const;
  // Opens or closes it.
  void OnShowList();

 protected:
  void TearDown() override;

 private:
  Markup TextOf(const ListItem& item) const;
  struct OpenRows;
  void Open();
  void AddRow(OpenRows& rows, int index);
  // Keeps the open rows at the box and just above its window while they move, and closes them once the box is no
  // longer seen.
  void FollowBox();
  // Open rows widened past the box move left as far as they would pass the screen's right edge.
  void KeepWithinScreen(double width);

  Options options_;
  double width_;
  double rowHeight_;
  int current_;
  Color currentColor_;  // of the current row's text
  Ref<cTextF> shown_;
  WeakRef<cControlBase> open_;    // the open rows, which lie over the whole of the list's window
  double openX_ = 0, openY_ = 0;  // their corner, in the list's coordinates
  std::unique_ptr<LazyList> openRows_;
};
