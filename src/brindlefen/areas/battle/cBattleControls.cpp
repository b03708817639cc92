// What the field, the menu and the spell book ask of the module.

#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/battle/cBattleMenu.h"
#include "brindlefen/areas/battle/cBattleOptions.h"
#include "brindlefen/areas/battle/cBattlePanel.h"
#include "brindlefen/areas/battle/cBattleScene.h"
#include "brindlefen/areas/battle/cBattleSpellbook.h"
#include "brindlefen/areas/battle/cStackWindow.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

using namespace battle;

// The chosen spell is dropped when SwitchVisible returns true and kept when it returns false.
// SpellListClick switches the book right after choosing a spell, so a choice that still waits for
// its target lasts only through a false result. With no book, or one that is not ready, nothing
// changes.
void cBattle::SwitchSpellbookVisible() {
  const auto& book = scene_->spellbook;
  if (book && book->IsReady() && book->SwitchVisible()) ClearChoosedSpell();
}

// The checks run from the battle down to the spell, and the first to fail ends the click. The
// three refusals at the top leave an earlier choice as it was, while a failure after
// SetChoosedSpell clears the choice.
void cBattle::SpellListClick(int spellId) {
  const auto refuse = [this](const char* reason) { ui::Notice(main_, _(this, reason)); };
  const int place = GetMyHeroPlace();
  if (GetBattleState() != PLAY_MODE_NORMAL_PARTY) return refuse("В режиме расстановки магия недоступна");
  if (place == -1 || place != GetTurnOwnerUserId()) return refuse("Сейчас ход другого героя");
  if (GetHeroInfo(place)["isCast"] != false) return refuse("Герой уже колдовал в этом раунде");
  // A second click on the chosen spell takes the choice back. The book is not switched, since this
  // returns before the last line.
  if (spellId == GetChoosedSpellId()) return ClearChoosedSpell();

  const Value spell = SetChoosedSpell(spellId);
  if (!spell.Exists()) return ClearChoosedSpell();
  // A cost equal to the mana left is enough: with 10 points a spell of 10 passes and one of 11 is
  // refused. If mana and scrolls are both short, the mana message is the one shown.
  const bool lacksMana = GetHeroManaPoints(place) < spell["mp"].Number();
  if (lacksMana || spell["c"].Number() <= 0) {
    refuse(lacksMana ? "Не хватает маны" : "Свитки этого заклинания закончились");
    return ClearChoosedSpell();
  }

  // A spell that needs a target only enters the first target stage here. CommandCast goes out at
  // once just for a spell that needs none.
  if (IsNeedTargetForSpell(TARGET_NUMBER_FOR_SPELL_FIRST)) {
    SetSpellChooseTargetStage(TARGET_NUMBER_FOR_SPELL_FIRST);
  } else {
    CommandCast(spellId);
  }
  SwitchSpellbookVisible();
}

// Null while the scene has no control panel, so callers test the result before using it.
Ref<cBattleMenu> cBattle::GetBattleMenu() const {
  return scene_->controlsWindow ? &scene_->controlsWindow->GetMenu() : nullptr;
}

// Obeys the same limits as a click, since CanPress turns down a hidden or disabled button. Ending
// the placement this way skips the question that a click on the button asks first. Numbers outside
// the four cases do nothing.
void cBattle::PressMenuButton(int button) {
  const auto menu = GetBattleMenu();
  if (battleId_ <= 0 || !menu || !menu->CanPress(button)) return;
  switch (button) {
    case cBattleMenu::BATTLE_MENU_BUTTON_WAIT:
      return CommandWait();
    case cBattleMenu::BATTLE_MENU_BUTTON_DEFEND:
      return CommandDefend();
    case cBattleMenu::BATTLE_MENU_BUTTON_CAST:
      return SwitchSpellbookVisible();
    case cBattleMenu::BATTLE_MENU_BUTTON_END_TACTIC:
      return menu->EndPlacement();
  }
}

void cBattle::ReleaseSideButtons() {
  if (!main_.GetMobileMenu()) return;
  // An empty function replaces each handler, so the presses no longer reach the code that was set
  // before.
  for (int button : {cMobileMenu::BUTTON_UP, cMobileMenu::BUTTON_DOWN})
    main_.GetMobileMenu()->SetOnClickFunc(button, {});
}

void cBattle::ShowCellInfo(bool visible, hex::Cell cell) {
  if (scene_->controlsWindow) scene_->controlsWindow->ShowCellInfo(visible, cell);
}

void cBattle::ShowUnitInfo(bool visible, int id) {
  if (scene_->controlsWindow) scene_->controlsWindow->ShowUnitInfo(visible, id);
}

void cBattle::ShowHeroInfo(bool visible, int place) {
  if (scene_->controlsWindow) scene_->controlsWindow->ShowHeroInfo(visible, place);
}

void cBattle::ShowObjectInfo(bool visible, int id) {
  if (scene_->controlsWindow) scene_->controlsWindow->ShowObjectInfo(visible, id);
}

void cBattle::UnitsQueueMouseOver(const cNormalUnit& unit) {
  if (scene_->controlsWindow) scene_->controlsWindow->PointAtFigure(unit.GetId());
}

void cBattle::UnitsQueueMouseOut() {
  if (scene_->controlsWindow) scene_->controlsWindow->PointAtNothing();
}

void cBattle::MakeUnitInfoWindow(int id, Point stagePoint, Modifiers keys) {
  const Value unit = GetUnitInfo(id);
  // A dead stack can still have a record, so its state is checked as well as its existence.
  if (!unit.Exists() || unit["state"] == UNIT_STATE_DEAD) return;
  New<cStackWindow>(main_, unit, scene_->heroes.Find(unit["ruler"]), keys)->ShowAt(main_.GlobalToLocal(stagePoint));
}

void cBattle::MakeHeroInfoWindow(int place) {
  const Value hero = GetHeroInfo(place);
  if (!hero.Exists()) return;
  const Value army = Value::List();
  for (const auto& [id, unit] : scene_->units.records) {
    // The ruler, not the owner, decides which army a stack is listed in.
    if (unit["ruler"] != place) continue;
    const Value stack = cStackWindow::CardValues(unit);
    stack.Set("s", unit["s"]);
    stack.Set("tid", unit["tid"]);
    stack.Set("c", unit["count"]);
    army.Push(stack);
  }
  Value card = {
      {"units", army}, {"level", hero["params"]["level"]}, {"type", hero["params"]["thid"]}, {"portret", hero["pic"]}};
  for (const char* key : {"id", "params", "name", "skills", "specs", "talismans", "signs"}) card.Set(key, hero[key]);
  main_.GetData()->ShowSomeContentWindow(main_.GetData()->HeroInfoSprite(card));
}

void cBattle::MakeOptionsWindow() {
  // One options window at a time: a repeated request brings the open one to the front.
  if (scene_->optionsWindow) return scene_->optionsWindow->Raise();
  const auto window = New<cBattleOptions>(main_, *this, scene_->bf);
  scene_->optionsWindow = window;
  ui::ShowCentered(main_, window);
  window->TakeFocus();
}

// Reaches the figures that exist at the time of the call, both stacks and spells lying on the
// field.
void cBattle::SetAnimationSpeedCoef(double value) {
  for (const auto& [id, figure] : scene_->units.figures) figure->SetAnimationSpeedCoef(value);
  for (const auto& [id, figure] : scene_->spells.figures) figure->SetAnimationSpeedCoef(value);
}
