#pragma once

#include <QStringList>
#include <map>
#include <set>
#include <vector>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"
#include "platform/text/TextFormat.h"

// A table of display objects under an optional row of titles. Call ShowGrid, then SetContent whenever the data change.
class cGrid : public cControlBase {
 public:
  // How far in a cell its content stands when aligned to the left or the right.
  static constexpr double CONTENT_INSET = 4;

  enum SortType { SORT_TYPE_UNSET, SORT_TYPE_NONE, SORT_TYPE_ASCENDING, SORT_TYPE_DESCENDING };

  using Row = std::vector<Ref<DisplayObject>>;
  using Rows = std::vector<Row>;

  struct CellSize {
    Real width = 30;
    Real height = 30;
  };

  // The lists go by column, but for rowsHeight, where 0 is the title row and 1 the first content row.
  struct Options {
    BoxOptions box;
    MarkupList titles;
    Rows objects;
    CellSize cell;
    std::vector<Real> columnsWidth;
    std::vector<Real> rowsHeight;
    int style = 1;  // 0: stone, with framed and shaded cells
    bool autoSize = false;
    std::vector<int> columnDisabledArray;  // 1: the column ignores the pointer
    std::vector<Align> contentAlign;       // centred by default
    std::vector<Align> titleAlign;
    std::vector<Callback<>> titleFunctions;  // a column that has one is sortable
    std::vector<SortType> columnsSortType;
    // The column that gives a scroll bar its width where the room does not hold the bar beside the columns: one whose
    // cells spare it, where the widest holds cells of a fixed width. The widest by default.
    std::optional<int> barColumn;
  };

  struct Cell {
    Ref<DisplayObject> content;
    Ref<cControlBase> cell;
    double fitting = 1;  // the scale by which the content was made to fit its cell
  };

  cGrid(cMain& main, const Options& options);

  void ShowGrid();
  void SetTitles(const MarkupList& titles);
  const MarkupList& GetTitles() const { return options_.titles; }
  // Sets the clip rectangle to the whole table. With isPreventDestroy the old contents stay fit for the new rows.
  void SetContent(const Rows& content, const std::vector<Callback<>>& onRowClick = {}, bool isPreventDestroy = false);
  // The same for a table of any length, a lazy list whose rows are made by makeRow, which turns the index of a row
  // into its cells, only when they come into sight: into the clip rectangle through which the grid is scrolled
  // (ui::Scroll), or the list's view, a larger object that scrolls it with other things beside it, and onto the
  // screen. So a hundred thousand rows open as fast as twenty. Of the list's options the grid takes the count and the
  // view, and gives the rest: the rows a view away on either side are made ahead; a row that has gone further out of
  // sight is taken down, its cells kept for the rows that come into sight next, and made again from its data when it
  // comes back. Every row is as high as the first, but for those that rowsHeight gives a height of their own, and
  // GetGridCells holds cells only for the rows that stand. What a cell in sight holds hears Event::SCROLL as the table
  // scrolls, so that a long list within it that names itself its view makes at once what comes into sight. A press
  // on a row calls onRowClick with its index.
  void SetLazyContent(LazyList::Options list, Function<Row(int)> makeRow, Callback<int> onRowClick = {});
  // The same for the elements of a list that the server sent, a row for each, which give the list its count.
  void SetLazyContent(const Value& elements, Function<Row(const Value&, int)> makeRow, LazyList::Options list = {},
                      Callback<int> onRowClick = {});
  // The same for a list in a frame of fixed height, which drops none of its rows: every element gets its row, and where
  // the rows pass the room they scroll under the titles beside a bar, in a frame no lower than the bar needs however
  // short the room. The bar stands beside the columns where the nearest holder with a clip (or else the game window)
  // holds it there, the grid moving left into its margin where only that makes the room; elsewhere a column gives up
  // its width (`barColumn`, or the widest), so that the grid stays as wide. Without a room, the room is what that
  // holder shows below the titles, as a tab does, or else what reaches the window's foot.
  void SetWholeContent(const Value& elements, Function<Row(const Value&, int)> makeRow,
                       std::optional<double> room = {});

  SortType GetColumnSortType(int index) const;
  void SetColumnSortType(int index, SortType value) { sortTypes_[index] = value; }

  // Row 0 is the title row, and empty without titles.
  const std::vector<std::vector<Cell>>& GetGridCells() const { return cells_; }
  // Here the rows count from the first one that is shown.
  Ref<DisplayObject> GetContentByCell(int row, int col) const;
  void SetContentToCell(int row, int col, const Ref<DisplayObject>& object, bool resize = false);
  // For those rows and columns; with neither, for every cell.
  void SetMouseChildren(bool flag, const std::vector<int>& rows = {}, const std::vector<int>& cols = {});

 protected:
  void TearDown() override;

 private:
  bool HasTitles() const { return !cells_.front().empty(); }
  double ColumnWidth(std::size_t column) const;
  double RowHeight(std::size_t row) const;
  bool IsColumnDisabled(std::size_t column) const;
  Cell MakeCell(cControlBase& layer, const Rect& box, double shade, const Ref<DisplayObject>& content, Align align,
                double inset) const;
  Ref<cControlBase> NewCell(const Rect& box, double shade) const;
  double PutContent(cControlBase& cell, const Ref<DisplayObject>& content, Align align, double inset) const;
  void MakeSortable(cControlBase& cell, int column);
  void StartContent(std::size_t rows);
  double TableWidth() const;
  double TableWidthBefore(std::size_t columns) const;
  void FinishContent(double width, double height);
  void AddRow(std::size_t row, double y, const Row& content, const Callback<>& onClick);
  void EndLazyRows();
  double LazyRowHeight(int row) const;
  // The height below the titles that the nearest holder with a clip shows, or else that reaches the game window's
  // foot; `across`, the width from the grid's left edge to that holder's right edge, or else the window's. `before`
  // takes the room that it shows above the titles' foot, or left of the grid.
  double RoomInClip(bool across = false, double* before = nullptr) const;
  // Gives back what a bar of SetWholeContent took: the widest column's width, or the grid's place.
  void GiveBackBarWidth();
  double LazyRowTop(int row) const;
  void TellShownRows(int first, int last);
  void MakeLazyRow(int row);
  void TakeDownLazyRow(int row);
  Ref<cControlBase> NewLazyCell(std::size_t column, double shade, double height);
  void FinishLayout();
  void AutoSize();

  Options options_;
  std::vector<std::vector<Cell>> cells_{1};
  std::map<int, SortType> sortTypes_;
  Ref<cControlBase> titleLayer_;
  Ref<cControlBase> contentLayer_;
  std::size_t columns_ = 0;

  // What makes the rows of a lazy table, and the cells of rows taken down.
  struct LazyRows {
    Function<Row(int)> makeRow;
    Callback<int> onRowClick;
    std::vector<std::vector<Ref<cControlBase>>> spare[2];  // rows of cells by column, by the shading of the row
    std::unique_ptr<LazyList> list;
  };
  std::unique_ptr<LazyRows> lazy_;
  // The bar of rows that pass their frame, and the column that gave up its width for it, or how far the grid moved
  // left to stand it beside.
  Ref<cControlBase> wholeBar_;
  int narrowed_ = -1;
  double shifted_ = 0;
  bool rowsScroll_ = false;  // while SetWholeContent makes rows that scroll within their own clip
};
