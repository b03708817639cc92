/*
 * Shows clan or personal storage beside the backpack and lets items be moved between them. The
 * presence of member rows in the parameters selects the manager's layout, which adds a member list
 * and the chosen member's cell. MakeCell builds the cells of every grid; the moves come from the
 * clan rules, fed by CellState. On a desktop they appear as buttons over the cell, on mobile as a
 * menu, and both ways lead to Confirm, which sends the command once the user agrees.
 */
#include "brindlefen/areas/clan/cClanStoreTab.h"

#include <algorithm>
#include <cstdint>

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

// The grid is 5 * (44 + 5) = 245 wide, the gap after the last column included.
constexpr double WIDTH = 580, HEIGHT = 380, CELL = 44, GAP = 5, IN_ROW = 5, GRID_WIDTH = IN_ROW * (CELL + GAP);
constexpr double GRID_TOP = 55, LINE_HEIGHT = 16, MEMBERS_WIDTH = 200;
// The empty cells of a storage past its items are made as they come into sight, as the others are; a size that passes
// its items by more than these (a broken record) gets no more of them, so that what the grid keeps for each cell,
// made or not, stays small.
constexpr int MOST_EMPTY_CELLS = 1'000'000;

// The item's name with its durability, as the confirmations show it.
Markup ItemText(const Value& item) {
  return NameOf("item", item["tid"]) + " (" + markup::Plain(item["d"]) + "/" + markup::Plain(item["dmax"]) + ")";
}

}  // namespace

namespace clan {

Ref<cControlBase> MakeStore(cClan& clan, const Value& params) {
  return New<cClanStoreTab>(clan.GetMain(), clan, params);
}

}  // namespace clan

cClanStoreTab::cClanStoreTab(cMain& main, cClan& clan, const Value& params)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}), clan_(clan) {
  // Member rows mark the manager's view. A leader has the right to manage even without them, but
  // then sees the personal cell and no member list.
  const bool isManager = params["members"].Exists();
  hasRight_ = isManager || clan.IsClanLeader();
  ui::Centered(*this, cTextF::TEXT_TYPE_MINI,
               _(this,
                 "Артефакт, помещенный в клановое хранилище или персональную ячейку, становится клановым "
                 "достоянием: он не может быть выставлен на Рынок или Аукцион, передан Посылкой, а так же продан "
                 "из инвентаря. Однако, он может быть передан любому члену клана для использования."),
               0, WIDTH);

  // The storage has exactly its size in cells: the items past the last cell are not shown, the cells past the last
  // item are empty.
  const Value stored = params["store"];
  // A negative size counts as no cells.
  const int size = std::max(isManager ? clan.GetStoreSize() : clan.GetPersonalCellSize(), 0);
  // The sum is made in 64 bits so that it cannot overflow an int. With 30 items, a size of 50
  // gives 50 cells, and a size of 2,000,000,000 gives 1,000,030.
  const int cells = static_cast<int>(std::min<std::int64_t>(size, std::int64_t{stored.Size()} + MOST_EMPTY_CELLS));
  const auto storage = MakeGrid(isManager ? _(this, "Клановое хранилище") : _(this, "Персональная ячейка"), stored,
                                cells, cClan::ITEM_TYPE_STORAGE, 4, {0, GRID_TOP});
  // The backpack gets one cell for each item and no empty ones.
  MakeGrid(_(this, "Инвентарь"), params["items"], params["items"].Size(), cClan::ITEM_TYPE_BACKPACK, 6,
           {WIDTH - GRID_WIDTH - 20, GRID_TOP});
  // The members go below the storage, so its column must be finished first for its bottom to be
  // known.
  if (isManager) MakeMembers(params["members"], storage->Bottom() + 10);
}

Ref<cControlBase> cClanStoreTab::MakeGrid(const Markup& title, const Value& items, int cells, const QString& kind,
                                          int shownRows, Point at) {
  const auto column = Add<cControlBase>({.x = at.x, .y = at.y});
  ui::Label(*column, title);
  // The cells are made as they scroll into sight.
  const auto grid = column->Add<cItemsControll>({.box = {.y = 20, .width = GRID_WIDTH},
                                                 .itemWidth = CELL,
                                                 .itemHeight = CELL,
                                                 .indent = GAP,
                                                 .indentY = GAP,
                                                 .inRow = static_cast<int>(IN_ROW),
                                                 .selectFirstItem = false});
  // For the storage the index may pass the last item; MakeCell draws anything that is not an item
  // record as an empty cell.
  grid->SetLazyItems({.count = cells}, Weak([this, items, kind](int index) { return MakeCell(items[index], kind); }));
  // Four rows show 4 * 49 = 196 of height, six rows 294; the rest is reached by scrolling.
  ui::Scroll(*column, grid, shownRows * (CELL + GAP));
  return column;
}

