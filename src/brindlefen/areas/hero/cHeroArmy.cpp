/*
 * Draws the army as a row of boxes, turns clicks on them into move and split commands, and counts
 * the wounded down once a second between updates. A first click stores the stack in currentUnit_;
 * the second one deselects it, opens the count window or sends the move, so the click code, the
 * split button and the count window all depend on that one field. A move changes nothing here
 * except the selection and a frame: the command goes out through cHero. ShowSlots must run before
 * a slot or the split button is used, because it creates them.
 */
#include "brindlefen/areas/hero/cHeroArmy.h"

#include "brindlefen/areas/hero/HeroRules.h"
#include "brindlefen/areas/hero/cCountWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cHeroArmyUnit.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"

namespace {

// Eight boxes of 58 with nine gaps of 8 take 536 across, and a box of 64 with two gaps takes 80
// down, so the row just holds them. A change to the box size, the indent or the slot count has to
// be carried over here by hand.
constexpr double ROW_WIDTH = 537, ROW_HEIGHT = 81, INDENT = 8;
constexpr int BORDER_PLAIN = 11, BORDER_HIGHLIGHT = 5;
constexpr int HERO_SLOT = 0;
constexpr double HEAL_PERIOD = 1;  // seconds

}  // namespace

// The start reads the hero's parameters, so the hero module has to be reachable by now. If they
// don't allow healing yet, nothing starts and ShowSlots tries again later.
cHeroArmy::cHeroArmy(cMain& main) : cControlBase(main) { HealTimerStart(); }

cHeroArmy::~cHeroArmy() = default;

// The timer stops and the selection goes before the base class takes its turn, so no tick works on
// a strip that is being taken down.
void cHeroArmy::TearDown() {
  HealTimerStop();
  currentUnit_ = {};
  cControlBase::TearDown();
}

void cHeroArmy::ShowSlots(bool armyVisible) {
  currentUnit_ = {};
  splitButtonClick_ = false;
  DiscardChildren();
  const auto row = Add<cControlBase>({.width = ROW_WIDTH, .height = ROW_HEIGHT});
  // Without the army, slot 0 gets no new box. The others keep their places, since x comes from the
  // slot number and not from the order of creation.
  for (int slot = armyVisible ? HERO_SLOT : 1; slot <= MAX_UNITS_SLOT; ++slot) CreateSlot(*row, slot);
  MakeButtonsContainer();
  // The timer stops itself once nobody is wounded, so each rebuild asks for it again; a timer that
  // is already running is left as it is.
  HealTimerStart();
  if (!armyVisible) return;
  MakeHeroSlot();
  ShowUnits();
}

// Slot 3, for example, starts at 8 + 3 * (58 + 8) = 206.
void cHeroArmy::CreateSlot(cControlBase& row, int slot) {
  const auto box = row.Add<cControlBase>({.x = INDENT + slot * (cHeroArmyUnit::WIDTH + INDENT),
                                          .y = INDENT,
                                          .width = cHeroArmyUnit::WIDTH,
                                          .height = cHeroArmyUnit::HEIGHT,
                                          .border = BORDER_PLAIN});
  box->SetStoneBackground();
  slots_.at(slot).box = box;
  // The hero's box takes no part in selecting and moving; MakeHeroSlot gives it a handler of its
  // own.
  if (slot == HERO_SLOT) return;
  for (const EventType type : {Event::RELEASE, Event::RIGHT_CLICK}) {
    box->On(type, Weak([this, slot](const Event& event) { OnMouseUp(slot, event); }));
  }
}

void cHeroArmy::MakeButtonsContainer() {
  const auto column = Add<cControlBase>({.x = ROW_WIDTH + 10, .width = 58, .height = ROW_HEIGHT});
  const auto toggleSplit = Weak([this] {
    // The flag is flipped first and then passed on, so the second press takes back the frames that
    // the first one lit.
    splitButtonClick_ = !splitButtonClick_;
    ShowEmptySlots(splitButtonClick_);
  });
  splitButton_ =
      column->Add<cButton>({.box = {.width = 58, .height = 36}, .skin = "gui/buttons/split/", .OnClick = toggleSplit});
  ui::Tooltip(main_, *splitButton_.Lock(),
              Weak([this]() -> Markup { return splitButton_->IsDisabled() ? Markup() : _(this, "Разделить отряд"); }));
  // A rebuild has just dropped the selection, so there is nothing to split until ClickSlot selects
  // a stack.
  SetSplitButtonEnabled(false);

  const auto tactic = column->Add<cCheckbox>({.box = {.y = ROW_HEIGHT - 36, .width = 58, .height = 36},
                                              .isChecked = cGameOptions::GetOption("bf", "tactic").Truthy(),
                                              .images = {"gui/checkbox/tactic/on.png", "gui/checkbox/tactic/off.png"}});
  // Ticking only stores the option, while unticking also tells the server to clear the formation.
  // The handler holds the checkbox weakly, as a strong reference would let the checkbox keep
  // itself alive.
  tactic->On(cCheckbox::CHANGE_VALUE, Weak([this, box = WeakRef(tactic)] {
               if (!box->IsChecked()) main_.Module<cHero>().CommandClearTactic();
               cGameOptions::SetOptions("bf", {{"tactic", box->IsChecked()}});
             }));
  const auto explain = Weak([this, box = WeakRef(tactic)] {
    return _(this,
             box->IsChecked()
                 ? "Сохранять и загружать тактическую расстановку перед боем.<br>Нажмите, чтобы отключить сохранение"
                 : "Не сохранять тактическую расстановку перед боем.<br>Нажмите, чтобы включить сохранение");
  });
  ui::Tooltip(main_, *tactic, explain);
}

