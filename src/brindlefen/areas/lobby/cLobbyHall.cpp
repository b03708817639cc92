/*
 * Builds the hall in two parts, the list of open games above and the form for a new one below, and
 * turns clicks in either into commands of the lobby module. UpdateGamesList refills the list from
 * the received parameters and decides from them which of the form's two buttons work. Joining,
 * creating and cancelling each pass through a confirmation, and joining a protected game through a
 * password window as well. The form's option groups also serve as the dictionary that turns the
 * values of a listed game into words.
 */
#include "brindlefen/areas/lobby/cLobbyHall.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/LineUp.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace {

// GRID_WIDTH has to match the sum of the list's columns: 40 + 50 + 50 + 180 + 400 = 720.
constexpr double WIDTH = 740, LIST_HEIGHT = 300, ROW_HEIGHT = 50, FORM_TOP = 358, BOX_HEIGHT = 200, GRID_WIDTH = 720;
// The line-up's column, and the margin that its lines keep from the column's edges; a row holds two lines.
constexpr double LINE_UP_WIDTH = 400, LINE_UP_MARGIN = 4;
// The panels hold the grid and its scroll bar beside it, which the tab's edge would cut off, and stand in the middle.
constexpr double PANEL_WIDTH = GRID_WIDTH + Thumb::SIZE, PANEL_X = (WIDTH - PANEL_WIDTH) / 2;
// Where the form's buttons stand in the tab.
constexpr double BUTTONS_X = WIDTH - 10 - 58;
// Ids of the conditions offered in the form's drop-down; their names come from the "tournament"
// texts.
constexpr int CONDITIONS[] = {1, 5, 13};

}  // namespace

// Both parts must exist before the first list arrives, because UpdateGamesList touches the grid as
// well as the form's buttons.
cLobbyHall::cLobbyHall(cMain& main) : cControlBase(main), lobby_(main.Module<cLobby>()) {
  ClipTo(WIDTH, 614);
  CreateChangeGameSprite();
  CreateNewGameSprite();
}

void cLobbyHall::CreateChangeGameSprite() {
  ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Присоединиться к игре"), 0, WIDTH);
  // Kept as a member because UpdateGamesList later adds the scroll bar to this panel, beside the
  // grid.
  listArea_ = Add<cControlBase>({.x = PANEL_X, .y = 25, .width = PANEL_WIDTH, .height = LIST_HEIGHT, .border = 11});
  gamesList_ = listArea_->Add<cGrid>(
      {.titles = {_(this, "Время"), _(this, "Тип"), _(this, "Таймаут"), _(this, "Условия"), _(this, "Состав")},
       .cell = {.height = ROW_HEIGHT},
       .columnsWidth = {40, 50, 50, 180, LINE_UP_WIDTH},
       .style = 0,
       .columnDisabledArray = {1, 1, 1, 1, 0}});
  gamesList_->ShowGrid();
}

// Labels and values are matched by position, so both lists need the same length and order. The
// checked argument is one of the values, not an index.
Ref<cCheckBoxGroup> cLobbyHall::AddGroup(cControlBase& form, const Markup& title, const QStringList& labels,
                                         const std::vector<Value>& values, const Value& checked, double x) {
  const auto group = form.Add<cCheckBoxGroup>({.box = {.x = x, .y = 8, .width = 150},
                                               .location = cCheckBoxGroup::LOCATION_COLUMN,
                                               .groupName = title,
                                               .labels = labels,
                                               .values = values,
                                               .checked = checked});
  group->ShowGroup();
  return group;
}

