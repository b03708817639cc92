/*
 * Shows the crafting tab: a grid of recipes on the left, and on the right the results and
 * ingredients of the chosen one. ChooseRecipe() stores the record in recipe_ and rebuilds both
 * right-hand parts, which work with no recipe too. MakeCraftResultContainer() asks
 * GetCurrentState() whether something stands in the way: if so it shows the reason, otherwise the
 * button that leads through AskToCraft() and CraftQuestion() to the smithy's Craft command. A
 * cooldown runs on a timer whose Tick() updates the text and rebuilds the result part when the
 * time is up, so the timer has to be removed in TearDown().
 */
#include "brindlefen/areas/crafting/cCraftTab.h"

#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/areas/crafting/cBlackSmith.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

// The right column ends at 690 (380 + 310), inside the 696 to which the tab is clipped.
constexpr double WIDTH = 696, HEIGHT = 420, GRID_TOP = 100, RIGHT_X = 380, RIGHT_WIDTH = 310;
// The recipes keep clear of the tab panel's frame at their left.
constexpr double LEFT_X = 12;
constexpr double CONFIRM_WIDTH = 320, CAPTIONED_MARGIN = 70;  // the caption stands above the contents
constexpr double QUESTION_GAP = 8;                            // under the question's text
constexpr int RECIPES_IN_ROW = 7, RECIPES_IN_COL = 6, RESULTS = 6, INGREDIENTS_IN_ROW = 6, INGREDIENTS_IN_COL = 3;

// %0 is filled from d of the server's answer.
constexpr const char* EXPLANATION =
    "Получив в квесте профессию Создателя, герой может создавать здесь артефакты. Шанс увеличения мастерства зависит "
    "от уровня профессии и уровня рецепта. Созданные артефакты получают повышенную прочность: +%0% за каждый уровень "
    "профессии.";

// Shows the value in red while the profession carries a penalty other than 0, and plain otherwise.
Markup Cursed(const Value& profession, const Value& value) {
  const Markup text = markup::Plain(value);
  return profession["penalty"].Number() != 0 ? "<FONT COLOR='#FF0000'>" + text + "</FONT>" : text;
}

}  // namespace

cCraftTab::cCraftTab(cMain& main, cBlackSmith& smithy, const Value& params)
    : cControlBase(main), smithy_(smithy), params_(params), stock_(params["r"]["i"]) {
  ClipTo(WIDTH, HEIGHT);
  const Value profession = params["p"];
  Markup title = _(this, "Профессия не получена");
  if (HasProfession()) {
    const double penalty = profession["penalty"].Number();
    // Fills %2 of the title. Without a penalty it is empty and the title ends after the level;
    // with a penalty of 10 it adds the curse and "10%" in red.
    const Markup curse = penalty == 0 ? Markup()
                                      : ". " + _(this, "Проклятие") + ": <FONT COLOR='#FF0000'>" +
                                            markup::Plain(profession["penalty"]) + "%</FONT>";
    title = _(this, "Мастерство Создателя артефактов: %0, уровень профессии: %1%2",
              {Cursed(profession, profession["power"]), Cursed(profession, profession["level"]), curse});
  }
  const auto heading = crafting::Heading(*this, title, 0, WIDTH);
  heading->SetTextColor(cTextF::GOLD);
  Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
               .text = _(this, EXPLANATION, {markup::Plain(params["d"])}),
               .y = heading->Bottom() + 2,
               .width = WIDTH,
               .align = Align::Center,
               .mouseEnabled = false});

  crafting::Heading(*this, _(this, "Рецепты"), GRID_TOP - 22, crafting::CellsLength(RECIPES_IN_ROW), 14, LEFT_X);
  // Besides the grid this gives back the cell matching c of the answer, which is chosen at the end
  // of the constructor.
  const auto chosen =
      crafting::MakeItemsGrid(main, {.items = params["r"]["r"],
                                     .inRow = RECIPES_IN_ROW,
                                     .inCol = RECIPES_IN_COL,
                                     .lazy = true,
                                     .current = params["c"],
                                     .OnClick = Weak([this](const Value& record) { ChooseRecipe(record); })});
  recipes_ = chosen.grid;
  AddChild(recipes_, LEFT_X, GRID_TOP);
  ui::Scroll(*this, recipes_, crafting::CellsLength(RECIPES_IN_COL));

  crafting::Heading(*this, _(this, "Результат"), GRID_TOP - 22, RIGHT_WIDTH, 14, RIGHT_X);
  const double ingredientsTop =
      GRID_TOP + crafting::CellsLength(RECIPES_IN_COL) - crafting::CellsLength(INGREDIENTS_IN_COL);
  crafting::Heading(*this, _(this, "Ингредиенты"), ingredientsTop - 22, RIGHT_WIDTH, 14, RIGHT_X);
  // Both parts are first made without a recipe, so that the right side is filled even when no
  // current recipe was found below.
  MakeCraftResultContainer(profession["level"]);
  MakeIngredients();
  if (chosen.current) {
    recipes_->SetFocusItem(chosen.current);
    ChooseRecipe(chosen.current->GetParams());
  }
}

