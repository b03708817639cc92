#pragma once

#include <map>
#include <vector>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/cControlBase.h"

// A column of rows of any height, one under the other, each made from its index when it comes into sight: through
// the column's clip rectangle (ui::Scroll) and onto the screen, with a view more on either side made ahead at the
// next frame. So a list of a hundred thousand opens as fast as one of twenty. A row not yet made counts as high as
// the first; when it is made, the rows below it move by the difference, and the view follows what it shows. Rows
// once made stay, so whatever a row holds (a choice, a typed text) lasts as long as the column. A row in sight hears
// Event::SCROLL when the column scrolls, so that a long table within it that names the row as its view makes at
// once what comes into sight.
class cLazyColumn : public cControlBase {
 public:
  struct Options {
    BoxOptions box;
    int count = 0;
    double gap = 0;  // between one row and the next
    Function<Ref<DisplayObject>(int)> makeRow;
    // What scrolls with the column inside it, when the column has no clip of its own: the column hears it scroll. The
    // column does not hold it, as it holds the column.
    WeakRef<DisplayObject> view;
  };

  cLazyColumn(cMain& main, Options options);

  // The row, if it has been made.
  Ref<DisplayObject> MadeRow(int row) const;
  // Whether its maker gave it a width; without one, it knows only the width of the rows made so far.
  bool HasWidth() const { return options_.box.width > 0; }

 private:
  double Extent() const;
  double Top(int row) const;
  void Grow(int row, double by);
  int RowAt(double y) const;
  bool KeepView();
  void TellShownRows(int first, int last);
  void Make(int row);

  Options options_;
  double estimate_ = 0;       // the pitch of a row not yet made
  std::vector<double> tree_;  // the rows' pitches, summed in a binary indexed tree
  double total_ = 0;
  std::map<int, Ref<DisplayObject>> made_;
  Ref<cControlBase> extent_;  // as high as all the rows, so that the scroll bar measures them
  // Where the view stood before the rows were made, to keep what it showed in its place.
  struct Anchor {
    Ref<DisplayObject> row;
    double y = 0;
    bool isAtEnd = false;
  } anchor_;
  std::unique_ptr<LazyList> list_;
};
