#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/display/Container.h"

// What every list of any length stands on: it makes the rows only as they come into sight, through the clip rectangle
// of the view that scrolls them and onto the screen, so that a hundred thousand open as fast as twenty. What to make is
// worked out when the view comes on stage, it or anything that holds it scrolls, or the screen is resized, and once
// more at the next frame with a margin made ahead on either side; a list that is still looks at nothing. Rows once made
// stay, or, for a list that recycles them, those that have gone further out of sight than twice the margin are taken
// down, so that their parts serve the rows that come next; a row is then made again when it comes back, and must show
// what it showed before. Tab and Shift+Tab from a field of a row make the rows up to the next one with a field and
// scroll the field that they reach into sight, so that the keys step through the list's fields in its order.
//
// The options are the list's model: how many elements, how many a row, where the rows stand, one under the other or
// across, what scrolls them and whether rows out of sight are taken down. A control that shows a list in its own way (a
// grid's columns, a grid of item cells) takes these options with what turns an element into its row, and fills in the
// rest itself.
class LazyList {
 public:
  struct Options {
    // The rows, of `perRow` elements each, and what makes one.
    int count = 0;
    int perRow = 1;
    Function<void(int)> makeRow;
    // Rows of one pitch, the first at `top`; or, with `tops` (where each row begins, and where the last ends), of
    // their own heights; or, with `rowAt` and `topOf`, wherever they stand at the time; or, with `measured`, as high
    // as each proves to be when it is made.
    double top = 0;
    double pitch = 1;
    // What stands after each row but the last, which the list's length leaves out.
    double gap = 0;
    std::vector<double> tops;
    Function<int(double)> rowAt;
    Function<double(int)> topOf;
    // In place of makeRow, what gives each row of one element, which the list puts in the object, a container, one
    // under the other, and which stays as long as the list, or with takeDown until it goes far out of sight: an empty
    // one where it gives none. The first row is made at once, and every row not yet made counts as high as it, or a
    // pixel high at the least; a row taken down counts as high as it proved to be. When a row proves higher or lower,
    // those below it move by the difference and the object's clip follows what it showed, or stays at the end where
    // it showed the end; the object is as long as all its rows, as with holdsLength. A made row hears Event::SCROLL
    // whenever the list looks at what is in sight, so that a long list within it that names the row as its view makes
    // what comes into sight.
    Function<Ref<DisplayObject>(int)> measured;
    // With it, rows that go far out of sight are taken down.
    Function<void(int)> takeDown;
    // The rows stand one beside the other, from the left, as the cells of a line do: then every top, pitch, height and
    // length of the list, and what a view shows of it, is measured across.
    bool across = false;
    // With it, the object, a container, is as long as all the rows from the start, so that its scroll bar, which
    // measures what the object holds, reaches the last: it holds a child blind to the pointer, as broad as the object
    // and as long as the rows, that follows the count.
    bool holdsLength = false;
    // What is made ahead on either side once the view is still; by default as much as its clip shows.
    double margin = -1;
    // After each pass that followed a scroll, the rows in sight, [first, last).
    Function<void(int, int)> shown;
    // Once rows have been made: true when the rows moved the view, which is then looked at again.
    Function<bool()> settle;
    // A larger object that scrolls the object with other things beside it; without it the object scrolls its rows
    // through its own clip rectangle. The list does not hold it.
    WeakRef<DisplayObject> view;
  };

  // The rows stand in `object`, whose clip rectangle, or that of the options' view, scrolls them. The list holds
  // neither, and hears nothing more once the object has ended.
  LazyList(DisplayObject& object, Options options);
  ~LazyList();
  // A list that makes at once what is in sight of an object already on stage.
  static std::unique_ptr<LazyList> Make(DisplayObject& object, Options options);
  LazyList(const LazyList&) = delete;
  LazyList& operator=(const LazyList&) = delete;

