// The Battles tab of the Tactics hero window and the queue panel at the window's foot.
#include <map>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/areas/tactics/cTactics.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// The last day's panel is placed at 270 in the tab, so its height of 210 ends exactly at the tab's
// 480.
constexpr double TAB_WIDTH = 740, TAB_HEIGHT = 480, PANEL_WIDTH = 725, PANEL_HEIGHT = 210;
constexpr double VIEW_WIDTH = 715, VIEW_HEIGHT = 140;
constexpr double LINE_UP_WIDTH = 490, LINE_HEIGHT = 30, PIECE_GAP = 2;
// Shared by the titles and the rows, which are separate grids and line up only while they use the
// same widths. The sum is 715, the width of the view that clips the rows, so a wider column has to
// be paid for by another or by VIEW_WIDTH.
const std::vector<Real> COLUMNS = {35, 50, 60, 45, 35, LINE_UP_WIDTH};

// The value is what the command for joining sends as "t"; the label is translated when the boxes
// are made.
struct Mode {
  int value;
  const char* label;
};
// MakeStatusPanel finds the boxes by their place here: the first and second form the top line and
// the last one goes beneath. The values 0 and 2 also pick the counts of waiting heroes there.
constexpr Mode MODES[] = {{0, "Дуэль"}, {2, "Все против всех"}, {3, "Тренировка"}};

// A missing status is read as -1 and so falls to white, like any value other than 5 and 6.
Color StatusColor(const Value& status) {
  switch (status.Int(-1)) {
    case 5:
      return 0xFFE794;
    case 6:
      return 0xAAAAAA;
    default:
      return 0xFFFFFF;
  }
}

}  // namespace

// Refreshes the tab from a record that holds two lists: the page of the history under "b", and the
// last day's battles directly under "l". The controls are kept between calls while they are on the
// stage and the total is unchanged, so that turning a page does not rebuild the tab.
void cTacticHero::UpdateTacticBattleList(const Value& params) {
  // Cleared before the check of the window, so the flag goes down even when nothing is shown.
  dataIsChanged_ = false;
  if (!IsHeroWindowShown()) return;
  const Value page = params["b"];
  // The list is told the total when it is made, so a changed total, say from 12 to 13, needs a new
  // list. The blank panel takes the old one off the tab, and clearing the reference makes the next
  // condition build anew.
  if (battleList_ && battleList_->IsOnStage() && battleList_->GetBattlesCount() != page["c"].Number()) {
    heroTab_->SetTabContent(TAB_ID_BATTLES, New<cControlBase>(main_));
    battleList_ = {};
  }
  if (!battleList_ || !battleList_->IsOnStage()) {
    const auto tab = New<cControlBase>(main_, {.width = TAB_WIDTH, .height = TAB_HEIGHT});
    const auto title = ui::Centered(*tab, cTextF::TEXT_TYPE_TITLE, _(this, "История битв"), 0, TAB_WIDTH);
    const Value id = params["id"];
    // 10 pixels more than the 230 asked for, so that a page of five battles stands whole above the last day's panel.
    const auto list = New<cBattleList>(
        main_,
        {.height = 240,
         .totalElements = page["c"].Number(),
         .month = page["m"].Int(),
         .year = page["y"].Int(),
         .pageElementCount = page["cp"].Number(),
         .gridWidth = 620,
         .pagerOnClickFunc = Weak([this, id](int number) {
           // The list may have gone by the time of the click. The month and the year are read from
           // it then and not when the pager is made, so they are the ones chosen at that moment.
           if (!battleList_) return;
           main_.Module<cTactics>().CommandGetTacticBattles(
               {{"id", id}, {"month", battleList_->GetMonth()}, {"year", battleList_->GetYear()}, {"p", number}});
         })});
    tab->AddChild(list, Round((TAB_WIDTH - list->Width()) / 2), Round(title->Bottom() + 5));
    battleList_ = list;
    tab->AddChild(CreateActiveGamesSprite(), Round((TAB_WIDTH - PANEL_WIDTH) / 2), 270);
    heroTab_->SetTabContent(TAB_ID_BATTLES, tab);
  }
  // Read back from the list, which may have just been made from the record's month and year.
  battleMonth_ = battleList_->GetMonth();
  battleYear_ = battleList_->GetYear();
  // The record counts pages from 0 and the pager from 1, so page 0 marks button 1.
  battleList_->GetPager()->UpdatePagerButtons(page["p"].Int() + 1);
  // The list looks for its rows under "b" and "l", so the page's rows are wrapped again in that
  // shape.
  battleList_->UpdateGamesList({{"b", {{"l", page["l"]}}}});
  if (activeGamesList_) UpdateGamesListActive(params);
}

