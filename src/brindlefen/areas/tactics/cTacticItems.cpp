/*
 * Spends tactic points on artefacts: offers are sorted into nested tabs by group and type, and one
 * that is picked goes onto a paper doll. The doll is the record of the choice: Save reads its
 * slots to build the command, and Clear empties them. Two running figures, remaining_ and
 * itemsSpend_, move by the same price in opposite directions, and the budget row is drawn from
 * them. Cells are made late, so put-on marks live partly in the made cells and partly in
 * waitingMarks_. The doll must be dressed before the offers are built.
 */
#include "brindlefen/areas/tactics/cTacticItems.h"

#include <map>
#include <memory>
#include <set>

#include "brindlefen/areas/hero/cDoll.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cInventoryItem.h"
#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/areas/tactics/cTactics.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/NumberList.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 750, HEIGHT = 450, PANEL_X = 320, PANEL_WIDTH = 425, PANEL_HEIGHT = 330;
constexpr double CELL = 60;
constexpr std::size_t IN_ROW = 6;

struct Group {
  const char* title;
  std::vector<int> types;
  int buttonWidth;
};
const Group GROUPS[] = {{"Оружие", {2, 3, 16}, 120},
                        {"Одежда", {4, 5, 6, 9}, 80},
                        {"Бижутерия", {7, 8}, 120},
                        {"Разное", {1, 10, 11, 12, 13, 14, 15, 17, 18}, 120}};

// Type 16 gives 0 and type 9 gives 1. A type listed in no group, such as 19, gives -1, and
// MakeOfferPanel then leaves the artefact out.
int GroupOf(int type) {
  for (int g = 0; g < std::ssize(GROUPS); ++g) {
    if (std::ranges::find(GROUPS[g].types, type) != GROUPS[g].types.end()) return g;
  }
  return -1;
}

}  // namespace

cTacticItems::cTacticItems(cMain& main, cTacticHero& owner, const Value& params)
    : cTacticEditor(main, owner, params, &tactics::Spends::items, WIDTH, HEIGHT),
      remaining_(tactics::Remaining(total_, spends_)),
      itemsSpend_(spends_.items) {
  ShowBudgetRow();
  const double introBottom =
      AddIntro(_(this,
                 "Здесь можно потратить очки на приобретение артефактов для героя.\nАртефакты в битвах "
                 "не ломаются, а их набор в любой момент может быть изменен.\nПолучить информацию об "
                 "артефакте можно кликнув по его изображению с зажатой клавишей Ctrl."));
  const double top = Round(introBottom + 5);
  doll_ = Add<cDoll>({.box = {.x = 5, .y = top}});
  // This loop has to run before MakeOfferPanel: Wear takes an empty offered_ as the sign of
  // opening, and the first marks are worked out against the dressed doll.
  for (const Value& worn : params["i"]) {
    const Value art = worn.Copy();
    art.Set("c", 1);
    Wear(art, main_.GetData()->Item(art["tid"])["@TP"].Number());
  }
  // Taking off what was worn at opening refreshes the marks; Wear gave those their handler first.
  AddChild(MakeOfferPanel(params["tids"]), PANEL_X, top);

  const double buttonsY = doll_->Bottom() + 8;
  AddButtons(buttonsY);
}

// Sorts the offered ids by group and then, through the map, by ascending type, so the tabs do not
// depend on the order of tids. Ids without a catalogue entry are skipped.
Ref<cControlBase> cTacticItems::MakeOfferPanel(const Value& tids) {
  std::array<std::map<int, std::vector<Offer>>, std::size(GROUPS)> grouped;
  for (const Value& id : tids) {
    const XmlNode item = main_.GetData()->Item(id);
    if (!item) continue;
    const int type = item["@SUB_ID"].Int();
    if (const int group = GroupOf(type); group >= 0) grouped[group][type].push_back({id.Int(), item});
  }
  const auto panel = New<cTabPanel>(main_, {.box = {.width = PANEL_WIDTH, .height = PANEL_HEIGHT}});
  int first = -1;
  std::size_t firstType = 0;
  for (std::size_t g = 0; g < std::size(GROUPS); ++g) {
    Ref<cControlBase> content = New<cControlBase>(main_);
    // A group shows its first type until the player has chosen another there.
    const std::size_t groupType = typeTabs_.size();
    if (!grouped[g].empty()) {
      if (first < 0) {
        first = static_cast<int>(g);
        firstType = groupType;
      }
      const auto types = New<cTabPanel>(main_, {.box = {.width = PANEL_WIDTH - 20, .height = PANEL_HEIGHT - 70},
                                                .button_width = static_cast<double>(GROUPS[g].buttonWidth)});
      for (int id = 0; const auto& [type, items] : grouped[g]) {
        // The index runs on through all groups, while id restarts in each one: with two types in
        // the first group and one in the second, the latter has index 2 and id 0. Callbacks
        // capture the index because typeTabs_ can reallocate while it grows.
        const std::size_t index = typeTabs_.size();
        typeTabs_.push_back({.panel = types, .id = id++, .items = items});
        types->AddTab({.name = __("itemtype::name::" + QString::number(type)),
                       .content = New<cControlBase>(main_),
                       .callBack = Weak([this, index] { ShowTypeGrid(index); })});
      }
      types->ShowTab(0);
      content = types;
    }
    panel->AddTab(
        {.name = _(this, GROUPS[g].title),
         .content = content,
         .callBack = grouped[g].empty() ? Callback<>() : Weak([this, groupType] { ShowTypeGrid(groupType); })});
  }
  // The cells of the type shown first are made now, with the marks of the doll as it is at opening.
  MarkWaiting();
  if (first >= 0) ShowTypeGrid(firstType);
  // With nothing on offer first is still -1, and the empty first group is shown.
  panel->ShowTab(std::max(first, 0));
  return panel;
}

