/*
 * Shows the terms of a paid battle across the top, with the bank, the fee and the start question
 * in a left column and the list of past wins at the right. The constructor places both columns
 * under the terms, whose height depends on their text. Starting a battle goes to cFortress as a
 * command with the fortress's id, and a click on a winner's name opens the hero menu.
 */
#include "brindlefen/areas/fortress/cArenaWindow.h"

#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 600, HEIGHT = 340, COLUMN_WIDTH = 230, WINS_WIDTH = 320, WINS_HEIGHT = 270;
constexpr double ROW_HEIGHT = 30, BOX_GAP = 8;
// Eight rows of 30 take 240 of WINS_HEIGHT's 270, which leaves 30 for the titles.
constexpr int MOST_WINS_UNSCROLLED = 8;

// The name serves as both the link's target and its label, so the LINK handler in MakeWins gets
// the name itself as the event's text.
Markup HeroLink(const Value& name) { return markup::Link(markup::Plain(name), markup::Plain(name)); }

}  // namespace

cArenaWindow::cArenaWindow(cMain& main, const Value& params)
    : cWindow(main, {.caption = _<cFortress>("Арена крепости %0", {NameOf("fortress", params["fid"])}),
                     .flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 50, .shadow = true, .isModal = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const Markup terms =
      _(this,
        "На этой Арене герои старше %2 уровня могут испытать себя в деле осады крепости. Плата за "
        "каждую попытку - %0 золота. Сделанные ставки формируют Банк, половину которого герой с "
        "вероятностью в %1% может получить в награду в случае победы над охраной, возглавляемой "
        "вольным героем.",
        {markup::Plain(Grouped(params["bet"])), markup::Plain(params["chance"]), markup::Plain(params["l"])});
  const double top = ui::Centered(*contents, cTextF::TEXT_TYPE_MINI, terms, 0, WIDTH)->Bottom() + BOX_GAP;
  contents->AddChild(MakeLeftColumn(params), 10, Round(top));
  // The list starts at 600 - 320 - 26 = 254, past the left column's edge at 10 + 230 = 240. With
  // the 16 added for its scroll bar it ends at 590, within WIDTH.
  contents->AddChild(MakeWins(params["wins"]), WIDTH - WINS_WIDTH - 26, Round(top));
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

Ref<cControlBase> cArenaWindow::MakeLeftColumn(const Value& params) {
  const auto column = New<cControlBase>(main_, {.width = COLUMN_WIDTH});
  // Adds a titled box under the earlier ones. The first stands at 0; when the column is 60 high,
  // the next starts at 60 + 8 = 68. The caller puts its own text in the returned frame.
  const auto box = [&](const Markup& title, double height) {
    const auto frame =
        column->Add<cControlBase>({.y = column->ChildCount() > 0 ? std::ceil(column->Height()) + BOX_GAP : 0,
                                   .width = COLUMN_WIDTH,
                                   .height = height,
                                   .border = 11});
    frame->SetStoneBackground();
    ui::Centered(*frame, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, title), 4, COLUMN_WIDTH);
    return frame;
  };
  const auto figure = [](const Value& amount) {
    return "<FONT SIZE='20'>" + markup::Plain(Grouped(amount)) + "</FONT>";
  };
  ui::Centered(*box(_(this, "Банк Арены"), 60), cTextF::TEXT_TYPE_SIMPLE, figure(params["cash"]), 24, COLUMN_WIDTH);
  ui::Centered(*box(_(this, "Плата за битву"), 60), cTextF::TEXT_TYPE_SIMPLE, figure(params["bet"]), 24, COLUMN_WIDTH);
  const auto start = box(_(this, "Начать битву"), 90);
  ui::Centered(*start, cTextF::TEXT_TYPE_MINI, _(this, "Внести плату и начать осаду?"), 26, COLUMN_WIDTH);
  // The id is captured by value, since params is a reference that need not outlive the
  // constructor. Accepting sends the command and leaves this window open; cancelling destroys it.
  ui::OkCancelRow(*start, {COLUMN_WIDTH / 2, 56}, Weak([this, fid = params["fid"]] {
    main_.Module<cFortress>().CommandFortressArenaBattle({{"fid", fid}});
  }),
                  Weak([this] { Destroy(); }));
  return column;
}

Ref<cControlBase> cArenaWindow::MakeWins(const Value& wins) {
  const auto view = New<cControlBase>(main_, {.width = WINS_WIDTH, .height = WINS_HEIGHT});
  const auto grid = fortress::TitledGrid(*view, {"", _(this, "Дата"), _(this, "Герой"), _(this, "Выигрыш")},
                                         {40, 70, 130, 80}, ROW_HEIGHT, {});
  auto& module = main_.Module<cFortress>();
  // Rows are made from the wins on demand, so the callback captures the window and the module and
  // nothing local to this method.
  grid->SetLazyContent(
      wins, Weak([this, &module](const Value& win) {
        const auto name = ui::CellText(HeroLink(win["hname"]));
        name->On(Event::LINK, Weak([this](Event& event) { main_.GetData()->ShowHeroInteractionMenu(event.text); }));
        return cGrid::Row{module.CreateViewButton(win["bid"]),
                          ui::CellText(markup::Plain(cTimer::GetFullTime(win["d"].Number(), true, true))), name,
                          ui::CellText(markup::Plain(Grouped(win["c"])))};
      }));
  if (wins.Size() > MOST_WINS_UNSCROLLED) ui::Scroll(*view, grid, WINS_HEIGHT);
  // Room for the scroll bar at the grid's right.
  view->ClipTo(WINS_WIDTH + 16, WINS_HEIGHT);
  return view;
}
