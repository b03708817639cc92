/*
 * Builds the editor of a clan object's guard and turns clicks into commands to the server. The
 * constructor lays out the slots, the three buttons and the packed units; from then on ClickSlot
 * decides what is chosen, and the buttons act on that choice. The slots' contents are read from
 * the reply once and are not changed by a move, a removal or an addition. `chosen_` and the loops
 * count slots from 0, while `addTarget_` and the commands count from 1. Where a count is needed,
 * ShowUnitSeparatorWindow asks for it and its callback sends the command.
 */
#include "brindlefen/areas/clan/cGuardEditor.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"

namespace {

// A slot takes SLOT_WIDTH + GAP = 62, so the seven of them span 434 of the 500 and leave room on
// the right for the split button.
constexpr double WIDTH = 500, SLOT_WIDTH = 58, SLOT_HEIGHT = 64, CELL = 44, GAP = 4;
constexpr int PLAIN = 11, HIGHLIGHTED = 5;

}  // namespace

namespace clan {

// Asks for a count from 1 to `largest`. Esc closes it without an answer.
void ShowUnitSeparatorWindow(cClan& clan, const Markup& title, double height, const Value& unitType, double largest,
                             Callback<double> onOk, Callback<> onCancel) {
  // The file's GAP is hidden further down by a local one of 6, which holds for this window only.
  constexpr double DIALOG_WIDTH = 260;
  cMain& main = clan.GetMain();
  // The contents are 30 lower than `height` and the window 20 higher: a height of 150 gives
  // contents of 120 in a window of 170.
  const auto contents = New<cControlBase>(main, {.width = DIALOG_WIDTH, .height = height - 30});
  double y = ui::Centered(*contents, cTextF::TEXT_TYPE_MINI, title, 0, DIALOG_WIDTH)->Bottom();
  // Move passes a unit type, whose name gets a line of its own; the removing and adding callers
  // pass none, as their titles already name the subject.
  if (unitType.Exists()) {
    y = ui::Centered(*contents, cTextF::TEXT_TYPE_MINI, NameOf("unit", unitType), y, DIALOG_WIDTH)->Bottom();
  }
  const auto stepper = contents->Add<cNumericStepper>(
      {.box = {.y = y + 8, .width = 80}, .minValue = 1, .maxValue = largest, .value = 1});
  const auto max =
      ui::MaxButton(*contents, contents->Weak([stepper = stepper.Get(), largest] { stepper->SetValue(largest); }));
  // The stepper and its max button stand side by side in the middle, the button clear of the stepper's arrows.
  constexpr double GAP = 6;
  // The pair is centred as one block and rounded to a whole pixel. With a stepper of 80 and a
  // button of 40 the stepper starts at (260 - 80 - 6 - 40) / 2 = 67.
  stepper->SetX(std::round((DIALOG_WIDTH - stepper->Width() - GAP - max->Width()) / 2));
  ui::PlaceRightOf(*max, *stepper, GAP);
  const auto window = New<cWindow>(
      main,
      {.contents = contents,
       .box = {
           .width = DIALOG_WIDTH + 30, .height = height + 20, .shadow = true, .isModal = true, .OnEscClose = [] {}}});
  contents->MoveTo(15, 15);
  // The closures keep only a weak reference, so the buttons inside the window do not hold it
  // alive, and closing one already gone does nothing.
  const WeakRef<cWindow> weak = window;
  const auto close = [weak] {
    if (const auto shown = weak.Lock()) shown->Destroy();
  };
  ui::OkCancelRow(*contents, {DIALOG_WIDTH / 2, y + 45}, contents->Weak([stepper = stepper.Get(), close, onOk] {
    // The count is read before the window closes, because `stepper` is a bare pointer to a control
    // inside it. `onOk` runs last, when the window is already closed.
    const double count = stepper->GetValue();
    close();
    onOk(count);
  }),
                  contents->Weak([close, onCancel] {
                    close();
                    if (onCancel) onCancel();
                  }));
  ui::ShowCentered(main, window);
}

}  // namespace clan