void cTacticItems::ShowTypeGrid(std::size_t index) {
  TypeTab& tab = typeTabs_.at(index);
  // The flag is set before the grid is built, so a later click on the same tab returns here and no
  // cell is made twice.
  if (std::exchange(tab.isMade, true)) return;
  if (const auto panel = tab.panel.Lock()) panel->SetTabContent(tab.id, MakeTypeGrid(tab));
}

Ref<cControlBase> cTacticItems::MakeTypeGrid(TypeTab& tab) {
  constexpr int ROWS_SHOWN = 4;
  // Cells of 60 × 60, each with its price under its picture, so that four rows stand whole within the tab's frame.
  constexpr double PITCH = CELL;
  const auto grid = New<cControlBase>(main_, {.width = IN_ROW * CELL});
  // A long list uses this reference later, as its rows scroll in, so typeTabs_ must not grow once
  // a grid exists. MakeOfferPanel therefore fills it completely before it asks for the first grid.
  const std::vector<Offer>& items = tab.items;
  const auto makeCell = [this, &grid = *grid, &items](std::size_t index) {
    const auto& [tid, data] = items[index];
    // Index 8 falls in column 2 of row 1, at 120, 60.
    const Point at{static_cast<double>(index % IN_ROW) * CELL, static_cast<double>(index / IN_ROW) * PITCH};
    const auto cell =
        grid.Add<cInventoryItem>({.art = {{"tid", tid}, {"c", 1}},
                                  .itemData = data,
                                  .doll = doll_,
                                  .onAction = Weak([this, tid](const cInventoryItem::Request&) { PutOn(tid); })});
    if (waitingMarks_.contains(tid)) cell->OfferAction(cInventoryItem::ITEM_ACTION_ON);
    cell->MoveTo(at.x + 8, at.y);
    offered_.push_back(cell);
    const auto price = ui::Mini(grid, Markup::Escaped(Grouped(data["@TP"].Text())));
    price->MoveTo(at.x + (CELL - price->Width()) / 2, at.y + ui::ITEM_CELL_SIZE);
  };
  // Rounds up: 25 artefacts need (25 + 5) / 6 = 5 rows and are made lazily, while 24 need 4 and
  // are made at once.
  const int rows = static_cast<int>((items.size() + IN_ROW - 1) / IN_ROW);
  grid->SetHeight(rows * PITCH);
  if (rows <= ROWS_SHOWN) {
    for (std::size_t index = 0; index < items.size(); ++index) makeCell(index);
    return grid;
  }
  // A long list makes its rows as they scroll into sight; until then its artefacts wait for their marks as those of
  // a tab not yet shown do.
  const auto view = New<cControlBase>(main_);
  view->AddChild(grid);
  tab.madeRows = std::make_shared<std::vector<bool>>(rows, false);
  // The row flags are shared with the tab, so MarkWaiting knows which rows have cells of their
  // own. The last row may be short: of 25 artefacts, row 4 makes index 24 alone.
  const auto makeRow = [makeCell, made = tab.madeRows, count = items.size()](int row) {
    (*made)[row] = true;
    for (std::size_t index = row * IN_ROW; index < std::min(count, (row + 1) * IN_ROW); ++index) makeCell(index);
  };
  lines_.push_back(
      LazyList::Make(*grid, {.count = rows, .makeRow = grid->Weak(makeRow), .pitch = PITCH, .holdsLength = true}));
  ui::Scroll(*view, grid, ROWS_SHOWN * PITCH);
  return view;
}