void cLobbyHall::CreateNewGameSprite() {
  ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Создать заявку"), FORM_TOP - 24, WIDTH);
  const auto form =
      Add<cControlBase>({.x = PANEL_X, .y = FORM_TOP, .width = PANEL_WIDTH, .height = BOX_HEIGHT, .border = 11});
  time_ = AddGroup(*form, _(this, "Таймаут"), {_(this, "30 секунд"), _(this, "1 минута"), _(this, "3 минуты")},
                   {30, 60, 180}, 180, 10);
  std::vector<Value> typeIds;
  QStringList typeLabels;
  // The order here is the order on screen. Each id is also the position of its type in the lobby's
  // table, and is pushed together with its label so that the two lists stay paired.
  for (const int id : {0, 1, 10, 2}) {
    typeIds.push_back(id);
    typeLabels << lobby_.GetBattleTypes()[std::size_t(id)].text;
  }
  type_ = AddGroup(*form, _(this, "Тип игры"), typeLabels, typeIds, 0, 160);
  distr_ = AddGroup(*form, _(this, "Команды"), {_(this, "Случайно"), _(this, "По желанию")}, {0, 1}, 0, 330);

  const double x = 480;
  ui::Title(*form, _(this, "Дополнительно"), {x, 8});
  // The drop-down stands under its label, so that its arrow keeps clear of the create button in every language.
  const auto conditionsLabel = ui::Label(*form, _(this, "Условия"), {x, 30});
  // The entry for no conditions carries the id "0" and stands first; the ids are text here, as in
  // the entries added below.
  ListItems conditions = {{_(this, "Нет условий"), {{"id", "0"}}}};
  for (const int id : CONDITIONS) conditions.push_back({NameOf("tournament", id), {{"id", QString::number(id)}}});
  items_ = form->Add<cList>({.box = {.x = x, .y = conditionsLabel->Bottom(), .width = 110},
                             .items = conditions,
                             .numItems = 4,
                             .textSize = 10});
  items_->SetName("items");

  const double levels = items_->Bottom() + 6;
  ui::Label(*form, _(this, "Уровни героев"), {x, levels});
  // The levels are worked out once, from the hero's level at the time the form is built. They do
  // not follow a later change of level.
  const auto level = lobby::PrefilledLevels(main_.Module<cHero>().GetHeroCommonInfo()["level"].Int());
  const auto from = ui::Label(*form, _(this, "от"), {x, levels + 22});
  // Each input starts 4 after the measured end of its label, and the second label 10 after the
  // first input, so longer translations push the row along instead of overlapping it.
  min_ = ui::Input(*form, {from->Right() + 4, levels + 22, 28, 20}, "min");
  const auto to = ui::Label(*form, _(this, "до"), {min_->Right() + 10, levels + 22});
  max_ = ui::Input(*form, {to->Right() + 4, levels + 22, 28, 20}, "max");
  min_->SetText(QString::number(level.first));
  max_->SetText(QString::number(level.second));

  // Ends where its input begins, whatever the length of the word.
  const auto rightLabel = [&](const Markup& text, double y) {
    const auto label = ui::Label(*form, text, {x, y});
    // The position can be set only once the label has a width. With x at 480 each label ends at
    // 540, 6 before the input at 546; a label 45 wide is moved to 495.
    label->SetX(x + 60 - label->Width());
  };
  const double bet = levels + 50;
  rightLabel(_(this, "Ставка"), bet);
  bet_ = ui::Input(*form, {x + 66, bet, 65, 20}, "bet");
  rightLabel(_(this, "Пароль"), bet + 28);
  password_ = ui::Input(*form, {x + 66, bet + 28, 65, 20}, "password", true);
  // The password is left out on purpose of the digit filter, as it may hold other characters. A
  // field can still be empty, so the level checks in CreateGame remain necessary.
  for (const auto& field : {min_, max_, bet_}) field->SetAllowedCharacters("0-9");
  ui::Tooltip(main_, *bet_, {.text = _(this, "В битвах со ставками нет иных бонусов победителю")});
  ui::Tooltip(main_, *password_, {.text = _(this, "Только для дуэлей")});

  // BUTTONS_X counts from the tab's edge, so the panel's own offset is subtracted to get a
  // position inside the form.
  startButton_ = ui::SkinButton(*form, "gui/buttons/battle/auto/", Weak([this] { CreateGame(); }),
                                {BUTTONS_X - PANEL_X, 40}, _(this, "Создать заявку"));
  cancelButton_ = ui::SkinButton(*form, "gui/buttons/battle/flee/", Weak([this] { AskToRemove(); }),
                                 {BUTTONS_X - PANEL_X, 90}, _(this, "Отменить заявку"));
  // Both buttons stay off until a list tells whether the player may create a game or has one to
  // cancel.
  SetCreateEnabled(false);
  SetCancelEnabled(false);
}

void cLobbyHall::SetCreateEnabled(bool enabled) { startButton_->SetEnabled(enabled); }
void cLobbyHall::SetCancelEnabled(bool enabled) { cancelButton_->SetEnabled(enabled); }

// Puts the buttons back to the state of a player without a game, without waiting for the next
// list.
void cLobbyHall::ActionRemove() {
  SetCancelEnabled(false);
  SetCreateEnabled(true);
}