// `y` runs down the panel, each block starting where the one before ended. The height is not given
// here: MakePackedUnits sets it once the last block is placed.
cGuardEditor::cGuardEditor(cMain& main, cClan& clan, const Value& params)
    : cControlBase(main, {.width = WIDTH}), clan_(clan), object_(params["o"]) {
  double y = ui::Centered(*this, cTextF::TEXT_TYPE_MINI,
                          _(this,
                            "Здесь можно изменить состав, количество и расположение войск в охране "
                            "объекта.<br>Для усиления охраны воспользуйтесь доступными упакованными "
                            "юнитами.<br>Убранные из охраны войска пропадают."),
                          0, WIDTH)
                 ->Bottom() +
             8;
  y = ui::Centered(*this, cTextF::TEXT_TYPE_SIMPLE, markup::Gold(_(this, "Охрана объекта")), y, WIDTH)->Bottom() + 4;
  MakeSlots(object_["army"], y);
  y += SLOT_HEIGHT + 8;
  remove_ = ui::SkinButton(*this, "gui/buttons/min/*.gif", Weak([this] { RemoveStack(); }), {WIDTH / 2 - 58, y},
                           _(this, "Удалить из охраны объекта"));
  add_ = ui::SkinButton(*this, "gui/buttons/max/*.gif", Weak([this] { AddPacked(); }), {WIDTH / 2 + 4, y},
                        _(this, "Использовать для охраны объекта"));
  // `y` is already below the slots, so SLOT_HEIGHT is taken off again to set the button beside the
  // seventh slot, at x = 7 * 62 + 6 = 440.
  splitButton_ = ui::SkinButton(*this, "gui/buttons/split/", Weak([this] { ToggleSplit(); }),
                                {7 * (SLOT_WIDTH + GAP) + 6, y - SLOT_HEIGHT + 6}, _(this, "Разделить отряд"));
  // Nothing is chosen yet, so no button has a stack or a target to act on; ClickSlot enables them.
  for (const auto& button : {remove_, add_, splitButton_}) button->SetEnabled(false);
  y += 32;
  y = ui::Centered(*this, cTextF::TEXT_TYPE_SIMPLE, markup::Gold(_(this, "Доступные для охраны войска")), y, WIDTH)
          ->Bottom() +
      4;
  MakePackedUnits(params["i"], y);
}

// All seven cells are made first, so that empty slots can be clicked as well; the stacks are then
// put into their cells.
void cGuardEditor::MakeSlots(const Value& army, double top) {
  for (int index = 0; index < 7; ++index) {
    Slot& slot = slots_.at(index);
    slot.cell = Add<cControlBase>(
        {.x = index * (SLOT_WIDTH + GAP), .y = top, .width = SLOT_WIDTH, .height = SLOT_HEIGHT, .border = PLAIN});
    slot.cell->SetName(QString("guardSlot%1").arg(index + 1));
    slot.cell->On(Event::RELEASE, Weak([this, index](Event& event) { ClickSlot(index, main_.GetKeys(event).shift); }));
  }
  for (const Value& stack : army) {
    const int number = stack["s"].Int();
    // The server numbers slots from 1 to 7. Any other number, or a missing one read as 0, is
    // skipped, which keeps `number - 1` within the array.
    if (number < 1 || number > 7) continue;
    Slot& slot = slots_.at(number - 1);
    // ClickSlot, Move and the commands judge a slot by these two values, not by the icon drawn in
    // it.
    slot.tid = stack["tid"];
    slot.count = stack["c"].Number();
    const auto icon =
        slot.cell->Add<cCommonItem>({.p = {{"tid", stack["tid"]}, {"c", stack["c"]}},
                                     .box = {.width = SLOT_WIDTH, .height = SLOT_HEIGHT},
                                     .showCount = true,
                                     .position = cCommonItem::BOTTOM_RIGHT,
                                     .image = ServerFile("pics/units/ico/", stack["tid"].Text(), ".jpg")});
    const Value unitType = stack["tid"];
    // With Ctrl the stack tells about its unit, and the click is no slot click.
    icon->On(Event::RELEASE, Weak([this, unitType](Event& event) {
               // Without Ctrl the event goes on to the slot's cell, whose handler treats it as a
               // slot click.
               if (!main_.GetKeys(event).ctrl) return;
               event.Stop();
               main_.GetData()->ShowUnitPanel({{"unit", {{"id", unitType}}}});
             }));
  }
}