// Nothing is bought while a slot that the artefact blocks is occupied, or when the same tid is
// already on the doll.
void cTacticItems::PutOn(const Value& tid) {
  const XmlNode data = main_.GetData()->Item(tid);
  for (const int blocked : NumberList(data["@BLOCKS"])) {
    if (!doll_->CheckSlotIsEmpty(blocked)) return;
  }
  for (const auto& [id, slot] : doll_->GetSlots()) {
    if (slot.item && slot.item->GetTid() == tid) return;
  }
  const double price = data["@TP"].Number();
  if (remaining_ > price) {
    // The first free slot ends the search, so the artefact is worn and paid for once: if it fits
    // slots 7 and 8 and 7 is taken, it goes to 8.
    for (const int slot : NumberList(data["@SLOTS"])) {
      if (!doll_->CheckSlotIsEmpty(slot)) continue;
      Wear({{"c", 1}, {"s", slot}, {"tid", tid}}, price);
      remaining_ -= price;
      itemsSpend_ += price;
      RefreshMarks();
      break;
    }
  }
  MarkChanged();
  ShowBudgetRow();
}

// The slot and price are captured by value, so taking the artefact off gives back exactly the
// price passed in here.
void cTacticItems::Wear(const Value& art, double price) {
  const bool atOpening = offered_.empty();
  const int slot = art["s"].Int();
  doll_->AddItem(art, Weak([this, slot, price, atOpening] { TakeOff(slot, price, atOpening); }));
}

void cTacticItems::TakeOff(int slot, double price, bool wornAtOpening) {
  remaining_ += price;
  itemsSpend_ -= price;
  doll_->RemoveItem(slot);
  MarkChanged();
  ShowBudgetRow();
  if (wornAtOpening) RefreshMarks();
}

// Made cells are updated directly; artefacts still without a cell go through waitingMarks_, which
// makeCell reads when their turn comes.
void cTacticItems::RefreshMarks() {
  for (const auto& cell : offered_) cell->SetActionOn(cInventoryItem::ITEM_ACTION_ON);
  MarkWaiting();
}

// Marks are only ever added: an artefact that fitted the doll once keeps its mark until its cell
// is made, even if the slot has been filled since.
void cTacticItems::MarkWaiting() {
  for (const TypeTab& tab : typeTabs_) {
    // Without madeRows the whole grid was made at once, so no artefact of this tab is waiting. A
    // long list is checked row by row instead.
    if (tab.isMade && !tab.madeRows) continue;
    for (std::size_t index = 0; index < tab.items.size(); ++index) {
      if (tab.madeRows && (*tab.madeRows)[index / IN_ROW]) continue;
      const auto& [tid, data] = tab.items[index];
      if (!waitingMarks_.contains(tid) && cInventoryItem::FitsOnDoll(data, *doll_)) waitingMarks_.insert(tid);
    }
  }
}

void cTacticItems::ShowBudgetRow() {
  tactics::Spends shown = spends_;
  shown.items = itemsSpend_;
  ShowSpends(shown, remaining_);
}

void cTacticItems::Save() {
  Sending(itemsSpend_);
  Value worn = Value::List();
  std::set<QString> sent;
  for (const auto& [id, slot] : doll_->GetSlots()) {
    if (!slot.item || !slot.isWorn) continue;
    const Value tid = slot.item->GetTid();
    // An artefact found under more than one slot of the doll is sent once, with the slot that the
    // item itself reports.
    if (!sent.insert(tid.Text()).second) continue;
    worn.Push({{"tid", tid}, {"s", slot.item->GetSlot()}});
  }
  main_.Module<cTactics>().CommandSetTacticHeroItems(worn);
}

void cTacticItems::Clear() {
  itemsSpend_ = 0;
  // The points are recomputed from the other four sections instead of refunded piece by piece: a
  // total of 1000 with 300, 200, 100 and 50 spent there leaves 350.
  remaining_ = total_ - spends_.army - spends_.skills - spends_.spells - spends_.others;
  // The slots are gathered first, so that nothing is removed from the doll while its slots are
  // being iterated.
  std::vector<int> worn;
  for (const auto& [id, slot] : doll_->GetSlots()) {
    if (slot.item && slot.isWorn) worn.push_back(id);
  }
  for (const int id : worn) doll_->RemoveItem(id);
  RefreshMarks();
  MarkChanged();
  ShowBudgetRow();
}