  // Makes what is in sight of an object already on stage, as it does when the object comes on stage, scrolls or the
  // screen is resized; a maker that may end what holds the list is called only once the list is held.
  void Update();
  // The elements [first, first + count) show something else: the rows that hold them and have been made are made
  // again, at once where they are in sight and else as they come into sight. A list that recycles its rows takes them
  // down first; one that keeps them leaves it to the maker to replace what they showed.
  void Changed(int first, int count);
  // So many elements came in at `at`: the rows after it follow them down, and those that now hold other elements
  // are made again. With rows of their own heights, `tops` gives where each row now begins, and where the last ends.
  void Inserted(int at, int count, std::vector<double> tops = {});
  int Count() const { return options_.count; }
  // The row that stands that far along the object, and where a row begins (where the last ends, for the count).
  int RowAt(double y) const;
  double TopOf(int row) const;
  // A measured row, if it has been made.
  Ref<DisplayObject> MadeRow(int row) const;
  // Where the rows of the lists that stand down the object end, in its coordinates, though few of them have been made;
  // none where no such list stands in it. So a scroll bar measures a list's whole length.
  static std::optional<double> LengthIn(const DisplayObject& object);
  // The lists that stand in the object, each of which names its rows as a holder of a list does
  // (cControlBase::SetHeld): so many rows, each, made or not, where it stands in the view whose clip scrolls them, from
  // the object's origin there.
  static std::vector<const LazyList*> In(const DisplayObject& object);
  int Rows() const { return rows_; }
  const DisplayObject& View() const { return Measured(); }
  Point OriginInView() const;
  Rect RowInView(int row, Point origin) const;

 private:
  void Look();
  // Takes down the rows made in [first, last), to be made again.
  bool Unmake(int first, int last);
  // Takes down a row that was made; false when the list has ended meanwhile.
  bool TakeDown(int row);
  void HoldLength();
  void Watch();
  // Hears the scrolls of every holder, which may move the rows without the object or its view hearing of it.
  void WatchHolders();
  void Pass(double margin);
  void MakeAhead();
  bool IsFixed() const { return options_.tops.empty() && !options_.rowAt && !measured_; }
  void StartMeasuring();
  void Measure(int row);
  void GrowRow(int row, double by);
  bool KeepView();
  bool Settle();
  // After rows came in at `at`: the tree of these pitches, and the made rows where they now stand.
  void Remeasure(int at, int count, const std::vector<double>& pitches);
  void TellMeasuredShown(int first, int last);
  const DisplayObject& Measured() const;
  std::pair<int, int> Span(double margin) const;
  std::pair<int, int> Shown(double margin) const;
  double Origin() const;
  // False when the list has ended meanwhile.
  bool Make(int row);
  static constexpr int MOST_ROWS_PASSED_BY_TAB = 1000;
  void OnTab(const Event& event);
  void ScrollIntoSight(const DisplayObject& part);

  DisplayObject& object_;
  WeakRef<DisplayObject> held_;  // the object, while it lasts
  WeakRef<DisplayObject> view_;  // empty when the object is its own view
  Options options_;
  int rows_ = 0;
  std::vector<bool> made_;
  std::set<int> standing_;
  bool isMaking_ = false;
  // A row's maker may end the list, or what holds it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<Subscription> watch_;
  std::vector<Subscription> holders_;
  Subscription ahead_;  // only from a change until the next frame
  Ref<Container> length_;
  // The rows of measured height: the first one's pitch, which counts for those not yet made, every row's pitch summed
  // in a binary indexed tree, and where the view stood before rows were made, to keep what it showed in its place.
  struct Heights {
    double estimate = 0;
    std::vector<double> tree;
    double total = 0;
    std::map<int, Ref<DisplayObject>> made;
    Ref<DisplayObject> anchor;
    double anchorAt = 0;
    bool isAtEnd = false;
  };
  std::unique_ptr<Heights> measured_;
};