// Works through the list in a fixed order: reset the cancel button, group the heroes by room, look
// for the own game, then hand the rows to the grid. The create button is only ever switched on
// here, never off.
void cLobbyHall::UpdateGamesList(const Value& params) {
  SetCancelEnabled(false);
  // The former bar goes first, since the new list may be short enough to need none.
  if (scroller_) scroller_->Destroy();
  // The heroes come in one flat list for all games. They are grouped by the text of their room,
  // and the map is shared because the row callback reads it long after this method has ended.
  const auto heroesByRoom = std::make_shared<std::map<QString, std::vector<Value>>>();
  for (const Value& hero : params["h"]) (*heroesByRoom)[hero["room"].Text()].push_back(hero);

  const bool mayJoin = params["s"] == 0;
  // The rows are made as they come into sight: what they tell the rest of the hall is worked out here.
  for (const Value& game : params["l"]) {
    const auto heroes = heroesByRoom->find(game["id"].Text());
    const std::size_t seated = heroes == heroesByRoom->end() ? 0 : heroes->second.size();
    // Cancelling is offered only while the creator sits alone. Once a second hero has taken a seat
    // the count is 2 and the button stays off.
    if (game["creator"] == lobby_.GetOwnHeroId() && seated == 1) SetCancelEnabled(true);
  }
  // Taken once for the whole list, so a row scrolled into view later still counts from the same
  // moment. A game that had 60 seconds left on arrival opens at 40 if its row is made 20 seconds
  // later.
  const std::int64_t arrived = Clock::Elapsed();
  // Looking up a room with operator[] adds an empty entry when no hero sits there, so such a game
  // gets a line-up without heroes.
  gamesList_->SetLazyContent(params["l"], Weak([this, heroesByRoom, mayJoin, arrived](const Value& game) {
                               return MakeGameRow(game, (*heroesByRoom)[game["id"].Text()], mayJoin, arrived);
                             }));
  // Measured after the content is set, because the grid's height depends on the number of rows.
  if (gamesList_->Height() > LIST_HEIGHT) scroller_ = ui::Scroll(*listArea_, gamesList_, LIST_HEIGHT);
  if (mayJoin) SetCreateEnabled(true);
}

// Makes the five cells in the order of the list's headings. It runs when a row comes into view, so
// it must not change the state of the hall; that belongs in UpdateGamesList.
cGrid::Row cLobbyHall::MakeGameRow(const Value& game, const std::vector<Value>& heroes, bool mayJoin,
                                   std::int64_t arrived) {
  const auto time =
      ui::CellText(Markup::Escaped(cTimer::NumberToTime(ui::SecondsLeft(game["start"].Number(), arrived))), 40);
  // The text above gives the cell its first value, and this keeps it running. The formatter
  // captures nothing, so it needs no tie to the hall.
  ui::Countdown(*time, game["start"].Number(), arrived,
                Unowned([](double left) -> Markup { return Markup::Escaped(cTimer::NumberToTime(left)); }));
  const Value type = game["type"];
  // Type 10 is kept white although the PvP test may accept it.
  const auto typeText = ui::CellText(markup::Colored(lobby::IsArenaPvpType(type) && type != 10 ? 0xFF0000 : 0xFFFFFF,
                                                     Markup::Escaped(lobby::ShortLabel(lobby_.GetBattleTypes(), type))),
                                     50);
  const auto conditions = ui::CellText(lobby::GetLevelsText({.min = game["min"],
                                                             .max = game["max"],
                                                             .items = game["items"],
                                                             .bet = game["bet"],
                                                             .isPassword = game["is_password"]}),
                                       170);
  // The click handler passes a deep copy of the game, as the dialog can stay open while newer
  // lists replace the one this row came from. The lines get 400 - 8 = 392 of the column's width.
  const auto lineUp = lobby::CreateJoinGameSprite(
      main_, {.game = game,
              .heroes = heroes,
              .width = LINE_UP_WIDTH - 2 * LINE_UP_MARGIN,
              .lines = 2,
              .mayJoin = mayJoin,
              .ownHeroId = lobby_.GetOwnHeroId(),
              .onJoin = Weak([this, game](int side) { AskToJoin(game.DeepCopy(), side); })});
  return {time, typeText, ui::CellText(markup::Plain(game["turn"]), 50), conditions, lineUp};
}

// Labels are plain text and are escaped here, because the callers join them with markup.
Markup cLobbyHall::LabelOf(const Ref<cCheckBoxGroup>& group, const Value& value) const {
  return Markup::Escaped(group->GetLabel(value));
}

