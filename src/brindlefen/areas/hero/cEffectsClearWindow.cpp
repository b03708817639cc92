/*
 * Lists a hero's effects in a scrolling table with a checkbox on each row and asks the hero module
 * to clear the ticked ones. The choices live in the window, not in the checkboxes, because the
 * rows are made lazily and may be made again. OK leads to Answer, which gathers the ticked ids,
 * asks for confirmation and then sends them with the id of the offer.
 */
#include "brindlefen/areas/hero/cEffectsClearWindow.h"

#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

constexpr double WIDTH = 460, TABLE_HEIGHT = 300, ROW_HEIGHT = 50, GAP = 10;
constexpr double DESCRIPTION_WIDTH = 290, TIME_WIDTH = 90, CHOICE_WIDTH = 60;

}  // namespace

cEffectsClearWindow::cEffectsClearWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true}}), offerId_(params["id"]) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE,
                                       _(this, "Эффекты героя %0", {markup::Plain(params["hname"])}), 0, WIDTH);
  // Held through a shared pointer because the row maker reads the effects long after the
  // constructor has returned.
  const auto effects = std::make_shared<const std::vector<Value>>(params["e"].Items());
  // Filled in the order of the effects before any row is made, so that one index serves both
  // lists: row 2 reads effects[2] and choices_[2].
  for (const Value& effect : *effects) choices_.push_back({.id = effect["id"]});
  const auto grid = contents->Add<cGrid>({.box = {.x = 0, .y = title->Bottom() + GAP},
                                          .titles = {_(this, "Описание"), _(this, "Время"), _(this, "Выбрать")},
                                          .cell = {.height = ROW_HEIGHT},
                                          .columnsWidth = {DESCRIPTION_WIDTH, TIME_WIDTH, CHOICE_WIDTH},
                                          .style = 0,
                                          .columnDisabledArray = {1, 1, 0},
                                          .contentAlign = {Align::Left, Align::Center, Align::Center}});
  grid->ShowGrid();
  if (!effects->empty()) {
    // A row that scrolls back into sight shows the choice made on it before.
    grid->SetLazyContent(
        {.count = static_cast<int>(effects->size())}, Weak([this, effects](int index) -> cGrid::Row {
          const Value& effect = effects->at(index);
          const double left = effect["t"].Number();
          const auto box = New<cCheckbox>(main_, {.isChecked = choices_[index].isChosen});
          // The handler belongs to the checkbox and so takes a plain pointer to it; a counted
          // reference would make the checkbox keep itself alive.
          box->On(cCheckbox::CHANGE_VALUE,
                  Weak([this, index, box = box.Get()] { choices_[index].isChosen = box->IsChecked(); }));
          // A time left of zero or less shows the text for an expired effect instead of a time,
          // and its row can still be ticked.
          return {ui::CellText(hero::EffectDescription(effect), DESCRIPTION_WIDTH - 8),
                  ui::CellText(left > 0 ? Markup::Escaped(cTimer::GetTime(left)) : _(this, "срок истек")), box};
        }));
  }
  ui::Scroll(*contents, grid, TABLE_HEIGHT);
  // Measured from the visible height of the table, not from its full content, so the buttons stay
  // in place however many effects there are.
  const double y = grid->Y() + TABLE_HEIGHT + GAP;
  ui::OkCancelRow(*contents, {WIDTH / 2, y}, Weak([this] { Answer(); }), Weak([this] { Destroy(); }));
  const double height = y + ui::BUTTON_HEIGHT;
  contents->ClipTo(WIDTH, height);
  ClipTo(WIDTH + 30, height + 30);
  SetContents(contents);
}

void cEffectsClearWindow::Answer() {
  const Value chosen = Value::List();
  for (const Choice& choice : choices_) {
    if (choice.isChosen) chosen.Push(choice.id);
  }
  // With nothing ticked the player gets a notice and the window stays open, so no empty list
  // reaches the command.
  if (chosen.IsEmpty()) {
    ui::Notice(main_, _(this, "Не выбрано ни одного эффекта"));
    return;
  }
  // The ids are captured as gathered at this point. The window closes only after the confirmation;
  // declining leaves it open with its choices.
  ui::Confirm(main_, _(this, "Удалить выбранные эффекты?"), Weak([this, chosen] {
                main_.Module<cHero>().CommandClearEffects(offerId_, chosen);
                Destroy();
              }));
}
