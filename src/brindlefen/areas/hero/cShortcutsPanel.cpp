/*
 * Shows the server's list of quick items as a narrow column of cells under a title with three
 * buttons. The panel starts as a bare title; UpdateShortcuts then builds the cells and fits the
 * panel to them. Using, adding, removing and refreshing only send commands to cHero, and the cells
 * stay as they are until UpdateShortcuts is called with a new list. The panel's place and whether
 * it is open are written to the options when it is dragged or closed.
 */
#include "brindlefen/areas/hero/cShortcutsPanel.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cInventoryItem.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"

namespace {

constexpr double CELL = 44, GAP = 5, PITCH = CELL + GAP, BOTTOM = 10;
constexpr Point CELLS_AT{5, 33};
// The block holds what a count wider than its cell reaches past it on either side, the cells standing where they would
// stand without it.
constexpr double REACH = cInventoryItem::COUNT_REACH;
// The constructor sets this name and the drag handler finds the panel by it, so both must use the
// same one.
constexpr auto PANEL_NAME = "shortcuts_container";

void SavePlace(const DisplayObject& panel, bool visible) {
  cGameOptions::SetOptions("shortcuts", {{"coordX", panel.X()}, {"coordY", panel.Y()}, {"visible", visible}});
}

// Runs before the base class is built, when the panel cannot yet be captured. The handler
// therefore looks the panel up by name at the end of each drag, and does nothing if it is gone.
BoxOptions PanelBox(cMain& main) {
  const auto storePlace = [&main] {
    if (const auto panel = main.GetDialogSprite()->ChildByName(PANEL_NAME)) SavePlace(*panel, true);
  };
  return {.width = cShortcutsPanel::WIDTH,
          .height = cShortcutsPanel::TITLE_HEIGHT,
          .border = 11,
          .isDraggable = true,
          .OnStopDrag = main.Weak(storePlace)};
}

}  // namespace

cShortcutsPanel::cShortcutsPanel(cMain& main) : cControlBase(main, PanelBox(main)) {
  SetName(PANEL_NAME);
  SetStoneBackground();
  ui::SkinButton(*this, "gui/buttons/plus/16/", Weak([this] { main_.Module<cHero>().CommandForShortcut(); }), {5, 7},
                 _(this, "Добавить артефакт на панель быстрого доступа") + "<br>" + _(this, "Удаление - клик с Ctrl"));
  ui::SkinButton(*this, "gui/buttons/reload/16/", Weak([this] { main_.Module<cHero>().CommandGetShortcut(); }), {25, 7},
                 _(this, "Обновить"));
  ui::SkinButton(*this, "gui/buttons/close/16/", Weak([this] {
    // The place is read from the panel, so it is saved before the panel is destroyed.
    SavePlace(*this, false);
    Destroy();
  }),
                 {WIDTH - 21, 7}, _(this, "Закрыть"))
      ->SetName("shortcuts_close");
}

// Without a place given, the new cells stand where the old ones stood, or at CELLS_AT if there are
// none.
void cShortcutsPanel::UpdateShortcuts(const Value& list, std::optional<Point> at) {
  Point place = at.value_or(CELLS_AT);
  if (cells_) {
    // The block stands REACH to the left of its cells, so REACH is added back; otherwise the cells
    // would creep left at each update. This is read before the block is destroyed.
    if (!at) place = {cells_->X() + REACH, cells_->Y()};
    cells_->Destroy();
  }
  // Cleared at once, as an empty list returns below and the next call must not meet a destroyed
  // block.
  cells_ = Ref<cControlBase>();
  // Back to the bare title, which is how the panel stays when the list is empty.
  ClipTo(WIDTH, TITLE_HEIGHT);
  if (list.IsEmpty()) return;

  // Every item, two to a row, those beyond a screen's height below the title scrolled beside a bar, by which the
  // panel is wider.
  const auto block = ui::EveryEntry(
      *this, list, {place.x - REACH, place.y},
      {.pitch = PITCH, .perRow = 2, .step = PITCH, .length = cMain::WINDOW_HEIGHT - CELLS_AT.y - BOTTOM},
      Weak([this](const Value& item) {
        const auto use = Weak([this](const cInventoryItem::Request& request) {
          // Parameters that are absent are sent as an explicit null.
          const Value extras = request.additionalParams.IsAbsent() ? Value(nullptr) : request.additionalParams;
          main_.Module<cHero>().CommandUseShortcut(request.id, request.count, extras);
        });
        const auto remove = Weak([this, item] { AskToRemove(item); });
        const auto cell = New<cInventoryItem>(main_, {.art = item,
                                                      .width = CELL,
                                                      .height = CELL,
                                                      .position = 3,
                                                      .container = -1,
                                                      .actions = {cInventoryItem::ITEM_ACTION_USE},
                                                      .defaultAction = cInventoryItem::ITEM_ACTION_USE,
                                                      .onAction = use,
                                                      .onCtrlClick = remove});
        // Undoes the shift of the block, so that the cell itself stands at the place asked for.
        cell->SetX(REACH);
        return Ref<DisplayObject>(cell);
      }));
  cells_ = block;
  // Two cells end at 5 + 49 + 44 = 98, within the 110 of the title; the panel grows wider only
  // when the block reaches further.
  ClipTo(std::max(WIDTH, std::ceil(block->Right())), std::ceil(TITLE_HEIGHT + block->Height() + BOTTOM));
}

// The question names the item by "tid", while the command takes the "id" of the entry. Only that
// id is kept for the answer.
void cShortcutsPanel::AskToRemove(const Value& item) {
  const Markup question = _(this, "Удалить") + "<br>" + markup::Colored(markup::GOLD, NameOf("item", item["tid"])) +
                          "<br>" + _(this, "с панели?");
  ui::Confirm(main_, question, Weak([this, id = item["id"]] { main_.Module<cHero>().CommandDelShortcut(id); }));
}
