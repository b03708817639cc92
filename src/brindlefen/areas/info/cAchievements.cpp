/*
 * Shows a hero's medals and titles as two framed, scrolling columns side by side. The constructor
 * sets the widths and hands AddColumn a filler for each column; the filler sorts or copies its
 * records and sets up a LazyList, which makes rows on request. The row makers share ownership of
 * their records, since they can run after the constructor has returned. The lists themselves are
 * kept in lines_ for as long as the control lives.
 */
#include "brindlefen/areas/info/cAchievements.h"

#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

using namespace info;

namespace {

constexpr int MEDAL_TYPE_UNITS = 0, MEDAL_TYPE_SPELLS = 1;
constexpr int MEDAL_EFFECT_TYPE_PERCENT = 0;
constexpr int MEDALS_IN_ROW = 7;
constexpr double HEAD_HEIGHT = 30, TITLES_WIDTH = 290, TITLE_HEIGHT = 50, MEDAL_STEP = ui::ITEM_CELL_SIZE + 10;

struct Medal {
  Value record;
  // Compared as a pair: spells by level, units by level and then by @LEAD.
  std::pair<double, double> order;  // within its block
};

// Spells by their school first, then units by race and grade.
std::map<std::array<int, 3>, std::vector<Medal>> MedalBlocks(const cGameData& catalogue, const Value& medals) {
  // The key is {0, school, 0} for a spell and {1, race, grade} for a unit. A map walks its keys in
  // order, so {0, 3, 0} comes before {1, 1, 2}, and that before {1, 2, 1}. Medals of another kind
  // enter no block.
  std::map<std::array<int, 3>, std::vector<Medal>> blocks;
  for (const Value& medal : medals) {
    if (medal["t"] == MEDAL_TYPE_SPELLS) {
      const XmlNode spell = catalogue.Spell(medal["tid"]);
      blocks[{0, spell["@SCHOOL"].Int(), 0}].push_back({medal, {spell["@LEVEL"].Number(), 0}});
    } else if (medal["t"] == MEDAL_TYPE_UNITS) {
      const XmlNode unit = catalogue.Unit(medal["tid"]);
      blocks[{1, unit["@RID"].Int(), unit["@SUBLEVEL"].Int()}].push_back(
          {medal, {unit["@LEVEL"].Number(), unit["@LEAD"].Number()}});
    }
  }
  // Stable, so medals with equal order keep the sequence they arrived in.
  for (auto& [key, block] : blocks) StableSort(block, [](const Medal& a, const Medal& b) { return a.order < b.order; });
  return blocks;
}

Markup MedalTooltip(const Value& medal) {
  const bool isOfSpell = medal["t"] == MEDAL_TYPE_SPELLS;
  const char* type = isOfSpell ? "smedal" : "umedal";
  // Gives "( 12 / 50 )" while nc is above zero, and "( 12 )" otherwise.
  const Markup progress = " ( " + Markup::Escaped(Grouped(medal["c"])) +
                          (medal["nc"].Number() > 0 ? " / " + Markup::Escaped(Grouped(medal["nc"])) : Markup()) + " )";
  const Markup effect = markup::Plain(medal["e"]) + (medal["et"] == MEDAL_EFFECT_TYPE_PERCENT ? Markup("%") : Markup());
  return _<cHeroData>("Медаль <b>%0</b> %1 степени. %2",
                      {NameOf(type, medal["tid"]), markup::Plain(medal["l"]), progress}) +
         "<br>" + __(QString(type) + "::text::" + medal["tid"].Text(), {isOfSpell ? effect : "<b>" + effect + "</b>"});
}

Markup TitleState(const Value& title) {
  if (title["d"].Number() <= 0) {
    const double needed = title["nc"].Number();
    // Kept to one decimal: 1 of 3 gives 333.3, rounded to 333, then 33.3. A needed count of zero
    // shows 0 rather than dividing by it.
    const double percent = needed > 0 ? Round(title["c"].Number() / needed * 1000) / 10 : 0;
    return Markup::Escaped(NumberText(percent) + "% (" + Grouped(title["c"]) + " / " + Grouped(needed) + ")");
  }
  // Both moments are shifted by the difference from server time before they are written.
  const double shift = cUtils::GetDifferenceServerTime();
  const Markup gained = Markup::Escaped(cTimer::GetDate(title["d"].Number() + shift));
  if (title["e"].Number() <= 0) return _<cHeroData>("Получено: %0", {gained});
  return _<cHeroData>("Получено: %0, до: %1",
                      {gained, Markup::Escaped(cTimer::GetFullTime(title["e"].Number() + shift))});
}

}  // namespace

cAchievements::cAchievements(cMain& main, const Value& params, Point size) : cControlBase(main) {
  // At least 1, since AddMedals steps through a block by this number and would never finish with
  // 0.
  const int inRow = std::max(params["medalsInRow"].Int(MEDALS_IN_ROW), 1);
  const double medalsWidth = inRow == 5 ? 290 : 400;
  // The fillers may capture by reference because AddColumn calls them before it returns.
  AddColumn("Медали", {0, 0, medalsWidth, size.y},
            Weak([&](cControlBase& column) { AddMedals(column, params["m"], inRow, medalsWidth); }));
  AddColumn("Звания", {medalsWidth + 20, 0, TITLES_WIDTH, size.y},
            Weak([&](cControlBase& column) { AddTitles(column, params["a"]); }));
  ClipTo(size.x, size.y);
}

