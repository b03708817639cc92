/*
 * Shows skills on offer three to a row, greys out those that can't be learned now and puts a check
 * mark on the learned ones. Update works out the states, takes a cell for each offer from CellFor
 * and lays out two layers, the items in grid_ and the marks in marks_. It also writes the state
 * into the item's record, where Click reads it to choose between a confirmation and a refusal.
 */
#include "brindlefen/pGame/hero/cSkillGrid.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGame/hero/HeroRules.h"
#include "brindlefen/pGame/hero/cSkills.h"

namespace {

// Three cells, two gaps and two margins give WIDTH = 3 * 82 + 2 * 50 + 2 * 20 = 386, so the 3 must
// agree with inRow below.
constexpr double CELL_WIDTH = 82, CELL_HEIGHT = 93, PRICE_HEIGHT = 16;
// The margin is for titles that are wider than their cells.
constexpr double GAP = 50, MARGIN = 20, WIDTH = 3 * CELL_WIDTH + 2 * GAP + 2 * MARGIN;

}  // namespace

cSkillGrid::cSkillGrid(cMain& main, const Options& options)
    : cControlBase(main, {.width = WIDTH}), onClick_(options.OnClick) {
  const auto showInfo = Weak([this](const Value& record) {
    const Value skill{{"tid", record["id"]}, {"type", "skill"}, {"image", record["image"]}};
    ui::ShowInfoWindow(main_, main_.GetData()->SkillInfoSprite(skill));
  });
  grid_ = Add<cItemsControll>({.box = {.x = MARGIN},
                               .itemWidth = CELL_WIDTH,
                               .itemHeight = 130,
                               .indent = GAP,
                               .indentY = 15,
                               .inRow = 3,
                               .OnClick = Weak([this](const Value& record) { Click(record); }),
                               .ctrlClick = showInfo});
  // Added after the grid to lie above it, and at the same x, so that item coordinates hold for the
  // marks too.
  marks_ = Add<cControlBase>({.x = MARGIN});
  // Otherwise the marks would take clicks meant for the cells beneath.
  marks_->IgnoreMouse();
  // Comes last because Update needs both layers.
  Update(options.skills);
}

cSkillGrid::~cSkillGrid() = default;

void cSkillGrid::Update(const Value& skills) {
  const std::vector<hero::SkillState> states = hero::SkillStates(skills);
  cItemsControll::Items items;
  std::vector<Ref<Bitmap>> marks;
  for (const Value& offer : skills["ts"]) {
    // The count of items so far is the index of this offer, so states must follow the order of
    // "ts".
    const hero::SkillState state = states.at(items.size());
    const Cell& cell = CellFor(offer);
    cell.item->GetParams().Set("e", state);
    cell.item->SetFilters(state == hero::SKILL_LEARNABLE ? Filters() : Filters{ui::GREYSCALE});
    cell.checkMark->SetVisible(state == hero::SKILL_LEARNED);
    items.push_back(cell.item);
    marks.push_back(cell.checkMark);
  }
  // The grid places the items here, so the marks can be positioned only afterwards.
  grid_->SetItems(items, true);
  marks_->RemoveChildren();
  for (std::size_t index = 0; index < items.size(); ++index) {
    const auto& mark = marks.at(index);
    // Puts the mark 5 inside the right edge and 5 above the price strip: for a 20 by 20 mark on a
    // cell with X 0 and Bottom 93, that is X 57 and Y 52.
    marks_->AddChild(mark, items.at(index)->X() + CELL_WIDTH - mark->Width() - 5,
                     items.at(index)->Bottom() - PRICE_HEIGHT - mark->Height() - 5);
  }
}

const cSkillGrid::Cell& cSkillGrid::CellFor(const Value& offer) {
  const Value id = offer["tid"];
  // A new id gets an empty entry here, and the missing item shows that the cell has yet to be
  // built.
  Cell& cell = cells_[id.Text()];
  if (cell.item) return cell;

  QString title = NameOf("skill", id);
  // Only the first blank becomes a line break, so "a b c" turns into "a" above "b c".
  if (const qsizetype blank = title.indexOf(' '); blank >= 0) title[blank] = '\n';
  const Value record{{"tid", id},
                     {"id", id},
                     {"l", offer["l"]},
                     {"sid", offer["sid"]},
                     {"c", _(this, "Цена") + ": " + offer["p"].Text()}};
  cell.item = New<cCommonItem>(main_, {.p = record,
                                       .box = {.width = CELL_WIDTH, .height = CELL_HEIGHT},
                                       .title = title,
                                       .separateCount = false,
                                       .fixedSize = true,
                                       .image = "pics/skills/big/" + id.Text() + ".png",
                                       .useCache = true});
  cell.checkMark = ui::Image(*marks_, "gui/check.png");
  cell.checkMark->AddFilter(GlowFilter{.color = 0});
  return cell;
}

void cSkillGrid::Click(const Value& record) {
  if (record["e"] == hero::SKILL_LEARNABLE) {
    ui::Confirm(main_, _(this, "Получить навык") + "\n" + NameOf("skill", record["id"]) + " ?",
                Unowned([onClick = onClick_, record] { onClick(record); }), 130);
    return;
  }
  const bool isLearned = record["e"] == hero::SKILL_LEARNED;
  ui::Notice(main_, _(this, isLearned ? "Навык уже получен." : "Невозможно получить навык."),
             {0, isLearned ? 120.0 : 130.0});
}
