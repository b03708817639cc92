/*
 * Builds a table of vassals, one row each, and lets the player act on the living ones. The
 * constructor lays out the title and the grid and hands the grid a callback, so MakeRow turns a
 * vassal into cells when the grid asks for its row. MakeRow joins the vassal to the battles by
 * `vid` and chooses between plain and clickable cells. Clicks go to cHero as commands that carry
 * the vassal's `vid`, or open a battle by its id; nothing here redraws the table afterwards.
 */
#include "brindlefen/areas/hero/cVassalsTab.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"

namespace {

constexpr double WIDTH = 730, HEIGHT = 370, ROW_HEIGHT = 50, NAME_WIDTH = 145;
constexpr int ROWS_WITHOUT_SCROLLING = 6;
// STATE_PACKED is a value of a vassal's `state`, the other two are values of its `behavior`.
constexpr int STATE_PACKED = 1, HUNTER = 0, GUARD = 2;

// The id is both the link's target and its text, and MakeBattleLinks passes that target on to
// ViewBattle. The '#' stays outside the link.
Markup BattleLink(const Value& id) { return u'#' + markup::Link(markup::Plain(id), markup::Plain(id)); }

}  // namespace

cVassalsTab::cVassalsTab(cMain& main, const Value& params) : cControlBase(main, {.width = WIDTH, .height = HEIGHT}) {
  const auto title =
      Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE, .text = _(this, "Вассалы героя"), .width = WIDTH, .size = 14});
  const Value battles = params["b"];
  // Titles, widths and disabled flags run in parallel, six of each, and MakeRow must return its
  // six cells in the same order. The widths add up to 710 of the 730.
  const auto grid = Add<cGrid>(
      {.box = {.y = std::floor(title->Bottom()) + 5},
       .titles = {"", _(this, "Вассал"), _(this, "Победы"), _(this, "Доход"), _(this, "Поражение"), _(this, "Расход")},
       .cell = {.height = ROW_HEIGHT},
       .columnsWidth = {40, 150, 280, 55, 130, 55},
       .style = 0,
       .columnDisabledArray = {0, 0, 0, 1, 0, 1}});
  grid->SetLazyContent(params["v"], Weak([this, battles](const Value& vassal) { return MakeRow(vassal, battles); }));
  // Six rows of 50 take 300 of the 370, which leaves 70 for the title, the gap and the headings.
  if (params["v"].Size() > ROWS_WITHOUT_SCROLLING) {
    ui::Scroll(*this, grid, HEIGHT - grid->Y());
  } else {
    grid->ClipTo(grid->Width(), HEIGHT - grid->Y());
  }
}

cGrid::Row cVassalsTab::MakeRow(const Value& vassal, const Value& battles) {
  double income = 0;
  MarkupList wins;
  for (const Value& battle : battles) {
    if (battle["vid"] != vassal["vid"]) continue;
    income += battle["income"].Number();
    wins << BattleLink(battle["bid"]) + " vs " + EscapeHtml(battle["hname"].Text());
  }
  const bool isAlive = vassal["death"].Number() == 0;
  // A vassal with a non-zero `death` but a zero `khid` is dead without a victor to name, so both
  // defeat columns show "-", as they do for a living one.
  const bool wasDefeated = !isAlive && vassal["khid"].Number() != 0;
  const Markup defeat = BattleLink(vassal["bid"]) + "<br>vs " + EscapeHtml(vassal["khname"].Text());

  cGrid::Row row = {ui::CellText({}, 20), ui::CellText(NameOf("hero", vassal["thid"]), NAME_WIDTH)};
  // The living get a button and a cell with controls in place of the blank and the bare name.
  if (isAlive) row = {CreateVassalButton(vassal), CreateVassalType(vassal)};
  row.insert(row.end(), {MakeBattleLinks(Joined(wins, ", "), 275),
                         ui::CellText(income > 0 ? Markup::Escaped(cUtils::GetSeparatedText(income)) : Markup()),
                         MakeBattleLinks(wasDefeated ? defeat : Markup("-"), 125),
                         ui::CellText(wasDefeated ? Markup::Escaped(Grouped(vassal["outcome"])) : Markup("-"))});
  return row;
}

Ref<DisplayObject> cVassalsTab::MakeBattleLinks(const Markup& html, double width) {
  const auto text = ui::CellText(html, width);
  text->On(Event::LINK, Weak([this](const Event& event) { cUtils::ViewBattle(main_, event.text); }));
  text->On(Event::RELEASE, [](Event& event) { event.Stop(); });
  return text;
}

Ref<cControlBase> cVassalsTab::CreateVassalType(const Value& vassal) {
  const auto cell = New<cControlBase>(main_, {.width = 150, .height = ROW_HEIGHT});
  Markup text = NameOf("hero", vassal["thid"]);
  if (vassal["rid"].Number() != 0) {
    text += "<br>" + NameOf("region", vassal["rid"]) + "<br>x:" + markup::Plain(vassal["x"]) +
            ", y:" + markup::Plain(vassal["y"]);
  }
  ui::Center(*cell->AddChild(ui::CellText(text, NAME_WIDTH)), {0, 0, 150, ROW_HEIGHT});
  // A packed vassal keeps its text but gets no button to pack it again.
  if (vassal["state"] == STATE_PACKED) return cell;

  const auto ask = Weak([this, id = vassal["vid"]] {
    cDialog::ShowDialog(main_,
                        {.text = _(this, "Упаковать вассала") + "?<br>" + _(this, "Статистика будет зафиксирована."),
                         .isModalFull = true,
                         .OnOk = Keep([this, id] { main_.Module<cHero>().CommandPackVassal(id); })});
  });
  cell->Add<cButton>({.box = {.x = 150 - 16 - 3, .y = 3, .width = 16, .height = 16},
                      .skin = "gui/item/pupa.png",
                      .tooltip = _(this, "Упаковать вассала"),
                      .OnClick = ask});
  return cell;
}

Ref<cControlBase> cVassalsTab::CreateVassalButton(const Value& vassal) {
  // Any behavior other than 0 counts as a guard. The click sends the opposite of what was shown: 0
  // sends 2, and 2 sends 0.
  const bool isHunter = vassal["behavior"].Number() == HUNTER;
  const auto change = Weak([this, id = vassal["vid"], isHunter] {
    main_.Module<cHero>().CommandSetVassalType(id, isHunter ? GUARD : HUNTER);
  });
  return New<cButton>(
      main_, {.box = {.width = 16, .height = 16},
              .skin = isHunter ? "gui/buttons/match/view/" : "gui/buttons/siege/view/",
              .tooltip = _(this, isHunter ? "Охотник.<br>Сделать Охранником" : "Охранник.<br>Сделать Охотником"),
              .OnClick = change});
}
