/*
 * Fills a tab with two panels, once, from the params given to the constructor; the tab keeps no
 * state of its own afterwards. The left panel explains the programme and offers buttons that copy
 * the hero's link in three forms. The right panel sums and lists the heroes in "l", or says that
 * there are none, and gives up its bottom strip to the mentor when "m" is filled. Breaking off
 * with a student or the mentor is confirmed first and then goes to cHero as a command; the rows on
 * show are not touched here.
 */
#include "brindlefen/areas/hero/cReferralsTab.h"

#include "brindlefen/areas/hero/HeroLinks.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/system/Clipboard.h"

namespace {

constexpr double PANEL_WIDTH = 365, HEIGHT = 380, TEXT_WIDTH = 355, MENTOR_HEIGHT = 50, ROW_HEIGHT = 30;
// Item ids as Amount hands them to NameOf: the sums of "h" go under the second, those of "c" under
// the first.
constexpr int GOLD = 31, SECOND_CURRENCY = 1070;
constexpr int STUDENT = 1;

// The markers count from 0 and stand for the values ExplainProgramme passes: %0 is "pct", %1 the
// link, %2 "pct_h". The per cent sign after %2 and %0 is plain text. The text is markup, so a
// value put into it has to be escaped.
constexpr auto PROGRAMME =
    "Реферальная программа позволяет герою получать бонусы с тех игроков, которых он пригласил в игру.\n\n"
    "От игроков, зарегистрировавшихся по этой ссылке, Вам будут начисляться:\n"
    "<FONT COLOR='#FFE794'>%2%</FONT> от покупки Хрошиков за монеты,\n"
    "<FONT COLOR='#FFE794'>%0%</FONT> от многих поступлений Золота.\n\n"
    "Чем на большем количестве сайтов и форумов Вы разместите эту ссылку, тем больше рефералов (а значит и бонусов) "
    "получит герой.\n\n"
    "Реферальная ссылка:\n<FONT COLOR='#FFE794' SIZE='14px'>%1</FONT>";

// The label and the message are translated when used. The pattern is not: it goes to the clipboard
// as it stands, with the link in it.
struct CopyRow {
  const char* label;
  const char* pattern;
  const char* message;
};

// Here %1 is the marker of QString::arg, which fills the lowest number first, so it is the link
// itself and not the second of a list as in the text above.
constexpr CopyRow COPY_ROWS[] = {
    {"Скопировать в буфер реферальную ссылку", "%1", "Реферальная ссылка скопирована в буфер обмена"},
    {"Скопировать в буфер код для размещения ссылки на сайтах", "<a href=%1>Brindlefen</a>",
     "Код для сайтов скопирован в буфер обмена"},
    {"Скопировать в буфер код для размещения ссылки на форумах", "[url=%1]Brindlefen[/url]",
     "Код для форумов скопирован в буфер обмена"}};

// Gives a name and a count, such as "name x1500" with the count's digits grouped. The grouped
// count is plain text and is escaped to become markup.
Markup Amount(int item, double count) {
  return NameOf("item", item) + " x" + Markup::Escaped(cUtils::GetSeparatedText(count));
}

// Renames the keys of a referral record to those CreateHeroSprite takes. The list leaves textType
// empty; the mentor's strip passes "simple".
Ref<cControlBase> NameRow(cMain& main, const Value& hero, const Value& textType = {}) {
  return hero::CreateHeroSprite(
      main, {{"name", hero["hname"]}, {"id", hero["hid"]}, {"level", hero["level"]}, {"textType", textType}});
}

}  // namespace

cReferralsTab::cReferralsTab(cMain& main, const Value& params) : cControlBase(main, {.width = 740, .height = HEIGHT}) {
  ExplainProgramme(*Add<cControlBase>({.width = PANEL_WIDTH, .height = HEIGHT, .border = 11}), params);

  const auto right = Add<cControlBase>({.x = 375, .width = PANEL_WIDTH, .height = HEIGHT, .border = 11});
  right->ClipTo(PANEL_WIDTH, HEIGHT);
  const bool hasMentor = !params["m"].IsEmpty();
  // With a mentor 380 - 50 = 330 is left, without one 380. The list starts at y 40 and gets 45
  // less than the room, so it ends at 40 + 285 = 325, just above the strip at 329, or at 375 when
  // there is no strip.
  const double room = HEIGHT - (hasMentor ? MENTOR_HEIGHT : 0);
  if (params["l"].IsEmpty()) {
    ui::Center(*ui::Mini(*right, _(this, "У героя пока нет рефералов и учеников")), {0, 0, PANEL_WIDTH, room});
  } else {
    AddList(*right, params["l"], room - 45);
  }
  if (hasMentor) AddMentor(*right, params["m"]);
}

