/*
 * Lays out three tabs in a draggable window: the info card, the lasting effects and the
 * immunities. The constructor brings the record into the shape the card reads, builds the three
 * pages, and picks the page to open from the modifier keys. The two lists come from one builder,
 * which is told whether to add a column for `t`. The window gets its place on screen in ShowAt,
 * which must follow construction.
 */
#include "brindlefen/areas/battle/cStackWindow.h"

#include "brindlefen/areas/battle/BattleFigures.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace {

// ShowAt uses these sizes as well as the box, to see whether the window fits beside the pointer.
constexpr double WIDTH = 310, HEIGHT = 360;
// The list frame is 250 high and a row 40: five rows take 200, which leaves 50 for the titles.
constexpr std::size_t ROWS_IN_VIEW = 5;
// In the order of the AddTab calls, because ShowTab is given these values.
enum Tab { TAB_PARAMETERS, TAB_EFFECTS, TAB_IMMUNITIES };

}  // namespace

cStackWindow::cStackWindow(cMain& main, const Value& unit, const Value& ruler, Modifiers keys)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH,
                             .height = HEIGHT,
                             .shadow = true,
                             .isDraggable = true,
                             .closeAfterMouseUp = true,
                             .OnEscClose = [] {}}}) {
  const Value stack = CardValues(unit);
  stack.Set("id", unit["tid"]);
  stack.Set("count", unit["count"]);
  const auto card = main.GetData()->UnitInfoSprite(
      {{"unit", stack}, {"adds", ruler["params"]}, {"talismans", ruler["talismans"]}, {"button", false}});
  // The record holds bare ids, but MakeSpellList reads `entry["id"]`, so each id is wrapped in an
  // entry of its own. These have no `t`, hence the list without rounds.
  const Value immunities = Value::List();
  for (const Value& id : unit["immune"]) immunities.Push({{"id", id}});

  const auto tabs = New<cTabPanel>(main, {.box = {.width = 280, .height = 290},
                                          .head_height = 30,
                                          .button_width = 77,
                                          .button_border = 13,
                                          .body_border = 11,
                                          .button_fontsize = 10});
  tabs->AddTab({.name = _(this, "Параметры"), .content = card});
  tabs->AddTab({.name = _(this, "Эффекты"), .content = MakeSpellList(unit["effects"], true)});
  tabs->AddTab({.name = _(this, "Иммунитеты"), .content = MakeSpellList(immunities, false)});
  // Alt counts only together with Shift; alone it still opens the parameters.
  tabs->ShowTab(!keys.shift ? TAB_PARAMETERS : (keys.alt ? TAB_IMMUNITIES : TAB_EFFECTS));
  tabs->ClipTo(280, 320);
  SetContents(tabs);
  ui::CloseCross(*this, Weak([this] { Destroy(); }), {WIDTH - 15 - 16, 25});
}

Value cStackWindow::CardValues(const Value& unit) {
  const Value values = battle::ReadEntry(unit, {{"arrows", "shots"}, {"mind", "min_dmg"}, {"maxd", "max_dmg"}});
  for (const char* key : {"attack", "defense", "hp_left", "speed", "hp", "morale", "luck"}) values.Set(key, unit[key]);
  return values;
}

// Both layouts are 240 wide in all: 50 + 190, or 50 + 160 + 30. The column for `t` takes its width
// from the names.
Ref<cControlBase> cStackWindow::MakeSpellList(const Value& entries, bool withRounds) {
  cGrid::Options layout{.titles = {"", _(this, "Эффект")},
                        .cell = {.height = 40},
                        .columnsWidth = {50, 190},
                        .style = 0,
                        .columnDisabledArray = {0, 1, 1}};
  if (withRounds) {
    layout.titles.push_back("t");
    layout.columnsWidth = {50, 160, 30};
  }
  const auto frame = New<cControlBase>(main_, {.width = 260, .height = 250});
  const auto grid = frame->Add<cGrid>(layout);
  grid->ShowGrid();
  // Rows are built in the callback, whose cells must match the titles: two, and a third when
  // `withRounds` is set.
  grid->SetLazyContent(
      entries, Weak([this, withRounds](const Value& entry, int) {
        const Value id = entry["id"].Int();
        const QString picture = ServerFile("pics/spells/tiny/", main_.GetData()->Spell(id)["@EFFECT"].Text(), ".png");
        cGrid::Row row = {
            New<cCommonItem>(main_,
                             {.box = {.width = 48, .height = 36}, .image = picture, .tooltip = TextOf("spell", id)}),
            New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = NameOf("spell", id), .width = 150})};
        const double rounds = entry["t"].Number();
        // A negative `t` is shown as a dash instead of a number.
        if (withRounds) row.push_back(ui::CellText(Markup::Escaped(rounds < 0 ? "-" : NumberText(rounds))));
        return row;
      }));
  if (entries.Size() > static_cast<int>(ROWS_IN_VIEW)) ui::Scroll(*frame, grid, 250);
  return frame;
}

// Opens to the right of and below the pointer, or flips to the other side on an axis where it
// would not fit. A pointer at x = 500 without room on the right gives 500 - 310 - 1 = 189, so the
// window ends just short of it.
void cStackWindow::ShowAt(Point pointer) {
  const double x = pointer.x + WIDTH > cMain::WINDOW_WIDTH ? pointer.x - WIDTH - 1 : pointer.x;
  const double y = pointer.y + HEIGHT > cMain::WINDOW_HEIGHT ? pointer.y - HEIGHT - 1 : pointer.y;
  main_.GetDialogSprite()->AddChild(Ref(this), Round(x), Round(y));
  TakeFocus();
}
