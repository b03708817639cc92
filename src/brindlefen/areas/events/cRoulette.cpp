/*
 * Draws the roulette tab and takes bets on its fields. MakeTab stores the table of numbers first,
 * then puts together the rules, countdown, bet row, betting field and statistics. A click on a
 * field runs Choose, which leaves the chosen number for Bet; Bet asks for confirmation and hands
 * the request to cTote. The parts are held by weak references, so they are checked before use. The
 * countdown belongs to this object, not to the strip it updates, and has to be stopped separately.
 */
#include "brindlefen/areas/events/cRoulette.h"

#include <cmath>

#include "brindlefen/areas/events/EventRules.h"
#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cTote.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cTooltip.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// The sizes depend on each other: nine cells of 58 with eight gaps of 2 give 538, as do three
// buttons of 178 with two gaps. At the bottom, two buttons of 39 with a gap are as high as the
// zero cell's 80.
constexpr double GAP = 2, STRIP_WIDTH = 538, STRIP_HEIGHT = 24, FIELD_WIDTH = 540, FIELD_HEIGHT = 450;
constexpr double CELL_WIDTH = 58, HERO_HEIGHT = 64, RACE_HEIGHT = 39, ZERO_SIZE = 80, PANEL_WIDTH = 184;
constexpr double PANEL_HEIGHT = 496, LINE_WIDTH = 168;
constexpr int ZERO = 0, MALE = 37, FEMALE = 38, WARRIOR = 39, MAGE = 40, GOOD = 50, NEUTRAL = 51, EVIL = 52;
constexpr int HERO_ROWS = 4, HERO_COLUMNS = 9, STRIP_BORDER = 9, CELL_BORDER = 11;

// A dark strip with one centred line, as the status line and the side panel's heads are drawn.
Ref<cControlBase> Strip(cMain& main, double width, Ref<cTextF>& text, Color color = 0xFFFFFF) {
  const auto strip = New<cControlBase>(main, {.width = width,
                                              .height = STRIP_HEIGHT,
                                              .backgroundColor = 0x000001,
                                              .backgroundAlpha = 0.5,
                                              .border = STRIP_BORDER});
  // The label goes back through `text`, since the strip itself is the return value. It starts
  // empty; callers fill it and then centre it.
  text = strip->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_SIMPLE, .width = width - 3, .color = color, .align = Align::Center});
  return strip;
}

}  // namespace

Markup cRoulette::MakeRouletteNumberDescribe(const Value& number, bool full) const {
  // With `full`, the names in `v` take the place of the field's own name: a `v` of 37, 39 and 50
  // gives those three names joined by commas. An entry without `v` falls back to its own name. A
  // number that is not in the table, or an empty table, gives a space.
  const Value entry = roulette_numbers_.Find("n", number);
  if (!entry.Exists()) return " ";
  if (!full || !entry["v"].Exists()) return NameOf("roulette", entry["n"]);
  MarkupList names;
  for (const Value& group : entry["v"]) names << NameOf("roulette", group);
  return Joined(names, ", ");
}

Markup cRoulette::TipOf(int number) const {
  const Value entry = roulette_numbers_.Find("n", number);
  // `r` includes the stake, so the odds shown are one less: 36 becomes 35 to 1.
  return "<b>" + NameOf("roulette", number) + "</b><br>" +
         _(this, "Выигрыш: %0 к 1", {Markup::Escaped(NumberText(entry["r"].Number() - 1))});
}

void cRoulette::TakeNumbers(const Value& params) {
  if (params["numbers"].Exists()) roulette_numbers_ = params["numbers"];
}