// The timer entry is held outside the tree of controls, so destroying the tab would not end it by
// itself.
void cCraftTab::TearDown() {
  cTimer::removeFunction(leftToReadyTimerFunctionId_);
  cControlBase::TearDown();
}

void cCraftTab::ChooseRecipe(const Value& record) {
  // Records without a positive tid are no recipes. Choosing the same tid again is ignored too,
  // which spares a rebuild; while recipe_ is still empty any real recipe passes.
  if (record["tid"].Number() <= 0 || (recipe_.Exists() && record["tid"] == recipe_["tid"])) return;
  recipe_ = record;
  MakeCraftResultContainer(params_["p"]["level"]);
  MakeIngredients();
}

void cCraftTab::MakeIngredients() {
  // The grid and its bar are separate children of the tab, so both must go, or the old bar would
  // stay beside the new grid.
  if (ingredients_) ingredients_->Destroy();
  if (ingredientsBar_) ingredientsBar_->Destroy();
  // Each cost is marked with what the stock has of it as its cell is made.
  const Value costs = recipe_.Exists() ? recipe_["costs"] : Value::List();
  const auto grid =
      crafting::MakeItemsGrid(
          main_, {.items = costs,
                  .inRow = INGREDIENTS_IN_ROW,
                  .inCol = INGREDIENTS_IN_COL,
                  .selectable = false,
                  .lazy = true,
                  .label = Weak([this](const Value& cost) { return crafting::IngredientCount(cost, stock_); }),
                  .OnClick = Weak([this](const Value& record) {
                    if (!crafting::IsEmptyCell(record)) crafting::ShowItemInfo(main_, record);
                  })})
          .grid;
  // Puts the three ingredient rows level with the last three of the six recipe rows, so both grids
  // end at the same height. The constructor places the heading by the same sum.
  const double top = GRID_TOP + crafting::CellsLength(RECIPES_IN_COL) - crafting::CellsLength(INGREDIENTS_IN_COL);
  ingredients_ = AddChild(grid, RIGHT_X, top);
  ingredientsBar_ = ui::Scroll(*this, grid, crafting::CellsLength(INGREDIENTS_IN_COL));
}