Ref<cCommonItem> cClanStoreTab::MakeCell(const Value& item, const QString& kind) {
  // An item is a record with a type id of zero or more; an absent or negative id makes the cell
  // empty.
  const bool hasItem = item.IsRecord() && item["tid"].Exists() && item["tid"].Number() >= 0;
  cCommonItem::Options options{
      .p = hasItem ? item : Value(), .box = {.width = CELL, .height = CELL}, .imageBorder = 11};
  if (!hasItem) options.box.border = 11;
  if (hasItem) {
    options.image = ServerFile("pics/items/", item["tid"].Text(), ".png");
    // A count of zero is not drawn.
    options.showCount = item["c"].Number() != 0;
    options.position = cCommonItem::BOTTOM_RIGHT;
    // Named items take their own filters first, so an item that is named and also has added
    // parameters shows the named look.
    if (item["named"].Truthy()) {
      options.imageFilters = cUtils::GetNamedFilters();
    } else if (item["addparams"].Truthy()) {
      options.imageFilters = cUtils::GetAddParamsFilters();
    }
  }
  const auto cell = New<cCommonItem>(main_, options);
  // An empty cell gets no handlers, so it offers neither information nor moves.
  if (!hasItem) return cell;

  // A plain pointer, since it is captured by a handler that the cell itself holds; a Ref there
  // would tie the cell to itself.
  cCommonItem* shown = cell.Get();
  const auto showInfo = [this, item] {
    // The copy keeps the added `art` record out of the item that the other handlers share.
    Value info = item.Copy();
    info.Set("art", {{"d", item["d"]}, {"dmax", item["dmax"]}});
    main_.GetData()->ShowItemInfo(info);
  };
  // Ctrl wins on any device and shows the information. Without it a release opens the menu on
  // mobile and does nothing on a desktop, where the overlay offers the moves.
  cell->On(Event::RELEASE, Weak([this, item, kind, showInfo](Event& event) {
             if (main_.GetKeys(event).ctrl) return showInfo();
             if (main_.IsOnMobile()) ShowMenu(item, kind);
           }));
  if (kind != cClan::ITEM_TYPE_CELL) cell->On(Event::RIGHT_CLICK, Weak(showInfo));
  if (!main_.IsOnMobile()) {
    cell->On(Event::ENTER, Weak([this, shown, item, kind] { ShowOverlay(*shown, item, kind); }));
    // The overlay may already have been destroyed by ShowOverlay for another cell, hence the weak
    // reference.
    cell->On(Event::LEAVE, Weak([this] {
               if (const auto overlay = overlay_.Lock()) overlay->Destroy();
             }));
  }
  return cell;
}

// Worked out anew at each call, because the chosen member can change while the cells stand. A
// member's cell counts as having the right, since it is built just in the manager's layout. The
// chosen member is compared with the hero by name.
clan::StoreCell cClanStoreTab::CellState(const QString& kind) const {
  const Value member = ChosenMember();
  return {.kind = kind,
          .hasRight = kind == cClan::ITEM_TYPE_CELL || hasRight_,
          .memberChosen = member.Exists(),
          .chosenIsHero = member.Exists() && member["hname"].Text() == main_.Module<cHero>().GetHeroName()};
}

void cClanStoreTab::ShowOverlay(cCommonItem& cell, const Value& item, const QString& kind) {
  // One overlay stands at a time in the whole tab, even if the next cell is entered before the old
  // one is left.
  if (const auto old = overlay_.Lock()) old->Destroy();
  const auto overlay = cell.Add<cControlBase>({});
  overlay_ = overlay;
  const clan::StoreCell state = CellState(kind);
  const auto addButton = [&](const clan::Move& move, const char* picture, Point at, bool needsMember) {
    ui::SkinButton(*overlay, picture, Weak([this, move, item, needsMember] {
      // Checked at the press, not when the button is made, so that it follows the choice at that
      // moment.
      if (needsMember && !ChosenMember().Exists()) {
        return void(ui::Message(main_, _(this, "Выберите героя")));
      }
      Confirm(move, item);
    }),
                   at, _(this, move.label));
  };
  if (const auto move = clan::TakeOrPutMove(state)) {
    addButton(*move, kind == cClan::ITEM_TYPE_BACKPACK ? "gui/item/on.gif" : "gui/item/off.gif", {CELL - 16, 0}, false);
  }
  // The transfer button takes a corner that the first button leaves free: bottom right in the
  // storage, top left elsewhere. With the cell at 44 and 16 kept for the picture, the offset is
  // 28.
  if (const auto move = clan::TransferMove(state)) {
    const bool isStorage = kind == cClan::ITEM_TYPE_STORAGE;
    addButton(*move, isStorage ? "gui/item/down.png" : "gui/item/up.png",
              isStorage ? Point(CELL - 16, CELL - 16) : Point(0, 0), true);
  }
}