Ref<cControlBase> cRoulette::MakeTab(const Value& params) {
  const auto body = events::TabBody(main_);
  const double level = main_.Module<cHero>().GetHeroCommonInfo()["level"].Number();
  const auto rules = body->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_MINI,
       .text = _(this,
                 "Рулетка принимает ставки от героев %0 уровня и старше и крутится каждый час.<br>Выберите героя, "
                 "группу героев или Brindlefen и сделайте свою ставку. Выигрыш указан в подписи к полю.<br>"
                 "Минимальная ставка: %1, максимальная сумма ставок: %2.",
                 {markup::Plain(params["min"]), Markup::Escaped(Grouped(params["minbet"])),
                  Markup::Escaped(cUtils::GetSeparatedText(params["bylevel"].Number() * level))}),
       .width = events::TAB_WIDTH,
       .align = Align::Center,
       .fixedSize = true});
  // Has to come before the field and the statistics are made, as both read the table while they
  // are built.
  TakeNumbers(params);

  // MakeRouletteStatusContainer sets a new countdown only if the roulette is not spinning. Without
  // this stop, an old one could live on through a spin and write the remaining time over the
  // spinning message.
  Stop();
  if (status_) status_->Destroy();
  const auto status = body->AddChild(MakeRouletteStatusContainer(params["stats"]), 0, rules->Bottom() + 10);
  status_ = status;

  // The row is moved over from the old body, which keeps the stake already typed. This works
  // because the old body is still on screen while the new one is being built. The choice itself is
  // reset just below.
  const Ref<cControlBase> betRow = betRow_ && betRow_->IsOnStage() ? betRow_.Lock() : MakeRouletteBetContainer();
  body->AddChild(betRow, 60, status->Bottom() + 5);
  betRow_ = betRow;
  Choose(-1);

  const Ref<cControlBase> field = IsFieldShown() ? field_.Lock() : MakeRouletteField();
  body->AddChild(field, 0, betRow->Bottom() + 10);
  field_ = field;

  if (stats_) stats_->Destroy();
  const auto stats = body->AddChild(MakeRouletteStats(params["stats"]), FIELD_WIDTH + 5, status->Y());
  stats_ = stats;
  return body;
}

Ref<cControlBase> cRoulette::MakeRouletteStatusContainer(const Value& stats) {
  Ref<cTextF> text;
  const auto strip = Strip(main_, STRIP_WIDTH, text);
  statusText_ = text;
  const double now = std::floor(static_cast<double>(Clock::UnixMs()) / 1000);
  // The clock is the player's own, so its difference from the server's is taken off as well. With
  // the roll at 5000, a local time of 4930 and a difference of 10, 60 seconds are left.
  secondsLeft_ = stats["roll_time"].Number() - now - cUtils::GetDifferenceServerTime();
  const bool rolling = secondsLeft_ <= 0 || stats["status"] == cTote::ROULETTE_STATE_ROLL;
  const auto show = [this](bool spinning) {
    if (!statusText_) return;
    statusText_->SetHtml(
        spinning ? _(this, "Рулетка крутится...")
                 : _(this, "До вращения рулетки осталось: %0", {Markup::Escaped(cTimer::GetTime(secondsLeft_))}));
    ui::CenterY(*statusText_.Lock(), STRIP_HEIGHT);
  };
  show(rolling);
  if (!rolling) {
    // Zero is shown for one tick before the message changes: 1.5 goes to 0.5, then to 0, and the
    // next tick reports the spin. Reaching zero does not end the timer; Stop does.
    rouletteTickFunctionId_ = cTimer::addFunction({.interval = 1, .func = Weak([this, show] {
                                                                    if (secondsLeft_ > 0) {
                                                                      secondsLeft_ = std::max(secondsLeft_ - 1, 0.0);
                                                                      show(false);
                                                                    } else {
                                                                      show(true);
                                                                    }
                                                                  })});
  }
  return strip;
}

Ref<cControlBase> cRoulette::MakeRouletteBetContainer() {
  constexpr double WIDTH = 500, HEIGHT = 30;
  const auto row = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  row->ClipTo(WIDTH, HEIGHT);
  const auto label = row->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                       .text = _(this, "Ставлю на:"),
                                       .width = 70,
                                       .align = Align::Right,
                                       .wordWrap = false});
  const auto chosen = row->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                        .text = " ",
                                        .x = label->Right() + 5,
                                        .width = 200,
                                        .height = 22,
                                        .align = Align::Center,
                                        .autoSize = AutoSize::None,
                                        .wordWrap = false,
                                        .border = true});
  chosenBox_ = chosen;
  const auto stake = row->Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                                       .text = "1000",
                                       .x = chosen->Right() + 5,
                                       .width = 70,
                                       .height = 22,
                                       .multiline = false,
                                       .holdFocus = true,
                                       .border = true});
  stake->SetAllowedCharacters("1234567890");
  stake_ = stake;
  const auto bet = row->Add<cButtonBuy>({.OnClick = Weak([this] { Bet(); })});
  bet->SetButtonEnabled();
  bet->SetX(stake->Right() + 5);
  for (const auto& part : row->Children()) ui::CenterY(*part, HEIGHT);
  return row;
}

// A negative number means no choice. Zero can't serve for that, as it is the number of a real
// field.
void cRoulette::Choose(int number) {
  roulette_number_ = number;
  if (chosenBox_) chosenBox_->SetHtml(number < 0 ? Markup(" ") : MakeRouletteNumberDescribe(number));
}

