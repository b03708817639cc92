/*
 * Shows the skills on offer three to a row, each in a cell with its price, with a check mark over
 * those already learnt. Update pairs every offer with its state and hands the grid a function that
 * prepares a cell when it scrolls into sight. Cells are cached by skill id, and their state is
 * written into the cell's own record, where Click finds it. A click on a learnable skill asks the
 * player and then calls the owner's callback; the grid itself learns nothing.
 */
#include "brindlefen/areas/hero/cSkillGrid.h"

#include "brindlefen/areas/hero/HeroRules.h"
#include "brindlefen/areas/hero/cSkills.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double CELL_WIDTH = 82, CELL_HEIGHT = 93, PRICE_HEIGHT = 16, ROW_HEIGHT = 130, ROW_GAP = 15;
constexpr int IN_ROW = 3;
// The margin is for titles that are wider than their cells.
constexpr double GAP = 50, MARGIN = 20, WIDTH = 3 * CELL_WIDTH + 2 * GAP + 2 * MARGIN;

}  // namespace

cSkillGrid::cSkillGrid(cMain& main, const Options& options)
    : cControlBase(main, {.width = WIDTH}), onClick_(options.OnClick) {
  // The info window takes the skill's id as "tid" and needs a type, so a record of that shape is
  // made from the cell's.
  const auto showInfo = Weak([this](const Value& record) {
    const Value skill{{"tid", record["id"]}, {"type", "skill"}, {"image", record["image"]}};
    ui::ShowInfoWindow(main_, main_.GetData()->SkillInfoSprite(skill));
  });
  grid_ = Add<cItemsControll>({.box = {.x = MARGIN},
                               .itemWidth = CELL_WIDTH,
                               .itemHeight = ROW_HEIGHT,
                               .indent = GAP,
                               .indentY = ROW_GAP,
                               .inRow = IN_ROW,
                               .OnClick = Weak([this](const Value& record) { Click(record); }),
                               .ctrlClick = showInfo});
  // Has the same offset as the grid, so that a place worked out for a cell also fits its mark.
  // Being added later it lies on top, and it ignores the mouse to let clicks through to the cells.
  marks_ = Add<cControlBase>({.x = MARGIN});
  marks_->IgnoreMouse();
  Update(options.skills);
}

// Defined here because the header only declares the types that its Ref members point to.
cSkillGrid::~cSkillGrid() = default;

void cSkillGrid::Update(const Value& skills) {
  // Offers and states are shared with the callback, which runs on later scrolls when the payload
  // may be gone. They are matched by index, and at() throws if one list is shorter.
  const auto offers = std::make_shared<const std::vector<Value>>(skills["ts"].Items());
  const auto states = std::make_shared<const std::vector<hero::SkillState>>(hero::SkillStates(skills));
  // Takes off the marks of the former list; the cells cache still holds them for use again.
  marks_->RemoveChildren();
  // A cell takes its state, and its mark its place, as the cell comes into sight.
  // Scrolled, the grid makes at once the cells that come into sight.
  grid_->SetLazyItems(
      {.count = static_cast<int>(offers->size()), .view = this}, Weak([this, offers, states](int index) {
        const hero::SkillState state = states->at(index);
        const Cell& cell = CellFor(offers->at(index));
        // Click reads "e" to decide what to do, so a reused cell must get its new state here.
        cell.item->GetParams().Set("e", state);
        // Learnt skills are grey as well as those out of reach; the check mark tells them apart.
        cell.item->SetFilters(state == hero::SKILL_LEARNABLE ? Filters() : Filters{ui::GREYSCALE});
        cell.checkMark->SetVisible(state == hero::SKILL_LEARNED);
        // Offer 4 is in column 4 % 3 = 1 and row 4 / 3 = 1, which gives x 132 and y 145.
        const double x = Round(index % IN_ROW * (CELL_WIDTH + GAP)), y = Round(index / IN_ROW * (ROW_HEIGHT + ROW_GAP));
        const auto& mark = cell.checkMark;
        // Puts the mark in the lower right corner, 5 pixels from the edge and 5 above the line
        // with the price.
        marks_->AddChild(mark, x + CELL_WIDTH - mark->Width() - 5,
                         y + cell.item->Height() - PRICE_HEIGHT - mark->Height() - 5);
        return cell.item;
      }));
}

// The reference points into the hash and may be invalid after the next insertion, so it should be
// used before another call and not kept.
const cSkillGrid::Cell& cSkillGrid::CellFor(const Value& offer) {
  const Value id = offer["tid"];
  // The lookup inserts an empty cell for a new id; an empty item therefore means that the cell has
  // yet to be made.
  Cell& cell = cells_[id.Text()];
  if (cell.item) return cell;

  // The catalogue's own name, broken at its first blank.
  QString name = NameOf("skill", id);
  // Only the first blank is replaced: "One Two Three" becomes "One" above "Two Three", and a
  // single word stays as it is.
  if (const qsizetype blank = name.indexOf(' '); blank >= 0) name[blank] = '\n';
  const Markup title = Markup::Own(name);
  const Value record{{"tid", id},
                     {"id", id},
                     {"l", offer["l"]},
                     {"sid", offer["sid"]},
                     // The cell shows its count as a text.
                     {"c", _(this, "Цена").Html() + ": " + offer["p"].Text()}};
  cell.item = New<cCommonItem>(main_, {.p = record,
                                       .box = {.width = CELL_WIDTH, .height = CELL_HEIGHT},
                                       .title = title,
                                       .separateCount = false,
                                       .fixedSize = true,
                                       .image = ServerFile("pics/skills/big/", id.Text(), ".png"),
                                       .useCache = true});
  // The mark is made here without a place; Update sets that each time the cell comes into sight.
  cell.checkMark = ui::Image(*marks_, "gui/check.png");
  cell.checkMark->AddFilter(GlowFilter{.color = 0});
  return cell;
}

void cSkillGrid::Click(const Value& record) {
  if (record["e"] == hero::SKILL_LEARNABLE) {
    // The answer holds its own copies of the callback and the record and does not use the grid,
    // which may be gone by the time the player agrees.
    ui::Confirm(main_, _(this, "Получить навык") + "\n" + NameOf("skill", record["id"]) + " ?",
                Unowned([onClick = onClick_, record] { onClick(record); }), 130);
    return;
  }
  const bool isLearned = record["e"] == hero::SKILL_LEARNED;
  ui::Notice(main_, _(this, isLearned ? "Навык уже получен." : "Невозможно получить навык."),
             {0, isLearned ? 120.0 : 130.0});
}
