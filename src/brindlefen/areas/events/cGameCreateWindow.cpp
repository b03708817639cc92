/*
 * Builds a form with a stake, a stake type and a number of participants, and turns it into a
 * GameCreate command. The constructor stacks the rows downwards, each placed from the bottom of
 * the one above. OK leads to Confirm, which reads the fields and asks again in a dialog; the
 * command goes out through the games manager on that dialog's OK.
 */
#include "brindlefen/areas/events/cGameCreateWindow.h"

#include "brindlefen/areas/events/EventRules.h"
#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cGamesManager.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cDialog.h"

namespace {

constexpr double MARGIN = 5;

}  // namespace

cGameCreateWindow::cGameCreateWindow(cMain& main, cGamesManager& games, const Value& gameType)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true}}),
      games_(games),
      gameType_(gameType) {
  constexpr double WIDTH = 360, FIELD_X = 170;
  const auto body = New<cControlBase>(main, {.width = WIDTH});
  double y =
      ui::Centered(*body, cTextF::TEXT_TYPE_TITLE, NameOf("game", gameType) + ": " + _(this, "Новая игра"), 0, WIDTH)
          ->Bottom() +
      MARGIN;
  ui::Label(*body, _(this, "Ставка") + ":", {0, y});
  bet_ = ui::Input(*body, {FIELD_X, y, 100, 22});
  y = bet_->Bottom() + MARGIN;
  ui::Label(*body, _(this, "Тип ставки") + ":", {0, y});
  betType_ = events::BetTypeChoice(*body, cGamesManager::BET_TYPE_GOLD, {}, {});
  betType_->MoveTo(FIELD_X, y);
  y = betType_->Bottom() + MARGIN;
  ui::Label(*body, _(this, "Количество участников") + ":", {0, y});
  heroes_ = ui::Input(*body, {FIELD_X, y, 100, 22});
  y = heroes_->Bottom() + 2 * MARGIN;
  const auto ok = ui::OkCancelRow(*body, {WIDTH / 2, y}, Weak([this] { Confirm(); }), Weak([this] { Destroy(); }));
  // The body gets its height once the last row is placed, and the window is sized from it: a body
  // 360 wide gives a window 400 wide.
  body->SetHeight(ok->Bottom() + MARGIN);
  SetWidth(WIDTH + 40);
  SetHeight(body->Height() + 40);
  SetContents(body);
}

void cGameCreateWindow::Confirm() {
  // With either field empty nothing happens and the form stays open.
  if (bet_->Text().isEmpty() || heroes_->Text().isEmpty()) return;
  // A text that yields no integer becomes null, not zero.
  const auto number = [](const QString& text) {
    const auto parsed = events::LeadingInteger(text);
    return parsed ? Value(*parsed) : Value(nullptr);
  };
  // Read once and captured by value, so the command carries the same values that the question
  // shows.
  const Value bet = number(bet_->Text()), heroes = number(heroes_->Text()), betType = betType_->GetValue();
  const Markup text = _(this, "Создать новую игру") + ":<br>" + NameOf("game", gameType_) + "<br><br>" +
                      _(this, "Участников: %0", {markup::Plain(heroes)}) + "<br>" + _(this, "Ставка") + ": " +
                      cGamesManager::BetText(betType, bet);
  cDialog::ShowDialog(main_,
                      {.text = text,
                       .width = 400,
                       .height = 180,
                       .isModal = true,
                       .OnOk = Weak([this, bet, heroes, betType] {
                         games_.CommandGameCreate(
                             {{"id", gameType_}, {"data", {{"bet", bet}, {"bet_type", betType}, {"heroes", heroes}}}});
                       })});
}