void cRoulette::Bet() {
  const QString typed = stake_ ? stake_->Text() : QString();
  const double stake = ParseNumber(typed);
  // The negated comparison refuses NaN too: it is not above zero, yet a test for zero or less
  // would let it pass.
  if (roulette_number_ < 0 || !(stake > 0)) {
    ui::Notice(main_, _(this, "Выберите поле и укажите ставку"));
    return;
  }
  // Fixed before the dialog opens, so another click on the field doesn't change the bet being
  // confirmed. The stake goes out as typed, not as the parsed number.
  const Value request = {{"n", roulette_number_}, {"b", typed}};
  cDialog::ShowDialog(
      main_,
      {.text = _(this,
                 "Ставлю<br><FONT COLOR='#FFE794'>Золото х%0</FONT><br>на поле<br><FONT "
                 "COLOR='#FFE794'>%1</FONT>",
                 {Markup::Escaped(cUtils::GetSeparatedText(stake)), MakeRouletteNumberDescribe(roulette_number_)}),
       .width = 300,
       .height = 150,
       .isModal = true,
       .OnOk = Weak([this, request] { main_.Module<cTote>().CommandRouletteBet(request); })});
}

void cRoulette::AddField(cControlBase& cell, int number) {
  cell.On(Event::RELEASE, Weak([this, number](Event& event) {
            event.Stop();
            Choose(number);
          }));
  ui::HandCursor(main_, cell);
  // The tip is given as a function, so it can read the table at the time it is asked for. The
  // field may outlive the table it was built from.
  ui::Tooltip(main_, cell, Weak([this, number]() -> Markup { return TipOf(number); }), {.align = Align::Left});
}

Ref<cControlBase> cRoulette::MakeTextBetButton(int number, double width, double height) {
  const auto button = New<cControlBase>(main_, {.width = width, .height = height, .border = CELL_BORDER});
  const auto label = ui::Centered(*button, cTextF::TEXT_TYPE_TITLE, NameOf("roulette", number), 0, width - 10);
  label->SetX(5);
  ui::CenterY(*label, height);
  AddField(*button, number);
  return button;
}

Ref<cControlBase> cRoulette::MakeRouletteField() {
  const auto field = New<cControlBase>(main_, {.width = FIELD_WIDTH, .height = FIELD_HEIGHT});
  double x = 0;
  for (const int number : {GOOD, NEUTRAL, EVIL}) {
    x = field->AddChild(MakeTextBetButton(number, 178, RACE_HEIGHT), x, 0)->Right() + GAP;
  }
  const double racesTop = RACE_HEIGHT + GAP;
  x = 0;
  for (const int number : events::RACE_FIELDS) {
    const auto cell = field->Add<cControlBase>(
        {.x = x, .y = racesTop, .width = CELL_WIDTH, .height = RACE_HEIGHT, .border = CELL_BORDER});
    // The icon's number is the field's distance from MAGE, which is 40: field 41 takes 1.png.
    const auto icon = ui::Image(*cell, "gui/races/small/" + QString::number(number - MAGE) + ".png");
    ui::Center(*icon, {0, 0, CELL_WIDTH, RACE_HEIGHT});
    AddField(*cell, number);
    x = cell->Right() + GAP;
  }
  const double heroesTop = racesTop + RACE_HEIGHT + GAP;
  for (int column = 0; column < HERO_COLUMNS; ++column) {
    for (int row = 0; row < HERO_ROWS; ++row) {
      const int number = events::HeroField(row, column);
      const Value entry = roulette_numbers_.Find("n", number);
      const int border = entry["v"].Contains(MALE) ? 1001 : 1000;
      // The top of the grid is at 82, so column 2, row 1 lands at x 120 and y 148.
      const auto cell = field->Add<cControlBase>({.x = column * (CELL_WIDTH + GAP),
                                                  .y = heroesTop + row * (HERO_HEIGHT + GAP),
                                                  .width = CELL_WIDTH,
                                                  .height = HERO_HEIGHT,
                                                  .border = border});
      ui::LoadImage(*cell, ServerFile("pics/units/heroes/p/", entry["p"].Text(), "_b.png"));
      AddField(*cell, number);
    }
  }
  const double bottomTop = heroesTop + HERO_ROWS * (HERO_HEIGHT + GAP);
  const double gridWidth = HERO_COLUMNS * (CELL_WIDTH + GAP) - GAP;
  // In a grid 538 wide the cell runs from 229 to 309. That leaves 9 on both sides to the buttons,
  // which end at 220 and start at 318.
  const auto zero = field->Add<cControlBase>(
      {.x = Round((gridWidth - ZERO_SIZE) / 2), .y = bottomTop, .width = ZERO_SIZE, .height = ZERO_SIZE});
  ui::LoadImage(*zero, "pics/others/money.png");
  AddField(*zero, ZERO);
  field->AddChild(MakeTextBetButton(MALE, 220, RACE_HEIGHT), 0, bottomTop);
  field->AddChild(MakeTextBetButton(FEMALE, 220, RACE_HEIGHT), 0, bottomTop + RACE_HEIGHT + GAP);
  field->AddChild(MakeTextBetButton(WARRIOR, 220, RACE_HEIGHT), gridWidth - 220, bottomTop);
  field->AddChild(MakeTextBetButton(MAGE, 220, RACE_HEIGHT), gridWidth - 220, bottomTop + RACE_HEIGHT + GAP);
  return field;
}