// Makes the last day's table as two grids, one with the titles and one with the rows inside a view
// of its own, so that the titles stay in place while the rows scroll.
Ref<cControlBase> cTacticHero::CreateActiveGamesSprite() {
  const auto panel = New<cControlBase>(main_, {.width = PANEL_WIDTH, .height = PANEL_HEIGHT});
  const auto title = ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Битвы за последние сутки"), 5, PANEL_WIDTH);
  // The first title is empty because that column holds the buttons for viewing.
  MarkupList titles{""};
  for (const char* text : {"Начало", "Тип", "Время", "Ход", "Состав"}) titles << _(this, text);
  const auto header = panel->Add<cGrid>({.box = {.x = 10, .y = Round(title->Bottom() + 5)},
                                         .titles = titles,
                                         .cell = {.height = 30},
                                         .columnsWidth = COLUMNS,
                                         .style = 0,
                                         .columnDisabledArray = {0, 1, 1, 1, 1, 0}});
  header->ShowGrid();
  const auto view = panel->Add<cControlBase>({.x = 10, .y = Round(header->Bottom() + 5)});
  const auto rows = view->Add<cGrid>(
      {.cell = {.height = 30}, .columnsWidth = COLUMNS, .style = 0, .columnDisabledArray = {0, 1, 1, 1, 1, 0}});
  rows->ShowGrid();
  // These three have to be set before ScrollActiveGames, which finds the panel and the view
  // through them.
  activeGamesSprite_ = panel;
  activeGamesList_ = rows;
  activeGamesView_ = view;
  ScrollActiveGames();
  return panel;
}

void cTacticHero::UpdateGamesListActive(const Value& params) {
  const Value battles = params["l"];
  if (battles.Size() > 0) {
    // The fields take no mouse events, so that the text does not get in the way of the pointer.
    const auto cell = [](const Markup& text) {
      const auto field = ui::CellText("<FONT SIZE='9'>" + text + "</FONT>");
      field->SetMouseEnabled(false);
      return field;
    };
    // The cells follow the order of the titles: "turn" stands under the time and "ct" under the
    // turn. Their limits differ: a "turn" of 0 is shown as "-", while a "ct" of 0 is shown as 0
    // and just a negative one as "-".
    activeGamesList_->SetLazyContent(battles, Weak([this, cell](const Value& battle, int) -> cGrid::Row {
                                       const double turn = battle["turn"].Number(), move = battle["ct"].Number();
                                       return {CreateViewButton(battle["id"]),
                                               cell(Markup::Escaped(cTimer::GetClockTime(battle["start"].Number()))),
                                               cell(_(this, "Тактика")),
                                               cell(turn <= 0 ? Markup("-") : markup::Plain(battle["turn"])),
                                               cell(move < 0 ? Markup("-") : markup::Plain(battle["ct"])),
                                               CreateJoinGameSprite(battle)};
                                     }),
                                     {.view = activeGamesView_.Lock()});
  }
  ScrollActiveGames();
}

// The view is scrolled, not the grid inside it, so that the bar stands beside the view.
void cTacticHero::ScrollActiveGames() {
  // Without this, another bar would be added beside the view at each update.
  if (activeGamesListScroller_) activeGamesListScroller_->Destroy();
  const Ref<cControlBase> view = activeGamesView_.Lock();
  view->ClipTo(VIEW_WIDTH, VIEW_HEIGHT);
  activeGamesListScroller_ = ui::Scroll(*activeGamesSprite_.Lock(), view, VIEW_HEIGHT);
}

Ref<DisplayObject> cTacticHero::CreateViewButton(const Value& id) {
  const auto button = New<cButton>(main_, {.box = {.width = 16, .height = 16},
                                           .skin = "gui/buttons/battle/view/",
                                           .OnClick = Weak([this, id](Event&) { CreatViewDialogWindow(id); })});
  ui::Tooltip(main_, *button, {.text = _(this, "Смотреть битву") + " #" + markup::Plain(id)});
  return button;
}