void cHeroArmy::MakeHeroSlot() {
  const auto box = slots_.at(HERO_SLOT).box.Lock();
  ui::LoadImage(
      *box, ServerFile("pics/units/heroes/p/", main_.Module<cHero>().GetHeroCommonInfo()["thport"].Text(), "_b.png"));
  box->On(Event::RELEASE, Weak([this](const Event& event) {
            if (!main_.GetKeys(event).ctrl) return;
            // The hero's data is fetched at the click and not when the box is built, so the window
            // gets the values of that moment.
            const cHero& hero = main_.Module<cHero>();
            main_.GetData()->ShowSomeContentWindow(
                main_.GetData()->HeroInfoSprite({{"params", hero.GetHeroParams()},
                                                 {"units", hero.GetHeroUnits()},
                                                 {"name", hero.GetHeroName()},
                                                 {"portret", hero.GetHeroCommonInfo()["thport"]}}));
          }));
}

// An empty slot keeps its box but gets no icon, and the click handlers take a missing icon to mean
// an empty slot. The boxes must exist already.
void cHeroArmy::ShowUnits() {
  for (int slot = 1; slot <= MAX_UNITS_SLOT; ++slot) {
    const Value stack = main_.Module<cHero>().GetUnitBySlotNumber(slot);
    if (stack.Exists()) slots_.at(slot).icon = slots_.at(slot).box->Add<cHeroArmyUnit>({.unit = stack});
  }
}

void cHeroArmy::Highlight(int slot, bool value) {
  // DropFocus also goes through slot 0, which has no box when the army is hidden, hence the test.
  if (const auto box = slots_.at(slot).box.Lock()) box->SetBorder(value ? BORDER_HIGHLIGHT : BORDER_PLAIN);
}

// The selection is dropped whatever the argument; `slot` decides only which frames turn plain.
void cHeroArmy::DropFocus(int slot) {
  currentUnit_ = {};
  for (int each = 0; each <= MAX_UNITS_SLOT; ++each) {
    if (slot == -1 || slot == each) Highlight(each, false);
  }
}

// The slots into which a part of the selected stack could go.
void cHeroArmy::ShowEmptySlots(bool value) {
  for (int slot = 1; slot <= MAX_UNITS_SLOT; ++slot) {
    const Value stack = main_.Module<cHero>().GetUnitBySlotNumber(slot);
    // The selected stack's own slot is left out, so its frame stays lit when split mode is
    // switched off. With nothing selected, only the empty slots match.
    const bool isKin = currentUnit_.Exists() && currentUnit_["s"] != slot && stack["tid"] == currentUnit_["tid"];
    if (!stack.Exists() || isKin) Highlight(slot, value);
  }
}

// Disabling also ends split mode, so a later selection doesn't start in it; enabling leaves the
// flag alone.
void cHeroArmy::SetSplitButtonEnabled(bool enabled) {
  splitButton_->SetEnabled(enabled);
  if (!enabled) splitButtonClick_ = false;
}

// A right click or Ctrl opens the unit's description, and any other release is a click on the
// slot. Shift asks for a split just as the pressed button does.
void cHeroArmy::OnMouseUp(int slot, const Event& event) {
  if (event.type != Event::RIGHT_CLICK && !main_.GetKeys(event).ctrl) {
    return ClickSlot(slot, event.keys.shift || splitButtonClick_);
  }
  const auto icon = slots_.at(slot).icon.Lock();
  if (!icon) return;
  const cHero& hero = main_.Module<cHero>();
  main_.GetData()->ShowSomeContentWindow(
      main_.GetData()->UnitInfoSprite({{"unit", {{"id", icon->GetUnitData()["tid"]}}},
                                       {"adds", hero.GetHeroAdds()},
                                       {"talismans", hero.GetHeroTalismans()},
                                       {"button", true}}));
}

