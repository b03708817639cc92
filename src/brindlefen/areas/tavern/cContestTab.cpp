/*
 * Builds the contest tab: a scrolling description on the left and, on the right, a column whose
 * content depends on the state of the contest. The column is filled from the top down, each part
 * giving the y at which the next one starts, while the set-up buttons are placed from the bottom
 * edge. Two timers, one that counts down and one that polls for news, are kept in cTavern and not
 * in the tab, so building a new tab replaces those of the one before. Buttons and links do their
 * work through commands of cQuest.
 */
#include "brindlefen/areas/tavern/cContestTab.h"

#include "brindlefen/areas/tavern/TavernRules.h"
#include "brindlefen/areas/tavern/TavernWidgets.h"
#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr double WIDTH = cTavern::TAVERN_TAB_WIDTH, HEIGHT = cTavern::TAVERN_TAB_HEIGHT;
constexpr double TEXT_WIDTH = 380, COLUMN = 290, COLUMN_GAP = 30, GAP = 5, STRIP = 20, BUTTON_GAP = 7;
// The width is the sum of the hero list's columns, 30 + 40 + 150 + 50 = 270. The scrollbar stands
// at that x, which leaves it 20 of the 290 in COLUMN.
constexpr Point HERO_VIEW{270, 250};
constexpr double REFRESH_SECONDS = 60;
constexpr int HERO_STATUS_ON_MAP = 1, HERO_STATUS_IN_BATTLE = 4;

// Ties a label to the cQuest command that its button runs; a further button needs only a further
// entry in SETUPS, as long as the row still fits the column.
struct SetupButton {
  const char* label;
  int width;
  void (cQuest::*command)();
};

constexpr SetupButton SETUPS[] = {{"Армия", 54, &cQuest::CommandGetMatchArmy},
                                  {"Навыки", 54, &cQuest::CommandGetMatchSkills},
                                  {"Заклинания", 80, &cQuest::CommandGetMatchSpells},
                                  {"Артефакты", 80, &cQuest::CommandGetMatchItems}};

}  // namespace

cContestTab::cContestTab(cMain& main, const Value& params) : cControlBase(main, {.width = WIDTH, .height = HEIGHT}) {
  ClipTo(WIDTH, HEIGHT);
  cTavern& tavern = main.Module<cTavern>();
  // Drops the countdown of an earlier tab. A new one is set only if AddCountdown runs, so without
  // a contest nothing ticks.
  tavern.ContestTick() = {};
  tavern.ContestRefresh() = cTimer::addFunction(
      {.interval = REFRESH_SECONDS, .func = main.Weak([&main] { main.Module<cQuest>().PollMatchInfo(); })});

  const QString did = params["did"].Text();
  const auto description = Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                        .text = __("dialog::text::" + did),
                                        .width = TEXT_WIDTH,
                                        .align = Align::Left,
                                        .fixedSize = true});
  ui::Scroll(*this, description, HEIGHT)->SetX(TEXT_WIDTH);

  const auto column = Add<cControlBase>({.x = TEXT_WIDTH + COLUMN_GAP, .width = COLUMN, .height = HEIGHT});
  const auto title = ui::CenteredInert(*column, cTextF::TEXT_TYPE_TITLE, __("dialog::name::" + did), 0, COLUMN);
  ui::SkinButton(*column, "gui/buttons/match/menu/", Weak([this] { main_.Module<cQuest>().CommandGetMatchHistory(); }),
                 {COLUMN - 26, 0}, _(this, "Статистика состязаний"));

  const int state = params["state"].Int(cTavern::MATCH_STATE_NOT_FOUND);
  const Value data = params["data"];
  double y = title->Bottom() + GAP;
  // A state outside both branches adds nothing here; the title and the set-up buttons are shown
  // all the same. The second branch takes a range, so it relies on the order of the MATCH_STATE
  // values.
  if (state == cTavern::MATCH_STATE_NOT_FOUND) {
    ui::CenteredInert(*column, cTextF::TEXT_TYPE_SIMPLE, _(this, "Нет состязаний"), y, COLUMN);
  } else if (state >= cTavern::MATCH_STATE_COMMON && state <= cTavern::MATCH_STATE_PLAY) {
    y = ui::Label(*column,
                  _(this, "Начало Состязания: %0", {markup::Plain(cTimer::GetFullTime(data["start"].Number()))}),
                  {0, y})
            ->Bottom();
    y = ui::Label(*column, _(this, "Банк: %0", {markup::Plain(Grouped(data["cash"]))}), {0, y})->Bottom();
    y = AddCountdown(*column, state, data, y);
    if (state == cTavern::MATCH_STATE_BETS) y = AddBetRow(*column, data, y);
    // The list is left out both when the field is absent and when it is null.
    if (data.Has("heroes") && !data["heroes"].IsNull()) AddHeroList(*column, data["heroes"], y + GAP);
  }
  AddSetupButtons(*column);
}