// Asks whether to watch from the first turn. The three buttons share one function: yes passes
// true, no passes false, and cancel passes no value, which closes the window without opening the
// battle.
void cTacticHero::CreatViewDialogWindow(const Value& id) {
  const double indent = 5, width = 250, height = 50;
  const auto contents = New<cControlBase>(main_, {.width = width, .height = height});
  const auto window = New<cWindow>(main_, {.caption = _(this, "Смотреть с первого хода?"),
                                           .contents = contents,
                                           .flags = cWindow::FLAG_NEED_CENTER,
                                           .box = {.width = width + 2 * indent + 20,
                                                   .height = height + 2 * indent + 40,
                                                   .shadow = true,
                                                   .isModal = true,
                                                   .isDraggable = true}});
  // The buttons inside the window keep the function that closes it, so a strong reference there
  // would have the window keep itself alive.
  const WeakRef<cWindow> held = window;
  // Each button is 80 wide and centred in a third of the 250, about 83; a height of 50 puts them
  // at 50 - 24 - 5 = 21.
  const double column = width / 3, y = height - 24 - indent;
  const auto view = [this, held, id](std::optional<bool> fromStart) {
    if (held) held->Destroy();
    if (fromStart) cUtils::ViewBattle(main_, id.Text(), *fromStart);
  };
  ui::TextButton(*contents, _(this, "Да"), 80, Weak([view](Event&) { view(true); }), {(column - 80) / 2, y});
  ui::TextButton(*contents, _(this, "Нет"), 80, Weak([view](Event&) { view(false); }), {column + (column - 80) / 2, y});
  ui::TextButton(*contents, _(this, "Отмена"), 80, Weak([view](Event&) { view(std::nullopt); }),
                 {2 * column + (column - 80) / 2, y});
  ui::ShowCentered(main_, window);
}

// Lays out the fighters of a battle by side on one line. With A and B on side 0 and C on side 1
// the pieces are A, a comma, B, "vs" and C.
Ref<cControlBase> cTacticHero::CreateJoinGameSprite(const Value& row) {
  const auto lineUp = New<cControlBase>(main_, {.height = LINE_HEIGHT});
  // Only the sides that have someone, in order: the empty ones show nothing, however many the row counts.
  const int sides = std::max(row["sides"].Int(), 0);
  // A map keeps the sides in ascending order, whatever the order of the participants, and holds no
  // entry for a side without any.
  std::map<int, std::vector<Value>> groups;
  for (const Value& participant : row["params"]) {
    // A missing side is read as -1 and skipped, as is a number outside the row's count: with two
    // sides, 0 and 1 are kept and 2 is not.
    const int side = participant["side"].Int(-1);
    if (side >= 0 && side < sides) groups[side].push_back(participant);
  }
  const auto word = [](const Markup& text, Color color = 0xFFFFFF) -> ui::LinePiece {
    return {New<cTextF>(cTextF::Options{.type = cTextF::TEXT_TYPE_MINI, .text = text, .color = color})};
  };
  std::vector<ui::LinePiece> pieces;
  for (const auto& [side, members] : groups) {
    // "vs" stands before every side after the first that has someone, after an empty first side too.
    if (side > 0) pieces.push_back(word("vs", cTextF::GOLD));
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (i > 0) pieces.push_back(word(","));
      pieces.push_back(CreateHeroSprite(members[i]));
    }
  }
  // However many fight and however long their names, every one stands in the column's one line: the longest names
  // are shortened where they do not fit.
  ui::FitLine(*lineUp, pieces, LINE_UP_WIDTH, PIECE_GAP);
  return lineUp;
}

