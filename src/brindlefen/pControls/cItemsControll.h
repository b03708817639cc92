#pragma once

#include <map>
#include <vector>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/cCommonItem.h"

// Lays item cells out in rows, keeps one selected and reports clicks with the cells' records. In bitmap mode the cells
// stay off the display, and the owner draws them into one shared picture.
class cItemsControll : public cControlBase {
 public:
  using Items = std::vector<Ref<cCommonItem>>;

  struct Options {
    BoxOptions box;
    Items items;
    Real itemWidth;
    Real itemHeight;  // by default each cell's own
    Real indent;      // 5 by default
    Real indentY;
    int inRow = 0;            // all in one row by default
    bool selectable = false;  // a click moves the selection, with or without callBack
    bool selectFirstItem = true;
    bool asBitmap = false;
    bool noCtrlKey = false;           // every click counts as a Ctrl-click
    Callback<const Value&> callBack;  // a cell was selected; gets its count
    Callback<const Value&, Event&> OnClick;
    Callback<const Value&, Event&> ctrlClick;  // also the right button
    Callback<const Ref<cCommonItem>&, Event&> mouseOver;
    Callback<Event&> mouseOut;
  };

  cItemsControll(cMain& main, const Options& options);
  ~cItemsControll() override;

  // The current cell stays. The old cells are taken off when asked, never destroyed.
  void SetItems(const Items& items, bool removeOld = false);
  // The same for a long grid of cells of one size, a lazy list whose cells makeCell makes from their indices only
  // when they first come into the clip rectangle through which the grid is scrolled (ui::Scroll), or that of the
  // list's view, a larger object that scrolls the grid with other things beside it, and the next view of them at the
  // following frame. Of the list's options the grid takes the count and the view, and gives the rest: rows of inRow
  // cells, the cell height and indentY apart, that stay once made. A grid of one line is a list across, a cell to each
  // of its rows, the cell width and indent apart, so that it makes its cells as they come into sight along it, as the
  // arrows of a grid's cell move it. The cells given in `made` stand at their places at once; GetItems holds empty
  // references for the others until they are made. A grid in bitmap mode, or without a fixed cell height, has its
  // cells all made at once.
  void SetLazyItems(LazyList::Options list, Function<Ref<cCommonItem>(int)> makeCell,
                    const std::map<int, Ref<cCommonItem>>& made = {});
  // The cells [first, first + count) of a lazy grid show something else, and so many cells came in at `at`: the
  // cells that stand there are made again, those that are in sight at once, and the others stay. A grid laid out
  // whole makes again only the cells of the range, and is laid out again.
  void Changed(int first, int count);
  void Inserted(int at, int count);
  // Selects the cell, or none. The frame type counts in bitmap mode only.
  void SetFocusItem(const Ref<cCommonItem>& cell, int frameType = 0, bool runClick = false);
  Value GetCurrentItemData() const;

  const Items& GetItems() const { return options_.items; }
  // In a lazy grid these make the cells that they must look at and that are not made yet.
  Ref<cCommonItem> GetItemById(int index);
  Ref<cCommonItem> GetItemByInnerId(const Value& id);
  Value GetItemsData();

  const Ref<Bitmap>& GetBitmap() const { return bitmap_; }
  Point GetItemCoord(const Value& id) const;
  void UpdateBitmap(double width, double height);

 protected:
  void TearDown() override;

 private:
  Ref<cCommonItem> CellAt(Point global, bool forClick) const;
  Point PlaceOf(int index) const;
  void NameCells();
  Rect AreaOf(int index) const;
  Ref<cCommonItem> MakeCell(int index);
  void HandleRelease(Event& event);
  void HoldLength(int count);
  void Remake(int first, int count);
  void Relayout();

  Options options_;
  Ref<cCommonItem> current_;
  std::map<QString, Point> positions_;  // in bitmap mode, by the record's id
  Ref<Bitmap> bitmap_;
  WeakRef<cControlBase> selection_;

  // What makes the cells of a lazy grid as its rows come into sight, kept to make again the cells that change.
  struct LazyCells {
    Function<Ref<cCommonItem>(int)> makeCell;
    std::unique_ptr<LazyList> rows;
  };
  std::unique_ptr<LazyCells> lazy_;
  Function<Ref<cCommonItem>(int)> makeCell_;  // of the last lazy grid, which may change
  WeakRef<DisplayObject> view_;               // and its view
  Ref<cControlBase> extent_;                  // as large as all the cells of a lazy grid
};