// Checks the levels, shows a summary and sends the game only on OK. The handler reads the fields
// again instead of using the values shown, so the summary holds true as long as the modal dialog
// keeps the form out of reach.
void cLobbyHall::CreateGame() {
  const QString min = min_->Text(), max = max_->Text(), bet = bet_->Text(), password = password_->Text();
  // A range such as 7 to 5 ends in the second notice. Either notice leaves the form as it was
  // typed.
  switch (lobby::CheckLevels(min, max)) {
    case lobby::LevelCheck::OUT_OF_RANGE:
      ui::Notice(main_, _(this, "Уровень героя должен быть в пределах 1 - ") + markup::Plain(lobby::MAX_HERO_LEVEL));
      return;
    case lobby::LevelCheck::MIN_ABOVE_MAX:
      ui::Notice(main_, _(this, "Минимальный уровень не должен превышать максимальный"));
      return;
    case lobby::LevelCheck::ACCEPTED:
      break;
  }
  // The confirmation shows the bet that will be sent, which for one above the highest is none.
  const QString sentBet = lobby::BetToSend(bet);
  const Markup text =
      _(this, "Таймаут") + ": " + LabelOf(time_, time_->GetValue()) + "<br>" + _(this, "Тип игры") + ": " +
      LabelOf(type_, type_->GetValue()) + "<br>" + _(this, "Команды") + ": " + LabelOf(distr_, distr_->GetValue()) +
      "<br>" +
      lobby::GetLevelsText(
          {.min = min, .max = max, .items = items_->GetId(), .bet = sentBet, .typedPassword = password}) +
      "<br><br>" + _(this, "Создать заявку?");
  cDialog::ShowDialog(
      main_,
      {.text = text, .width = 300, .height = 230, .isModal = true, .OnOk = Weak([this] {
                                                                     // Switched off before the command goes out, so that
                                                                     // a second press cannot send another request.
                                                                     // ActionRemove, or a list that allows joining,
                                                                     // switches it on again.
                                                                     SetCreateEnabled(false);
                                                                     const QString sent =
                                                                         lobby::BetToSend(bet_->Text());
                                                                     lobby_.CommandNewGame(
                                                                         {{"time", time_->GetValue()},
                                                                          {"type", type_->GetValue()},
                                                                          {"distr", distr_->GetValue()},
                                                                          {"items", items_->GetId()},
                                                                          {"min", lobby::LevelToSend(min_->Text())},
                                                                          {"max", lobby::LevelToSend(max_->Text())},
                                                                          {"bet", sent},
                                                                          {"password", password_->Text()}});
                                                                     // The password is cleared after every request so
                                                                     // that it does not slip into the next game. A bet
                                                                     // stays for reuse unless it was sent as "0".
                                                                     password_->SetText("");
                                                                     if (sent == "0") bet_->SetText("");
                                                                   })});
}

// The words come from the form's own groups: a game with a turn of 180 shows the label of the
// three-minute option. The side is the one clicked in the line-up and is passed on unchanged
// through both dialogs.
void cLobbyHall::AskToJoin(const Value& game, int side) {
  const Markup text =
      _(this, "Таймаут") + ": " + LabelOf(time_, game["turn"]) + "<br>" + _(this, "Тип игры") + ": " +
      LabelOf(type_, game["type"]) + "<br>" + _(this, "Команды") + ": " + LabelOf(distr_, game["distr"]) + "<br>" +
      lobby::GetLevelsText({.min = game["min"], .max = game["max"], .items = game["items"], .bet = game["bet"]}) +
      "<br><br>" + _(this, "Присоединиться к игре?");
  cDialog::ShowDialog(main_, {.text = text,
                              .height = 230,
                              .isModal = true,
                              .OnOk = Weak([this, game, side] {
                                // A game without a password is joined at once; the other path
                                // sends nothing until the password window is confirmed.
                                if (game["is_password"].Int() == 0) {
                                  return lobby_.CommandJoinGame({{"id", game["id"]}, {"side", side}});
                                }
                                AskForPassword(game, side);
                              })});
}

// The window stands apart from the hall: its handlers are tied to the window itself and use the
// lobby module, not this object.
void cLobbyHall::AskForPassword(const Value& game, int side) {
  const auto contents = New<cControlBase>(main_, {.width = 200, .height = 90});
  ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, _(this, "Введите пароль"), 0, 200);
  const auto field = ui::Input(*contents, {50, 26, 100, 20}, "password", true);
  const auto window = ui::Framed(contents, {20, 20}, {.isModal = true});
  // The handlers hold plain pointers to the field and the window. A counted reference to the
  // window, stored in one of its own buttons, would keep it alive in a cycle.
  ui::OkCancelRow(*contents, {100, 60},
                  window->Weak([&lobby = lobby_, game, side, field = field.Get(), window = window.Get()] {
                    // An empty password is not sent, and the window stays open for another try.
                    if (field->Text().isEmpty()) return;
                    lobby.CommandJoinGame({{"id", game["id"]}, {"password", field->Text()}, {"side", side}});
                    // Comes last because the field read above belongs to the window.
                    window->Destroy();
                  }),
                  window->Weak([window = window.Get()] { window->Destroy(); }));
  ui::ShowCentered(main_, window);
  field->TakeFocus();
}

// The request names the game by the own hero's id. The buttons are left alone here and change when
// ActionRemove or the next list arrives.
void cLobbyHall::AskToRemove() {
  ui::Confirm(main_, _(this, "Отменить заявку?"), Weak([this] {
                lobby_.CommandRemoveGame({{"id", lobby_.GetOwnHeroId()}});
              }));
}