// Builds the right-hand result part anew, replacing the former one. It runs for a new recipe and
// at the end of a cooldown, and the level given here is the one AskToCraft() will later count
// with.
void cCraftTab::MakeCraftResultContainer(const Value& skillLevel) {
  if (result_) result_->Destroy();
  // The text was a child of the destroyed container; letting go of it keeps Tick() from writing
  // into it.
  state_ = {};
  result_ = Add<cControlBase>({.x = RIGHT_X, .y = GRID_TOP, .width = RIGHT_WIDTH});
  // The result is one row of six cells; more results scroll beside a bar, each cell made as it comes into sight.
  const Value results = recipe_["result"];
  const auto cells =
      crafting::MakeItemsGrid(main_, {.items = results,
                                      .inRow = RESULTS,
                                      .inCol = 1,
                                      .selectable = false,
                                      .lazy = true,
                                      .label = [](const Value& item) { return markup::Plain(item["c"]); },
                                      .OnClick = Weak([this](const Value& record) {
                                        if (!crafting::IsEmptyCell(record)) crafting::ShowItemInfo(main_, record);
                                      })})
          .grid;
  // Six results fit the single row; a seventh starts a second row and needs the bar.
  if (results.Size() > RESULTS) {
    ui::Scroll(*result_, cells, cScrollbar::ShortestHeight());
  } else {
    result_->AddChild(cells, 0, 0);
  }
  // More than a query: during a cooldown this call also starts the timer.
  const Markup state = GetCurrentState();
  const double y = cells->Bottom() + 12;
  // Any reason takes the place of the button, so a craft can be asked for only when
  // GetCurrentState() came back empty.
  if (!state.isEmpty()) {
    state_ = ui::Centered(*result_, cTextF::TEXT_TYPE_SIMPLE, state, y, RIGHT_WIDTH);
    return;
  }
  const double level = skillLevel.Number();
  const auto button =
      ui::TextButton(*result_, _(this, "Создать"), 80, Weak([this, level] { AskToCraft(level); }), {0, y});
  ui::CenterX(*button, RIGHT_WIDTH);
}

// Gathers the facts for the crafting rules, which pick the text. Without a profession the cooldown
// counts as 0, so no timer is started for it.
Markup cCraftTab::GetCurrentState() {
  const Value profession = params_["p"];
  const crafting::CraftState state{
      .hasProfession = HasProfession(),
      .secondsLeft = HasProfession()
                         ? crafting::CooldownLeft(profession["time"].Number(), cUtils::GetDifferenceServerTime(),
                                                  cUtils::GetClientTime())
                         : 0,
      .hasRecipe = recipe_.Exists(),
      .level = profession["level"].Number(),
      .recipeLevel = recipe_["level"].Number(),
      .enoughIngredients = crafting::HasIngredients(recipe_["costs"], stock_)};
  const QString text = crafting::CraftStateText(state);
  if (state.hasProfession && state.secondsLeft > 0) {
    secondsLeft_ = state.secondsLeft;
    // Choosing another recipe during a cooldown comes through here again. Without removing the
    // running timer, two would count secondsLeft_ down at double speed.
    cTimer::removeFunction(leftToReadyTimerFunctionId_);
    leftToReadyTimerFunctionId_ = cTimer::addFunction({.interval = 1, .func = Weak([this] { Tick(); })});
    // The rule's text serves as a template whose %0 takes the time left.
    return _(this, Markup::Own(text), {Markup::Escaped(cTimer::GetTime(secondsLeft_))});
  }
  // The rules name the state by its text of the client's own.
  return text.isEmpty() ? Markup() : _(this, Markup::Own(text));
}

// With 2 seconds left the ticks show 1, then 0, and the third removes the timer and rebuilds the
// result part, which checks the state afresh.
void cCraftTab::Tick() {
  if (secondsLeft_ > 0) {
    --secondsLeft_;
    // The timer is started before MakeCraftResultContainer() has set state_, hence the test.
    if (state_) state_->SetHtml(_(this, "До восстановления: %0", {Markup::Escaped(cTimer::GetTime(secondsLeft_))}));
    return;
  }
  cTimer::removeFunction(leftToReadyTimerFunctionId_);
  MakeCraftResultContainer(params_["p"]["level_o"]);
}

