#pragma once

#include "brindlefen/areas/trade/TradeRules.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/cTimer.h"

// Pieces that the market, the shop and the auction share.
namespace trade {

constexpr double CELL_SIZE = 44;
constexpr Color DARK = 0x000001;

// Lays objects out from left to right, each centred on a line of that height.
class Row {
 public:
  Row(Point start, double gap, double height = 24) : x_(start.x), y_(start.y), gap_(gap), height_(height) {}

  template <class T>
  const Ref<T>& Add(const Ref<T>& object) {
    Place(*object);
    return object;
  }
  void Skip(double width) { x_ += width; }
  double X() const { return x_; }

 private:
  void Place(DisplayObject& object);

  double x_;
  double y_;
  double gap_;
  double height_;
};

// A page of a tab panel's size, which the panel therefore leaves in its top left corner, with the content in it. It
// clips to what the panel shows, so that a list laid out in it before it joins the panel is measured against that.
Ref<cControlBase> TabPage(const Ref<cControlBase>& content, double width, double height);

// Past 2^53 no sum of money or count of things is exact any more, and none is meant.
constexpr double LARGEST_AMOUNT = 9007199254740992.0;
// An amount in digit groups, with its fraction; empty for not-a-number, an infinity or a number past 2^53.
QString Amount(double value);
// "Name x 1`000".
Markup NamedAmount(const Value& itemType, double count);

// The drop-down filter of item types, on the entry of that type, or on the first when it is not listed.
Ref<cList> MakeThingsGroupList(cControlBase& parent, const std::vector<ItemType>& types, int startType,
                               const BoxOptions& box);
// The types with "Все предметы" (id 0) first.
std::vector<ItemType> WithAll(std::vector<ItemType> types);

// The glow of a named item, else of one with added parameters, else none.
Filters ItemGlow(const Value& item);
// The item's picture is an animated model.
bool IsModel(cMain& main, const Value& itemType);
// An item cell with its picture and the item's record, on a dark ground.
Ref<cCommonItem> ItemCell(cMain& main, const Value& record, bool showCount = true);
// The info panel of an item instance beside the pointer; `liveTime` is what is left of its life, in seconds.
void ShowItemInfo(cMain& main, const Value& item, double liveTime);
// The record that an item info panel takes.
Value ItemInfoInput(const Value& item, double liveTime);

// The cells of the items of one type group (0 for all) that may be put up, padded with empty cells to 60. Each
// record holds what the item's info panel needs, its remaining life in `time`.
std::vector<Ref<cCommonItem>> SaleCells(cMain& main, const Value& items, int type, double now);
// The item grid of a put-up window, 10 cells a row below `y`, and the height of its view: a click chooses an item, a
// Ctrl click or a right click shows the item's panel instead.
constexpr double SALE_GRID_VIEW = 6 * (CELL_SIZE + 5);
Ref<cItemsControll> SaleGrid(cControlBase& parent, double y, bool isSelectable, Callback<const Value&> onChoose);
// The type list of a put-up window, on the stored type, with the box that stores the type shown when it is ticked and
// whenever another type is chosen while it is; `onChoose` refills the grid for the type chosen. The texts are the
// owner's.
Ref<cList> SaleTypeFilter(cControlBase& parent, Point at, const std::vector<ItemType>& types, ClassKey owner,
                          Callback<int> onChoose);
// The parts of a put-up window that pick the item: its grid, its count and its name line (a blank while none).
struct SalePicker {
  Ref<cItemsControll> grid;
  Ref<cNumericStepper> count;
  Ref<cTextF> name;

  // Shows the cells and chooses the first item, by which the count is bounded.
  void Show(const std::vector<Ref<cCommonItem>>& cells) const;
  // A click on an item's cell: the count starts again at 1.
  void Choose(const Value& item) const;
  // The chosen item, or nothing while the name line is blank.
  Value Chosen() const;
};

// The item type that the put-up windows open on.
int DefaultSaleType();
void StoreDefaultSaleType(int type);

// Counts a lot's time down in the label once a second, as [H:]MM:SS, and stays at "00:00" once it is out. The seconds
// count from `since`, Clock::Elapsed when the reply came, so that a row made later shows what one made then would.
[[nodiscard]] cTimer::Entry GameTimeUpdater(const Ref<cTextF>& label, double seconds, std::int64_t since);

// The client's clock in whole seconds, taken up.
double NowSeconds();

// The grid of a page of lots, in what a pager hosts. The windows are made for pages of five, whose rows stand whole;
// the rows of a longer page scroll under the titles in the room of five, beside a bar, so that every lot of the page
// can be reached.
struct LotGrid {
  static constexpr int SHOWN_LOTS = 5;

  LotGrid(cMain& main, cGrid::Options layout, int pageLength);
  // Shows the page, every row of it, from the top.
  void Fill(const Value& lots, Function<cGrid::Row(const Value&)> makeRow);

  std::optional<double> room;  // of a longer page's rows; a page of five takes what its holder shows
  Ref<cGrid> grid;             // what the pager hosts
};

}  // namespace trade