void cClanStoreTab::ShowMenu(const Value& item, const QString& kind) {
  std::vector<std::pair<QString, Callback<>>> entries;
  for (const clan::Move& move : clan::MovesOf(CellState(kind))) {
    entries.emplace_back(_(this, move.label), Weak([this, move, item] { Confirm(move, item); }));
  }
  // Without an allowed move no menu opens.
  if (entries.empty()) return;
  ui::ShowMenu(main_, main_.GetData()->MakeInventoryItemInteractionMenu(NameOf("item", item["tid"]), entries));
}

void cClanStoreTab::Confirm(const clan::Move& move, const Value& item) {
  const Value member = ChosenMember();
  const Markup text = _(this, move.confirmation, {ItemText(item), markup::Plain(member["hname"])});
  // The item id and the member's id are fixed before the question is shown, so choosing another
  // member while it is open cannot send the item to someone the text did not name.
  const Value id = item["id"];
  const QString command = move.command;
  const Value heroId = member["hid"];
  ui::Confirm(main_, text, Weak([this, command, id, heroId] {
                if (command == cClan::COMMAND_BACKPACK_TO_STORE) return clan_.CommandBackpackToStore(id);
                if (command == cClan::COMMAND_STORE_TO_BACKPACK) return clan_.CommandStoreToBackpack(id);
                if (command == cClan::COMMAND_STORE_TO_CELL) return clan_.CommandStoreToCell(id, heroId);
                if (command == cClan::COMMAND_CELL_TO_STORE) return clan_.CommandCellToStore(id);
                // Reached by every command not matched above, so a new kind of move needs its own
                // line before this one.
                clan_.CommandCellToBackpack(id);
              }),
              150);
}

void cClanStoreTab::MakeMembers(const Value& members, double top) {
  // Set before the list exists, because ChosenMember uses the id of a line as an index into these
  // rows. The ids count from 0 in the same order.
  members_ = members;
  ui::Label(*this, _(this, "Персональные ячейки членов клана"), {0, top});
  memberCellPlace_ = Add<cControlBase>({.y = top + 22, .width = CELL, .height = CELL});
  // No list exists yet, so this first call draws an empty cell.
  ShowMemberCell();
  ListItems lines;
  int index = 0;
  for (const Value& member : members) {
    // The star marks a member whose row has an item id, which is the same test ShowMemberCell uses
    // to fill the cell.
    lines.push_back(
        {markup::Plain(member["hname"]) + (member["id"].Exists() ? Markup(" *") : Markup()), {{"id", index++}}});
  }
  // The list is one to five lines high: no members give 16, three give 48, nine give 80 and a
  // scroll.
  const int shown = std::min(members.Size(), 5);
  const auto list = Add<cScrollArea>(
      {.box = {.x = CELL + 10, .y = top + 22, .width = MEMBERS_WIDTH, .height = std::max(shown, 1) * LINE_HEIGHT},
       .items = lines,
       .lineHeight = LINE_HEIGHT});
  list_ = list;
  list->On(cScrollArea::CHOICE_VALUE, Weak([this] { ShowMemberCell(); }));
  list->On(cScrollArea::REMOVE_VALUE, Weak([this] { ShowMemberCell(); }));
}

Value cClanStoreTab::ChosenMember() const {
  const auto list = list_.Lock();
  // Covers both the time before the list is made and a list with nothing chosen.
  if (!list || !list->GetCurrentItem()) return {};
  return members_[static_cast<int>(list->GetId())];
}

void cClanStoreTab::ShowMemberCell() {
  memberCellPlace_->RemoveChildren();
  const Value member = ChosenMember();
  // A member's row also carries the fields of the item in the personal cell, so the row itself is
  // passed as the item. With no one chosen, or no item id, the cell is empty.
  memberCellPlace_->AddChild(MakeCell(member["id"].Exists() ? member : Value(), cClan::ITEM_TYPE_CELL));
}
