/*
 * Builds the strip of small buttons that steer the minimap and the land's overlays. It comes in
 * two sets chosen once in the constructor: switches for developers, or the player's minimap
 * controls. It keeps no state of its own, as each button calls straight into the land, the minimap
 * or the main object.
 */
#include "brindlefen/areas/map/cMapMenu.h"

#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/map/cMiniMap.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"

namespace {

constexpr auto CROSS = "gui/buttons/close/16/";

const char* DebugTooltip(const cMain& main) {
  return main.FullDebug ? "ВЫКЛЮЧИТЬ полную отладку" : "ВКЛЮЧИТЬ полную отладку";
}

}  // namespace

cMapMenu::cMapMenu(cMain& main, cMap& map, cMiniMap& miniMap, bool forDevelop)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT, .border = cBorder::TYPE_13}) {
  SetStoneBackground();
  const auto onLand = [&map](void (cLand::*toggle)()) {
    // Looks the land up at each click rather than keeping it, since the map holds it only weakly.
    // The unary star binds before the member-pointer operator, so the call is made on the land
    // itself.
    return map.Weak([&map, toggle] { (*map.GetLand().*toggle)(); });
  };
  if (forDevelop) {
    AddDebugButton();
    AddButton(65, CROSS, "Сетка", onLand(&cLand::ChangeGridVisible));
    AddButton(45, CROSS, "Область проходимости", onLand(&cLand::ChangePassibleRegionsVisible));
    AddButton(25, CROSS, "Показать зоны", onLand(&cLand::ChangeZoneSpriteisible));
    return;
  }
  AddButton(155, "gui/buttons/map/plus/", "Увеличить", miniMap.Weak([&miniMap] { miniMap.ZoomMapSize(); }));
  AddButton(135, "gui/buttons/map/minus/", "Уменьшить", miniMap.Weak([&miniMap] { miniMap.ReduceMapSize(); }));
  AddButton(115, "gui/buttons/map/center/", "Отцентровать", miniMap.Weak([&miniMap] { miniMap.SetToCenter(); }));
  AddButton(95, CROSS, "Убрать/показать указатели", miniMap.Weak([&miniMap] { miniMap.SetQuestTargetVisible(); }));
  AddButton(75, "gui/buttons/map/view/", "Разведать", miniMap.Weak([&miniMap] { miniMap.ViewMapPiece(); }));
  AddButton(55, CROSS, "Убрать/показать политику", onLand(&cLand::ChangePoliticVisivle));
  AddButton(23, "gui/buttons/updown/16/", "Спрятать", miniMap.Weak([&miniMap] { miniMap.SetMapVisible(); }));
}

// The offset counts from the right edge, so 155 lies leftmost and 23 rightmost.
Ref<cButton> cMapMenu::AddButton(double offset, const char* folder, const char* tooltip, Callback<> action) {
  return ui::SkinButton(*this, folder, std::move(action), {WIDTH - offset, (HEIGHT - 16) / 2}, _(this, tooltip));
}

void cMapMenu::AddDebugButton() {
  // Created without an action, because the handler needs the button to change its tooltip. The
  // reference is weak so that the button does not keep itself alive through its own handler.
  const WeakRef button = AddButton(85, CROSS, DebugTooltip(main_), {});
  button->SetOnClickFunc(Weak([this, button] {
    main_.FullDebug = !main_.FullDebug;
    // Read after the flip, so that the text names what the next click will do.
    button->SetTooltip(_(this, DebugTooltip(main_)));
  }));
}