double cContestTab::AddCountdown(cControlBase& column, int state, const Value& data, double y) {
  const auto countdown =
      tavern::MakeContestCountdown(state, data, cUtils::GetClientTime(), cUtils::GetDifferenceServerTime());
  // The label is one of the contest rules' own texts, translated here.
  const Markup label = _(this, Markup::Own(countdown.label));
  // The time is added only while some is left; otherwise the label stands alone.
  const auto line = [label](double seconds) {
    return seconds > 0 ? label + ": " + Markup::Escaped(cTimer::GetTime(seconds)) : label;
  };
  countdown_ = ui::Label(column, line(countdown.seconds), {0, y});
  // The count is shared through a pointer because the lambda is not mutable and copies of it must
  // go on from the same number.
  auto seconds = std::make_shared<double>(countdown.seconds);
  // The callback is bound to the text field, which it holds by reference, and not to the tab.
  // Storing it in ContestTick replaces the timer held there.
  main_.Module<cTavern>().ContestTick() =
      cTimer::addFunction({.func = countdown_->Weak([label, seconds, &field = *countdown_] {
        // Starting from 2, the field shows 1, then 0, and is not written again.
        if (*seconds <= 0) return;
        *seconds -= 1;
        field.SetHtml(label + ": " + Markup::Escaped(cTimer::GetTime(*seconds)));
      })});
  return countdown_->Bottom();
}

double cContestTab::AddBetRow(cControlBase& column, const Value& data, double y) {
  const auto row = column.Add<cControlBase>({.y = y, .width = 300, .height = 30});
  const auto label = ui::Label(*row, _(this, "Сделать ставку:"));
  ui::CenterY(*label, 30);
  const double least = data["bet"].Number();
  // The smallest bet is both the lower bound and the starting value, so with a bet of 50 the
  // stepper opens at 50 and does not go below it. No upper bound is set here.
  const auto stake = row->Add<cNumericStepper>(
      {.box = {.width = 70}, .minValue = least, .maxValue = std::numeric_limits<double>::infinity(), .value = least});
  ui::PlaceRightOf(*stake, *label, 5);
  // The stake is read at the click, so the command gets the value shown then. The stepper is held
  // by a plain pointer, which relies on it staying in this row as long as the tab can be clicked.
  const auto bet =
      row->Add<cButtonBuy>({.OnClick = Weak([this, id = data["id"], stake = stake.Get()] {
                              main_.Module<cQuest>().CommandMatchBet({{"id", id}, {"c", stake->GetValue()}});
                            })});
  bet->SetButtonEnabled();
  ui::PlaceRightOf(*bet, *stake, 5);
  return row->Bottom();
}

void cContestTab::AddHeroList(cControlBase& column, const Value& heroes, double y) {
  const auto grid = New<cGrid>(main_, {.titles = {"", _(this, "Место"), _(this, "Герой"), _(this, "Победы")},
                                       .cell = {.height = 30},
                                       .columnsWidth = {30, 40, 150, 50},
                                       .style = 0,
                                       .columnDisabledArray = {0, 1, 0, 1}});
  grid->ShowGrid();
  // The place is the index in the heroes list plus one, so the list has to come in the order of
  // the standings; nothing is sorted here.
  grid->SetLazyContent(heroes, Weak([this](const Value& hero, int place) -> cGrid::Row {
                         const bool lost = hero["state"].Int() == cQuest::MATCH_HERO_STATE_LOSE;
                         // A hero who has lost gets an empty control, which keeps the first column
                         // filled. The explicit Ref<DisplayObject> gives both arms of the choice
                         // one type.
                         return {lost ? Ref<DisplayObject>(New<cControlBase>(main_)) : MakeHeroStatePic(main_, hero),
                                 ui::CellText(markup::Plain(place + 1)), tavern::ContestHeroLink(main_, hero),
                                 ui::CellText(markup::Plain(hero["wins"]))};
                       }));
  column.AddChild(grid, 0, y);
  ui::Scroll(column, grid, HERO_VIEW.y)->SetX(HERO_VIEW.x);
}

void cContestTab::AddSetupButtons(cControlBase& column) {
  // Counted up from the bottom edge, so the strip and the buttons keep their place however much
  // stands above them.
  const double stripTop = HEIGHT - STRIP - 24 - GAP;
  const auto strip = column.Add<cControlBase>({.y = stripTop, .width = COLUMN, .height = STRIP});
  const auto caption = ui::Label(*strip, _(this, "Параметры героя"));
  ui::Center(*caption, {0, 0, COLUMN, STRIP});
  double x = 0;
  const auto row = column.Add<cControlBase>({.y = strip->Bottom()});
  // Each button starts BUTTON_GAP after the one before. With the widths in SETUPS they start at 0,
  // 61, 122 and 209 and end at 289, just within the 290 of the column.
  for (const SetupButton& setup : SETUPS) {
    const auto button =
        ui::TextButton(*row, _(this, setup.label), setup.width,
                       Weak([this, command = setup.command] { (main_.Module<cQuest>().*command)(); }), {x, 0});
    x = button->Right() + BUTTON_GAP;
  }
  // Done last, since the width of the row comes from the buttons in it.
  ui::CenterX(*row, COLUMN);
}

Ref<DisplayObject> cContestTab::MakeHeroStatePic(cMain& main, const Value& hero) {
  const int status = hero["s"].Int();
  // Any status other than 1 or 4 gives the city picture, including a status that is not known
  // here.
  const QString name = status == HERO_STATUS_ON_MAP ? "map" : status == HERO_STATUS_IN_BATTLE ? "battle" : "city";
  const auto picture =
      New<Bitmap>(main.GetStore()->GetFromCache(cMain::GetImage("gui/hero/status/16/" + name + ".png")), true);
  // Only the battle picture can be clicked: it goes into a control that carries the hand cursor
  // and the handler, and the id of the battle is taken from bid now, not at the click.
  if (status != HERO_STATUS_IN_BATTLE) return picture;
  const auto holder = New<cControlBase>(main);
  holder->AddChild(picture);
  ui::HandCursor(main, *holder);
  holder->On(Event::RELEASE, main.Weak([&main, id = hero["bid"]] { cUtils::ViewBattle(main, id); }));
  return holder;
}