void cCraftTab::AskToCraft(double skillLevel) {
  // The question keeps the recipe it was asked about, even if recipe_ is given another one later.
  const Value recipe = recipe_;
  bool offersParams = false;
  // One fitting result is enough to offer the extra parameters: at skill 5, results with
  // add_params levels 7 and 4 offer them because of the 4.
  for (const Value& result : recipe["result"]) {
    if (result["add_params"].Exists() && result["add_params"]["level"].Number() <= skillLevel) offersParams = true;
  }
  const double chance = crafting::CraftMasteryChance(skillLevel, recipe["level"].Number());
  // The results stand a line each where the question names them, each written only when it is shown.
  const Markup results = u"\uE000";
  // %0 receives the private-use character as a marker, and Spliced() puts the result lines in its
  // place.
  const Markup text =
      _(this, "%0\n\nШанс увеличения мастерства: %1%\nВремя восстановления: %2",
        {results, Markup::Escaped(NumberText(chance)), Markup::Escaped(cTimer::GetTime(recipe["time"].Number()))});
  // The lines are written after this method has returned, so their function shares ownership of
  // the list instead of pointing into a local.
  const auto made = std::make_shared<const std::vector<Value>>(recipe["result"].Items());
  const MadeLines lines = MadeLines::Spliced(text, results, static_cast<int>(made->size()), Unowned([made](int index) {
                                               const Value& result = (*made)[index];
                                               return NameOf("item", result["tid"]) + " x" + markup::Plain(result["c"]);
                                             }));
  ui::ShowCentered(main_, CraftQuestion(recipe, lines, offersParams));
}

// Builds the part below the question first, because its height decides how much room is left for a
// text that may name many results.
Ref<cControlBase> cCraftTab::CraftQuestion(const Value& recipe, const MadeLines& text, bool offersParams) {
  const auto contents = New<cControlBase>(main_);
  // What stands under the question, which keeps its place within the screen: the question names every result.
  const auto rest = New<cControlBase>(main_);
  double y = 0;
  Ref<cCheckbox> withParams, withPearl;
  if (offersParams) {
    withParams = rest->Add<cCheckbox>(
        {.box = {.y = y}, .text = _(this, "С дополнительными параметрами за тройную цену"), .fontSize = 10});
    withPearl = rest->Add<cCheckbox>({.box = {.y = withParams->Bottom() + 4},
                                      .text = _(this, "Отдать Жемчужину для гарантии бонусных параметров"),
                                      .fontSize = 10});
    y = withPearl->Bottom() + 8;
  }
  // The callbacks are needed before the window exists, so they share a holder that is filled at
  // the end. It is weak, so the buttons do not keep their own window alive.
  const auto window = std::make_shared<WeakRef<cWindow>>();
  const auto close = [window] {
    if (const auto open = window->Lock()) open->Destroy();
  };
  // Bound to the smithy and not to this tab, and without capturing the tab: a new CraftInfo answer
  // may replace the tab while the question is still open.
  const auto ok = smithy_.Weak([&smithy = smithy_, close, recipe, withParams, withPearl] {
    // The ticks are read before close() destroys the window. Without offered parameters both
    // references are empty and p and pearl are sent as 0.
    const bool params = withParams && withParams->IsChecked();
    // The pearl counts only together with the parameters; ticked alone it is sent as 0.
    const bool pearl = params && withPearl && withPearl->IsChecked();
    close();
    smithy.CommandCraft({{"id", recipe["id"]}, {"p", params ? 1 : 0}, {"pearl", pearl ? 1 : 0}});
  });
  const auto okButton = ui::OkCancelRow(*rest, {CONFIRM_WIDTH / 2, y}, ok, smithy_.Weak(close));
  const auto warning = ui::Centered(*rest, cTextF::TEXT_TYPE_MINI,
                                    _(this, "Перед созданием уберите на Склад все нужные артефакты, входящие в рецепт"),
                                    okButton->Bottom() + 6, CONFIRM_WIDTH);
  warning->SetTextColor(0xFF0000);
  // What the screen leaves after the margin, the gap and the lower part: with a lower part of 100
  // that is the window height less 178. The lower bound keeps the text's room usable when the rest
  // is tall.
  const double room =
      std::max(cMain::WINDOW_HEIGHT - CAPTIONED_MARGIN - QUESTION_GAP - rest->Height(), cScrollbar::ShortestHeight());
  contents->AddChild(rest, 0, ui::QuestionText(*contents, text, CONFIRM_WIDTH, room) + QUESTION_GAP);
  const auto framed =
      ui::Framed(contents, {30, CAPTIONED_MARGIN}, {.shadow = true, .isModal = true}, _(this, "Создать"));
  *window = framed;
  return framed;
}
