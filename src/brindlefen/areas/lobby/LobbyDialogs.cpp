/*
 * Puts together the lobby's button window and its row of award cells, and passes clicks on heroes
 * and items on to the game data. The functions share no state; what a click needs later is
 * captured in its callback.
 */
#include "brindlefen/areas/lobby/LobbyDialogs.h"

#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

namespace lobby {

void ShowButtonDialog(cMain& main, const Markup& caption, const Ref<cControlBase>& contents,
                      const std::vector<std::pair<QString, Callback<>>>& buttons) {
  constexpr double BUTTON_WIDTH = 80, GAP = 10, MARGIN = 20, CAPTION_HEAD = 40;
  // The last button has no gap after it: two take 2 * 90 - 10 = 170. Contents 100 wide then stand
  // at x 35 in a body of 170. With no buttons the result is -10 and the contents alone set the
  // width.
  const double rowWidth = double(buttons.size()) * (BUTTON_WIDTH + GAP) - GAP;
  const double width = std::max(contents->Width(), rowWidth);
  const auto body = New<cControlBase>(main, {.width = width});
  body->AddChild(contents, (width - contents->Width()) / 2, 0);
  double x = (width - rowWidth) / 2;
  for (const auto& [text, action] : buttons) {
    // The action runs before the window goes, and an empty one merely closes it. The parent is
    // looked up only afterwards, since the action may already have taken the body out of its
    // window.
    ui::TextButton(*body, text, int(BUTTON_WIDTH), body->Weak([body = body.Get(), action] {
      if (action) action();
      if (const auto window = body->Parent()) window->Destroy();
    }),
                   {x, contents->Bottom() + GAP});
    x += BUTTON_WIDTH + GAP;
  }
  // The caption's head stands above the contents.
  ui::ShowCentered(main, ui::Framed(body, {MARGIN, MARGIN + CAPTION_HEAD},
                                    {.shadow = true, .isModal = true, .isDraggable = true}, caption));
}

Ref<cControlBase> AwardCells(cControlBase& parent, const Value& awards, Point at, double width) {
  constexpr double GAP = 5;
  // Taken from the parent as a reference that the callbacks can keep; the parent parameter itself
  // is not captured.
  cMain& main = parent.GetMain();
  // Every award, the row moved along by its arrows where the cells pass the width.
  return ui::EveryEntry(parent, awards, at, {.pitch = ui::ITEM_CELL_SIZE + GAP, .length = width, .across = true},
                        parent.Weak([&main](const Value& award) {
                          const auto cell =
                              ui::ItemTypeCell(main, award["tid"],
                                               {.p = award, .showCount = true, .position = cCommonItem::BOTTOM_RIGHT});
                          ui::HandCursor(main, *cell);
                          // The item's type is captured by value, because award is only a
                          // reference for the duration of the call that makes the cell.
                          cell->On(Event::RELEASE, cell->Weak([&main, tid = award["tid"]] {
                            main.GetData()->ShowItemInfo({{"tid", tid}});
                          }));
                          return cell;
                        }));
}

void ShowHeroMenu(cMain& main, const Value& name) { main.GetData()->ShowHeroInteractionMenu(name.Text()); }

}  // namespace lobby
