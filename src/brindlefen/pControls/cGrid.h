#pragma once

#include <QStringList>
#include <map>
#include <vector>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/text/TextFormat.h"

// A table of display objects under an optional row of titles. Call ShowGrid, then SetContent whenever the data change.
class cGrid : public cControlBase {
 public:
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
    QStringList titles;  // HTML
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
  };

  struct Cell {
    Ref<DisplayObject> content;
    Ref<cControlBase> cell;
    double fitting = 1;  // the scale by which the content was made to fit its cell
  };

  cGrid(cMain& main, const Options& options);

  void ShowGrid();
  void SetTitles(const QStringList& titles);
  const QStringList& GetTitles() const { return options_.titles; }
  // Sets the clip rectangle to the whole table. With isPreventDestroy the old contents stay fit for the new rows.
  void SetContent(const Rows& content, const std::vector<Callback<>>& onRowClick = {}, bool isPreventDestroy = false);
  // The same for a long table, whose rows are made only when they first come into the clip rectangle through which the
  // grid is scrolled (ui::Scroll), so that it opens as fast as a short one. Every row is as high as the first, and
  // GetGridCells holds no cells for the rows not made yet. A grid that scrolls with other things beside it inside a
  // larger object names that object as its view.
  void SetLazyContent(int count, Function<Row(int)> makeRow, const Ref<DisplayObject>& view = {});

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
  void MakeSortable(cControlBase& cell, int column);
  void StartContent(std::size_t rows);
  double TableWidth() const;
  void FinishContent(double width, double height);
  void AddRow(std::size_t row, double y, const Row& content, const Callback<>& onClick);
  void MakeShownRows(double margin);
  void FinishLayout();
  void AutoSize();

  Options options_;
  std::vector<std::vector<Cell>> cells_{1};
  std::map<int, SortType> sortTypes_;
  Ref<cControlBase> titleLayer_;
  Ref<cControlBase> contentLayer_;
  std::size_t columns_ = 0;

  // The rows of a lazy table that are still to be made, and what makes them.
  struct LazyRows {
    Function<Row(int)> makeRow;
    std::vector<bool> made;
    int left = 0;
    WeakRef<DisplayObject> view;  // empty when the grid is its own view
    std::vector<Subscription> watch;
  };
  std::unique_ptr<LazyRows> lazy_;
};