void cAchievements::AddColumn(const char* heading, const Rect& box, Callback<cControlBase&> fill) {
  ui::Title(*this, _(this, heading), {box.x, 3}, box.width);
  const double height = box.height - HEAD_HEIGHT;
  const auto column = Add<cControlBase>({.x = box.x, .y = HEAD_HEIGHT});
  fill(*column);
  column->SetWidth(box.width);
  column->ClipTo(box.width, height);
  ui::Scroll(*this, column, height);
  // Laid over the column and 16 wider; it ignores the mouse so that the rows beneath still get
  // their tooltips.
  Add<cControlBase>({.x = box.x, .y = HEAD_HEIGHT, .width = box.width + 16, .height = height, .border = 11})
      ->IgnoreMouse();
}

void cAchievements::AddMedals(cControlBase& column, const Value& medals, int inRow, double width) {
  constexpr double TOP = 5;
  // Each block's rows follow those of the blocks before it, one pitch apart.
  struct Line {
    // Points into the blocks, which the row maker therefore keeps alive along with the lines.
    const std::vector<Medal>* block;
    int first;
  };
  const auto blocks =
      std::make_shared<const std::map<std::array<int, 3>, std::vector<Medal>>>(MedalBlocks(*main_.GetData(), medals));
  const auto lines = std::make_shared<std::vector<Line>>();
  for (const auto& [key, block] : *blocks) {
    // A block starts on a line of its own: with 7 in a row, a block of 9 gives lines from 0 and
    // from 7, the second holding 2 medals.
    for (int first = 0; first < std::ssize(block); first += inRow) lines->push_back({&block, first});
  }
  if (lines->empty()) return;
  const auto makeLine = [&column, blocks, lines, inRow, width](int index) {
    const auto [block, first] = (*lines)[index];
    const int count = std::min(inRow, static_cast<int>(block->size()) - first);
    // The gap of 10 after the last medal is taken off, so that the medals themselves are centred.
    const double rowWidth = count * MEDAL_STEP - 10;
    for (int offset = 0; offset < count; ++offset) {
      const Value medal = (*block)[first + offset].record;
      const QString folder = medal["t"] == MEDAL_TYPE_SPELLS ? "pics/medals/spells/" : "pics/medals/units/";
      // The medal's degree goes in as the count, which the cell writes at its lower right.
      column.Add<cCommonItem>({.p = {{"c", medal["l"]}},
                               .box = {.x = Round((width - rowWidth) / 2) + offset * MEDAL_STEP,
                                       .y = TOP + index * MEDAL_STEP,
                                       .width = ui::ITEM_CELL_SIZE,
                                       .height = ui::ITEM_CELL_SIZE},
                               .showCount = true,
                               .position = cCommonItem::BOTTOM_RIGHT,
                               .image = ServerFile(folder, medal["tid"].Text(), ".png"),
                               .imageFilters = {ShadowFilter{}},
                               .tooltip = MedalTooltip(medal),
                               .tipAlign = Align::Left});
    }
  };
  lines_.push_back(LazyList::Make(column, {.count = static_cast<int>(lines->size()),
                                           .makeRow = column.Weak(makeLine),
                                           .top = TOP,
                                           .pitch = MEDAL_STEP,
                                           .gap = MEDAL_STEP - ui::ITEM_CELL_SIZE,
                                           .holdsLength = true}));
}

void cAchievements::AddTitles(cControlBase& column, const Value& titles) {
  constexpr double TOP = 2;
  const auto rows = std::make_shared<const std::vector<Value>>(titles.Items());
  if (rows->empty()) return;
  const auto makeLine = [this, &column, rows](int index) {
    // Rows stand 50 apart from 2, so the third is at 102. The list below is given the same start
    // and step, and the two must agree.
    AddTitle(column, (*rows)[index], TOP + index * TITLE_HEIGHT);
  };
  lines_.push_back(LazyList::Make(column, {.count = static_cast<int>(rows->size()),
                                           .makeRow = column.Weak(makeLine),
                                           .top = TOP,
                                           .pitch = TITLE_HEIGHT,
                                           .holdsLength = true}));
}

void cAchievements::AddTitle(cControlBase& column, const Value& title, double y) {
  constexpr double TEXT_LEFT = 55, TEXT_WIDTH = TITLES_WIDTH - TEXT_LEFT - 2;
  const auto row = ui::FramedBox(column, {1, y, TITLES_WIDTH - 1, TITLE_HEIGHT}, 9);
  ui::LoadImage(*row, ServerFile("pics/achievements/", title["id"].Text(), ".png"), {5, 0},
                [](Bitmap& picture) { ui::CenterY(picture, TITLE_HEIGHT); });
  ui::Line(*row, {TEXT_LEFT, 4, TEXT_WIDTH, 22}, NameOf("achievement", title["id"]), Align::Left, 14);
  ui::Line(*row, {TEXT_LEFT, 28, TEXT_WIDTH, 16}, TitleState(title), Align::Left);
  // The same test by which TitleState writes progress instead of a date, so a dimmed row is one
  // not yet gained.
  if (title["d"].Number() <= 0) row->SetAlpha(0.5);
  ui::Tooltip(main_, *row, {.text = TextOf("achievement", title["id"]), .align = Align::Left});
}