// Makes one fighter's piece of the line. An id other than 0 is a hero, with the race's picture,
// their own name and the level in square brackets; 0 is a unit, named by its "thid", with the
// level in round ones.
ui::LinePiece cTacticHero::CreateHeroSprite(const Value& participant) {
  const auto sprite = New<cControlBase>(main_, {.height = LINE_HEIGHT});
  const int id = participant["id"].Int();
  double x = 0;
  Markup name, level;
  if (id != 0) {
    const auto race = ui::Image(*sprite, ServerFile("gui/races/small/", participant["rid"].Text(), ".png"));
    ui::CenterY(*race, LINE_HEIGHT);
    x = race->Right() + 2;
    name = EscapeHtml(participant["name"].Text());
    level = " [ " + markup::Plain(participant["level"]) + " ]";
  } else {
    name = NameOf("unit", participant["thid"]);
    level = " ( " + markup::Plain(participant["level"]) + " )";
  }
  const Color color = StatusColor(participant["status"]);
  const auto label = sprite->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                          .text = markup::Colored(color, name + level),
                                          .x = x,
                                          .align = Align::Left,
                                          .wordWrap = false,
                                          .mouseEnabled = false});
  ui::CenterY(*label, LINE_HEIGHT);
  // A click asks for the hero's data, which a unit does not have.
  if (id > 0) {
    ui::HandCursor(main_, *sprite);
    // The command takes the hero's name under "id", not the number.
    sprite->On(Event::CLICK, Weak([this, name = participant["name"]](Event&) {
                 main_.Module<cHeroData>().CommandGetData({{"id", name}});
               }));
  }
  // A line is added just for what the participant's record holds, so the list can stay empty.
  MarkupList lines;
  if (participant["rating"].Exists())
    lines << _(this, "Рейтинг Brindlefen Tactics") + ": " + markup::Signed(participant["rating"]);
  if (participant["exp"].Exists()) lines << _(this, "Опыт") + ": " + Markup::Escaped(Grouped(participant["exp"]));
  if (participant["drop"].Exists()) {
    lines << _(this, "Дроп") + ":";
    for (const Value& item : participant["drop"])
      lines << NameOf("item", item["id"]) + " x" + Markup::Escaped(Grouped(item["c"]));
  }
  // A name that the line shortened is told whole above the rest.
  const QString whole = label->Text();
  // The level is measured as shown text, since its markup may be longer. "Rook [ 12 ]" has 11
  // characters and the level 7 of them, spaces included, which leaves "Rook" as the part that may
  // be cut.
  const qsizetype levelLength = New<cTextF>(cTextF::Options{.text = level})->Text().size();
  // The text is chosen when the tooltip is asked for, because the line is fitted after this piece
  // is made. If the label no longer reads as it did here, the full name and level come first,
  // followed by the other lines if there are some.
  ui::Tooltip(main_, *sprite, Unowned([label = label.Get(), whole, named = name + level, text = Joined(lines, "<br>")] {
                if (label->Text() == whole) return text;
                return text.isEmpty() ? named : named + "<br>" + text;
              }),
              {.align = Align::Left});
  // Only the name is shortened; the level is put back after it in the same colour, so it stays
  // readable however little of the name is left.
  return {sprite, ui::ShortensName(
                      *sprite, *label, whole.left(whole.size() - levelLength),
                      Unowned([color, level](const Markup& shown) { return markup::Colored(color, shown + level); }))};
}

// Replaces the queue panel and restarts its timers. Both are removed before the check of the
// window, so that they also stop when it is closed and do not pile up from one call to the next.
void cTacticHero::UpdateHeroStatusInfo(const Value& params) {
  cTimer::removeFunction(statusPoll_);
  cTimer::removeFunction(statusCountdown_);
  if (!IsHeroWindowShown()) return;
  if (statusContainer_) statusContainer_->Destroy();
  // Starts the new countdown as well, so the old one has to be removed before this.
  const auto panel = MakeStatusPanel(params);
  statusContainer_ = panel;
  heroWindow_->AddChild(panel, 30, 665);
  statusPoll_ =
      cTimer::addFunction({.interval = 30, .func = Weak([this] { main_.Module<cTactics>().PollTacticStatus(); })});
}