Ref<cControlBase> cRoulette::MakeRouletteStats(const Value& stats) {
  const auto panel = New<cControlBase>(main_, {.width = PANEL_WIDTH, .height = PANEL_HEIGHT});
  panel->ClipTo(PANEL_WIDTH, PANEL_HEIGHT);
  // The total stands above the bets it sums, so the list is gone through twice. Bets of 100 and
  // 250 give a first line with 350.
  const auto sumLines = [this](const Value& bets) {
    MarkupList lines;
    double total = 0;
    for (const Value& bet : bets) total += bet["b"].Number();
    lines << _(this, "ВСЕГО") + " / " + Markup::Escaped(cUtils::GetSeparatedText(total));
    for (const Value& bet : bets) {
      lines << MakeRouletteNumberDescribe(bet["n"]) + " / " + Markup::Escaped(Grouped(bet["b"]));
    }
    return lines;
  };
  MarkupList spins, winners;
  for (const Value& spin : stats["last_numbers"]) spins << MakeRouletteNumberDescribe(spin["n"], true);
  for (const Value& winner : stats["winners"]) {
    // The name is escaped before it joins the HTML. The last figure is the net win: a `w` of 3600
    // with a `b` of 100 shows 3500.
    winners << EscapeHtml(winner["h"].Text()) + "<br>" + MakeRouletteNumberDescribe(winner["n"]) + " / " +
                   Markup::Escaped(Grouped(winner["b"])) + " / " +
                   Markup::Escaped(cUtils::GetSeparatedText(winner["w"].Number() - winner["b"].Number()));
  }
  struct Section {
    Markup title;
    double top;
    MarkupList lines;
    double lineHeight;
    Point box;
  };
  // The tops leave room for a head of 24 and the list: the first section ends at 122, just above
  // the next at 124, and the last at 373 + 24 + 99 = 496, the panel's height. Empty bets give no
  // lines, not a total of zero.
  const Section sections[] = {
      {_(this, "Мои ставки"), 0, stats["my_bets"].IsEmpty() ? MarkupList() : sumLines(stats["my_bets"]), 19, {168, 98}},
      {_(this, "Распределение ставок"),
       124,
       stats["bets_data"].IsEmpty() ? MarkupList() : sumLines(stats["bets_data"]),
       19,
       {168, 98}},
      {_(this, "Предыдущие вращения"), 248, spins, 33, {184, 99}},
      {_(this, "Предыдущие победители"), 373, winners, 33, {184, 99}},
  };
  for (const Section& section : sections) {
    Ref<cTextF> title;
    panel->AddChild(Strip(main_, PANEL_WIDTH, title, events::GOLD), 0, section.top);
    title->SetHtml(section.title);
    ui::CenterY(*title, STRIP_HEIGHT);
    if (section.lines.empty()) continue;
    const auto list = New<cControlBase>(main_, {.width = LINE_WIDTH});
    double y = 0;
    for (const Markup& line : section.lines) {
      // The height is fixed, so rows stay even however long the text is. Five lines of 19 fit a
      // box 98 high, and three of 33 fill one of 99 exactly.
      const auto text = list->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                           .text = line,
                                           .y = y,
                                           .width = LINE_WIDTH,
                                           .height = section.lineHeight,
                                           .align = Align::Center,
                                           .autoSize = AutoSize::None,
                                           .fixedSize = true});
      y = text->Bottom();
    }
    panel->AddChild(list, 0, section.top + STRIP_HEIGHT);
    ui::Scroll(*panel, list, section.box.y);
  }
  return panel;
}