// The branches are tried in order: select, deselect, split, move. With 10 units selected in slot
// 2, a click on 2 deselects, Shift and a click on an empty 5 opens the count window, and a plain
// click on 5 moves all 10.
void cHeroArmy::ClickSlot(int slot, bool wantsSplit) {
  const Value stack = slots_.at(slot).icon ? main_.Module<cHero>().GetUnitBySlotNumber(slot) : Value();
  if (!currentUnit_.Exists()) {
    if (!stack.Exists()) return;
    currentUnit_ = stack;
    Highlight(slot, true);
    SetSplitButtonEnabled(true);
  } else if (currentUnit_["s"] == slot) {
    SetSplitButtonEnabled(false);
    // This must come before DropFocus: ShowEmptySlots finds the stacks of the same type through
    // currentUnit_, and their frames would stay lit if it were already empty.
    ShowEmptySlots(false);
    DropFocus(slot);
  } else if (wantsSplit && currentUnit_["c"].Number() > 1 && (!stack.Exists() || stack["tid"] == currentUnit_["tid"])) {
    UnitSeparatorWindow(slot);
  } else {
    // A lone unit, or a target holding another type, ends up here even when a split was asked for.
    MoveCurrentUnit(slot);
  }
}

// A count of 0 stands for the whole stack. The command goes first, because DropFocus empties the
// record from which its arguments are read.
void cHeroArmy::MoveCurrentUnit(int to, double count) {
  main_.Module<cHero>().CommandSetUnitSlot(currentUnit_["id"], currentUnit_["s"], to, count);
  DropFocus(to);
}

void cHeroArmy::UnitSeparatorWindow(int to) {
  // An update of the army meanwhile drops the selection; the window then only closes.
  const auto split = Keep([this, to](double count) {
    // Choosing everything is a plain move: of 10 units, 10 is sent as 0 and 4 as 4.
    if (currentUnit_.Exists()) MoveCurrentUnit(to, currentUnit_["c"] == count ? 0 : count);
    return true;
  });
  const auto returnFocus = Weak([this] {
    // The strip may have been taken out of its window while the count window was open, so there
    // may be no parent to focus.
    if (const auto holder = Parent()) holder->TakeFocus();
  });
  // The upper limit is the full count, wounded included, while the maximum button goes by the
  // healthy ones.
  ui::ShowBesidePointer(main_, New<cCountWindow>(main_, {.size = {270, 120},
                                                         .title = _(this, "Разделить"),
                                                         .subject = NameOf("unit", currentUnit_["tid"]),
                                                         .maxValue = currentUnit_["c"].Number(),
                                                         .maxButtonValue = hero::HealthyCount(currentUnit_),
                                                         .OnOk = split,
                                                         .OnClosed = returnFocus}));
}

void cHeroArmy::HealTimerStart() {
  if (healTimer_.IsRunning() || !main_.Module<cHero>().GetHeroParams()["is_hpup"].Truthy()) return;
  // The timer takes milliseconds and UnitHealTimer subtracts HEAL_PERIOD in seconds, so both have
  // to use the same constant.
  healTimer_.Start(HEAL_PERIOD * 1000, Weak([this] { UnitHealTimer(); }));
}

// `d` counts the wounded with a fraction for the one being healed. At 10 seconds a unit, a tick
// takes off 0.1: 1.9 becomes 1.8, and the bar is 29 * (2 - 1.8) = 5.8 wide.
void cHeroArmy::UnitHealTimer() {
  const cHero& hero = main_.Module<cHero>();
  const double factor = std::max(0.01, hero.GetHeroParams()["c_healtime"].Number(1));
  bool isHealing = false;
  for (int slot = 1; slot <= MAX_UNITS_SLOT; ++slot) {
    const Value stack = hero.GetUnitBySlotNumber(slot);
    const double wounded = stack["d"].Number();
    // Written as a negation, the test skips NaN as well as zero and negative numbers.
    if (!(wounded > 0)) continue;
    const double secondsPerUnit = factor * main_.GetData()->Unit(stack["tid"])["@HEAL"].Number();
    // A healing time of zero heals the whole stack at once instead of dividing by zero.
    const double left = secondsPerUnit > 0 ? std::max(0.0, wounded - HEAL_PERIOD / secondsPerUnit) : 0;
    stack.Set("d", left);
    isHealing = isHealing || left > 0;

    const auto icon = slots_.at(slot).icon.Lock();
    // The record has been updated by now, so the countdown goes on even while no icon is shown.
    if (!icon) continue;
    if (wounded != std::floor(wounded)) icon->ShowHealBar(cHeroArmyUnit::FULL_BAR * (std::ceil(left) - left));
    // Refresh comes after ShowHealBar, because it hides the bar again when the last wounded unit
    // has recovered.
    icon->Refresh();
  }
  if (!isHealing) HealTimerStop();
  // Sent once per tick after all the stacks are updated, so listeners don't see a half-finished
  // pass.
  main_.Module<cHero>().healthChanged();
}