// Builds the panel by the status "s": 0 offers to join the queue, 3 offers to refresh, and any
// other or missing one leaves just the boxes for the mode.
Ref<cControlBase> cTacticHero::MakeStatusPanel(const Value& params) {
  const double width = 730;
  const auto panel = New<cControlBase>(main_, {.width = width, .height = 80});
  QStringList labels;
  std::vector<Value> values;
  for (const Mode& mode : MODES) {
    labels << _(this, mode.label);
    values.push_back(mode.value);
  }
  const auto group = panel->Add<cCheckBoxGroup>(
      {.box = {.width = 170}, .labels = labels, .values = values, .checked = 0, .indent = 2});
  group->ShowGroup();
  // Training stands on a line of its own, under the first box.
  if (const auto training = group->GetCheckboxByLabel(labels.back())) {
    const auto first = group->GetCheckboxByLabel(labels.front());
    training->MoveTo(first->X(), first->Y() + first->Height() + 4);
    const auto second = group->GetCheckboxByLabel(labels[1]);
    // Training has moved down, so the group is cut to the second box's right edge and the bottom
    // of training.
    group->ClipTo(second->Right() + 2, training->Bottom() + 2);
  }

  const int status = params["s"].Int(-1);
  Ref<cControlBase> button;
  if (status == 0) {
    // Out of the queue, so the mode remembered from the last time no longer counts.
    checkedTactic_.clear();
    button = MakeCasualButton({.text = _(this, "В бой!"), .OnOk = Weak([this, group = group.Get()] {
                                                            main_.TrackPageGoogle("tactics/hero/tobattle");
                                                            const Value mode = group->GetValue();
                                                            // The mode is read at the click, so it is the box
                                                            // ticked then. It is remembered afterwards because
                                                            // the panel for status 3 is a new one.
                                                            main_.Module<cTactics>().CommandAddTactic({{"t", mode}});
                                                            checkedTactic_ = mode.Text();
                                                          })});
  } else if (status == 3) {
    button = MakeCasualButton(
        {.text = _(this, "Обновить..."), .OnOk = Weak([this] { main_.Module<cTactics>().CommandGetTacticStatus(); })});
    // A new group starts with its first box ticked, so the mode that was joined is ticked again
    // here.
    group->SetValue(checkedTactic_);
  }
  // Without a button there is nothing to place the texts beside, so the counts and the countdown
  // are left out.
  if (!button) return panel;
  panel->AddChild(button, 270, Round((80 - button->Height()) / 2));

  // A mode that the record does not mention keeps 0. Training is not counted, so an entry for 3 is
  // passed over.
  double duel = 0, all = 0;
  for (const Value& entry : params["c"]) {
    if (entry["t"] == 0) duel = entry["c"].Number();
    if (entry["t"] == 2) all = entry["c"].Number();
  }
  const auto waiting =
      panel->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                          .text = _(this, "Ожидающих героев") + ":<br>" + _(this, "Дуэль") + ": " +
                                  Markup::Escaped(cUtils::GetSeparatedText(duel)) + "<br>" +
                                  _(this, "Все против всех") + ": " + Markup::Escaped(cUtils::GetSeparatedText(all)),
                          .align = Align::Center,
                          .wordWrap = false});
  waiting->MoveTo(button->Right() + 30, Round((80 - waiting->Height()) / 2));
  const auto time = panel->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .align = Align::Center, .wordWrap = false});
  const Markup head = _(this, "До начала боёв") + ":<br>";
  // Setting the text replaces the whole field, so the heading is written again with each new time.
  const auto write = [time = time.Get(), head](double left) {
    time->SetHtml(head + "<FONT COLOR='#FFE794' SIZE='+4'>" + Markup::Escaped(cTimer::GetTime(left)) + "</FONT>");
  };
  // Written before the field is placed, because its height decides where it is centred. A negative
  // time is shown as 0.
  write(std::max(params["t"].Number(), 0.0));
  time->MoveTo(waiting->Right() + 40, Round((80 - time->Height()) / 2));
  // Held by a shared pointer so that the count lasts from one tick to the next.
  const auto left = std::make_shared<double>(std::max(params["t"].Number(), 0.0));
  // Bound to the field, so that it does not outlive the panel. Starting from 2, it writes 1 and
  // then 0 and removes itself on that second tick; starting from 0, it removes itself on the first
  // without writing.
  statusCountdown_ = cTimer::addFunction({.func = time->Weak([this, left, write] {
    if (*left > 0) {
      *left -= 1;
      write(*left);
    }
    if (*left <= 0) cTimer::removeFunction(statusCountdown_);
  })});
  return panel;
}