void cGuardEditor::MakePackedUnits(const Value& packed, double top) {
  // Without packed units the grid is not selectable, and ClickSlot offers no empty slot as a
  // target.
  hasPacked_ = !packed.IsEmpty();
  packedUnits_ = packed;
  const auto showInfo = [this](const Value& unit, Event&) {
    if (unit["tid"].Number() < 0) return;
    main_.GetData()->ShowItemInfo({{"tid", unit["tid"]}});
  };
  packed_ = New<cItemsControll>(main_, {.itemWidth = CELL,
                                        .itemHeight = CELL,
                                        .indent = GAP,
                                        .indentY = GAP,
                                        .inRow = 5,
                                        .selectable = hasPacked_,
                                        .OnClick = Weak([this](const Value& unit, Event&) {
                                          if (unit["tid"].Number() >= 0) ClickPackedUnit();
                                        }),
                                        .ctrlClick = Weak(showInfo)});
  // The cells are made as they scroll into sight, and show no count: the count stays in the list. Empty cells fill
  // the last row, and the grid to three rows.
  const auto units = std::make_shared<const std::vector<Value>>(packed.Items());
  // At least 15 cells, rounded up to whole rows of five just below: 17 units give (17 + 4) / 5 * 5
  // = 20 cells, and 3 units give 15.
  const int count = std::max<int>(std::ssize(*units), 15);
  packed_->SetLazyItems(
      {.count = (count + 4) / 5 * 5}, Weak([this, units](int index) {
        // Cells past the units carry a `tid` of -1, by which the click and Ctrl-click handlers
        // above pass over them.
        if (index >= std::ssize(*units)) {
          return New<cCommonItem>(main_, {.p = {{"tid", -1}}, .box = {.width = CELL, .height = CELL, .border = PLAIN}});
        }
        const Value& unit = units->at(index);
        // `index` leads AddPacked back to the full record in `packedUnits_`, since the cell itself
        // holds neither the count nor the id.
        return New<cCommonItem>(main_, {.p = {{"tid", unit["tid"]}, {"index", index}},
                                        .box = {.width = CELL, .height = CELL},
                                        .image = ServerFile("pics/items/", unit["tid"].Text(), ".png"),
                                        .imageBorder = PLAIN});
      }));
  // Five cells of 48 make 240, so the grid starts at (500 - 240) / 2 = 130.
  AddChild(packed_, (WIDTH - 5 * (CELL + GAP)) / 2, top);
  ui::Scroll(*this, packed_, 3 * (CELL + GAP));
  SetHeight(top + 3 * (CELL + GAP) + 5);
}

void cGuardEditor::Highlight(int index, bool on) { slots_.at(index).cell->SetBorder(on ? HIGHLIGHTED : PLAIN); }

void cGuardEditor::ClearHighlights() {
  for (int index = 0; index < 7; ++index) Highlight(index, false);
}

// The current item of the packed grid is left alone, so a packed unit stays picked while the slot
// choice is dropped.
void cGuardEditor::Reset() {
  addTarget_ = -1;
  split_ = false;
  chosen_.reset();
  ClearHighlights();
  for (const auto& button : {remove_, add_, splitButton_}) button->SetEnabled(false);
}

// The first click on a stack chooses it, and a second click on it drops the choice. With a stack
// chosen, a click on another slot moves it there, in part with Shift or in split mode. An empty
// slot clicked with nothing chosen matches no branch and goes on to the check for a packed unit at
// the end.
void cGuardEditor::ClickSlot(int index, bool withShift) {
  const Slot& slot = slots_.at(index);
  if (!chosen_ && slot.Holds()) {
    ClearHighlights();
    chosen_ = index;
    Highlight(index, true);
  } else if (chosen_ == index) {
    chosen_.reset();
    Highlight(index, false);
  } else if (chosen_ && !slot.Holds()) {
    Move(index, withShift || split_);
  } else if (chosen_) {
    // Only a stack of the same type can be joined in part; onto another type the whole stack is
    // sent, even with Shift.
    const bool sameType = slot.tid == slots_.at(*chosen_).tid;
    Move(index, sameType && (withShift || split_));
  }
  if (chosen_) {
    addTarget_ = index + 1;
    remove_->SetEnabled(true);
    add_->SetEnabled(true);
    // A single unit cannot be divided.
    splitButton_->SetEnabled(slots_.at(*chosen_).count > 1);
    return;
  }
  split_ = false;
  ClearHighlights();
  splitButton_->SetEnabled(false);
  remove_->SetEnabled(false);
  // An empty slot becomes the target for a packed unit only if one is picked in the grid, so the
  // unit has to be clicked before the slot.
  if (!slot.Holds() && hasPacked_ && packed_->GetCurrentItemData().Exists()) {
    addTarget_ = index + 1;
    Highlight(index, true);
    add_->SetEnabled(true);
  }
}