void cReferralsTab::ExplainProgramme(cControlBase& panel, const Value& params) {
  const QString link = main_.GetServerRoot() + "?r=" + params["id"].Text();
  // Only the copy shown in the text is escaped. The buttons below use the raw link, since escaped
  // characters would spoil a copied address.
  const auto text = panel.Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                       .text = _(this, PROGRAMME, {params["pct"], EscapeHtml(link), params["pct_h"]}),
                                       .x = 5,
                                       .y = 10,
                                       .width = TEXT_WIDTH,
                                       .align = Align::Center,
                                       .fixedSize = true});
  // The height of the text depends on its translation and on the link, so the buttons start from
  // its measured bottom, rounded down to a whole pixel.
  double y = std::floor(text->Bottom()) + 10;
  for (const CopyRow& row : COPY_ROWS) {
    // The row and the link are captured by value, as the click comes long after this loop has
    // ended.
    const auto copy = Weak([this, row, link] {
      Clipboard::SetText(QString(row.pattern).arg(link));
      ui::Notice(main_, _(this, row.message));
    });
    const auto button = ui::SkinButton(panel, "gui/buttons/logs/copy/*.gif", copy, {5, y});
    const auto label = panel.Add<cTextF>(
        {.type = cTextF::TEXT_TYPE_MINI, .text = _(this, row.label), .width = 330, .size = 11, .fixedSize = true});
    ui::PlaceRightOf(*label, *button, 2);
    y += 24 + 5;
  }
}

// Adds up both kinds of income over the whole list first, because the grid makes its rows lazily
// and could not supply a total.
void cReferralsTab::AddList(cControlBase& panel, const Value& heroes, double height) {
  double currency = 0;
  double gold = 0;
  for (const Value& hero : heroes) {
    currency += hero["h"].Number();
    gold += hero["c"].Number();
  }
  const Markup total = _(this, "Общий доход от рефералов и учеников") + ":<br>" + Amount(SECOND_CURRENCY, currency) +
                       ", " + Amount(GOLD, gold);
  ui::CenteredInert(panel, cTextF::TEXT_TYPE_MINI, total, 4, TEXT_WIDTH)->SetX(5);

  // Titles, widths, the disabled flags and the cells of each row go by position: a new column
  // needs an entry in all four.
  const auto grid =
      panel.Add<cGrid>({.box = {.x = 5, .y = 40},
                        .titles = {"#", _(this, "Герой"), _(this, "Хрошики"), _(this, "Золото"), _(this, "Ученик")},
                        .cell = {.height = ROW_HEIGHT},
                        .columnsWidth = {30, 135, 60, 70, 45},
                        .style = 0,
                        .columnDisabledArray = {1, 0, 1, 1, 0}});
  grid->ShowGrid();
  // The index counts from 0 and the first column from 1. The last cell is given the width of its
  // column, 45, and the row height, so that its mark is centred.
  grid->SetLazyContent(heroes, Weak([this](const Value& hero, int index) -> cGrid::Row {
                         return {ui::CellText(markup::Plain(index + 1)), NameRow(main_, hero),
                                 ui::CellText(Markup::Escaped(Grouped(hero["h"]))),
                                 ui::CellText(Markup::Escaped(Grouped(hero["c"]))),
                                 MakeReferalContainer(hero, 45, ROW_HEIGHT)};
                       }));
  ui::Scroll(panel, grid, height);
}

// Gives an empty cell unless "t" says student, a plus sign for a student whose "s" is not zero,
// and otherwise a cross that offers to break off. The cell has its full size in every case.
Ref<cControlBase> cReferralsTab::MakeReferalContainer(const Value& hero, double width, double height) {
  const auto cell = New<cControlBase>(main_, {.width = width, .height = height});
  if (hero["t"] != STUDENT) return cell;
  if (hero["s"].Number() != 0) {
    ui::Center(*ui::Mini(*cell, "+"), {0, 0, width, height});
    return cell;
  }
  const Markup text = _(this, "Отказаться от ученика");
  const auto ask = Weak([this, text, hero] {
    // The hero's name is plain text within a markup question, hence the escape.
    ui::Confirm(main_, text + "<br>" + EscapeHtml(hero["hname"].Text()),
                Keep([this, hero] { main_.Module<cHero>().CommandMentoringBreakByMentor(hero["hid"]); }));
  });
  ui::Center(*ui::CloseCross(*cell, ask, {}, text), {0, 0, width, height});
  return cell;
}

void cReferralsTab::AddMentor(cControlBase& panel, const Value& mentor) {
  constexpr double WIDTH = PANEL_WIDTH - 2;
  // The strip lies one pixel inside the panel's edge: from y 329 to 379 of 380, and 363 wide of
  // 365.
  const auto strip = panel.Add<cControlBase>({.x = 1,
                                              .y = HEIGHT - MENTOR_HEIGHT - 1,
                                              .width = WIDTH,
                                              .height = MENTOR_HEIGHT,
                                              .backgroundColor = 0x000001,
                                              .backgroundAlpha = 0.2});
  const auto label = ui::Label(*strip, _(this, "Ваш наставник:"), {5, 6}, 100);
  ui::PlaceRightOf(*strip->AddChild(NameRow(main_, mentor, "simple")), *label, 5);
  const Markup received = _(this, "Им получено: %0 и %1",
                            {Amount(SECOND_CURRENCY, mentor["h"].Number()), Amount(GOLD, mentor["c"].Number())});
  ui::Mini(*strip, received, {5, 28});

  const Markup text = _(this, "Отказаться от наставника");
  const auto ask = Weak([this, text] {
    ui::Confirm(main_, text, Keep([this] { main_.Module<cHero>().CommandMentoringBreakByStudent(); }));
  });
  // Placed from the right edge of the strip, 5 pixels in, and centred over its height.
  ui::CancelButton(*strip, ask, {WIDTH - ui::OK_BUTTON_WIDTH - 5, (MENTOR_HEIGHT - ui::BUTTON_HEIGHT) / 2})
      ->SetTooltip(text);
}