// A stack must be chosen when this is called. A partial move sends nothing until the count is
// confirmed, and Cancel resets the choice.
void cGuardEditor::Move(int to, bool partly) {
  const Slot& from = slots_.at(*chosen_);
  if (!partly) return SendMove(to, from.count);
  clan::ShowUnitSeparatorWindow(clan_, _(this, "Разделить"), 120, from.tid, from.count,
                                Weak([this, to](double count) { SendMove(to, count); }), Weak([this] { Reset(); }));
}

void cGuardEditor::SendMove(int to, double count) {
  // The choice may have been dropped while the count window was open, as this also runs from its
  // OK.
  if (!chosen_) return;
  // Slots go out counted from 1: a move from index 0 to index 3 is sent as `from` 1 and `to` 4.
  clan_.CommandSetObjectUnitSlot({{"oid", object_["oid"]},
                                  {"tid", slots_.at(*chosen_).tid},
                                  {"from", *chosen_ + 1},
                                  {"to", to + 1},
                                  {"c", count}});
}

void cGuardEditor::ClickPackedUnit() { Reset(); }

// Split mode lights the slots that can take a part of the chosen stack: the empty ones and those
// of its type. Turned off, it leaves only the chosen slot lit.
void cGuardEditor::ToggleSplit() {
  if (!chosen_) return;
  split_ = !split_;
  const Value unitType = slots_.at(*chosen_).tid;
  for (int index = 0; index < 7; ++index) {
    const Slot& slot = slots_.at(index);
    if (!slot.Holds() || slot.tid == unitType) Highlight(index, split_ || index == *chosen_);
  }
}

// `%0` is filled with `what` and `%1` with the object's name, each in gold on a line of its own.
Markup cGuardEditor::CountTitle(const char* text, const Markup& what) const {
  return markup::Colored(0xFFFFFF, _(this, text,
                                     {"<br>" + markup::Colored(markup::GOLD, what) + "<br>",
                                      "<br>" + markup::Colored(markup::GOLD, NameOf("object", object_["tid"]))}));
}

void cGuardEditor::RemoveStack() {
  if (!chosen_) return;
  const Slot& slot = slots_.at(*chosen_);
  // The slot number and the object id are copied now, so the answer concerns the stack the window
  // was opened for, even if the choice changes meanwhile.
  const int number = *chosen_ + 1;
  const Value objectId = object_["oid"];
  clan::ShowUnitSeparatorWindow(clan_, CountTitle("Удалить %0 из охраны объекта: %1", NameOf("unit", slot.tid)), 150,
                                {}, slot.count, Weak([this, number, objectId](double count) {
                                  clan_.CommandFromObjectArmy({{"oid", objectId}, {"c", count}, {"s", number}});
                                }),
                                Weak([this] { Reset(); }));
}

void cGuardEditor::AddPacked() {
  // With no current cell, or an empty one that has no `index`, the lookup falls back to -1 and the
  // check below ends the call.
  const Value unit = packedUnits_[packed_->GetCurrentItemData()["index"].Int(-1)];
  if (!hasPacked_ || !unit.Exists() || unit["tid"].Number() < 0) return;
  const Value objectId = object_["oid"];
  // The target is fixed when the window opens, so later slot clicks do not redirect the units.
  const int target = addTarget_;
  clan::ShowUnitSeparatorWindow(
      clan_, CountTitle("Использовать %0 для охраны: %1", NameOf("item", unit["tid"])), 150, {}, unit["c"].Number(),
      Weak([this, unit, objectId, target](double count) {
        clan_.CommandToObjectArmy({{"oid", objectId}, {"id", unit["id"]}, {"c", count}, {"s", target}});
      }),
      Weak([this] { Reset(); }));
}
