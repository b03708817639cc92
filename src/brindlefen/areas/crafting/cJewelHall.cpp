/*
 * Builds the jewel hall as two columns, creating gems on the left and cutting them on the right,
 * both fed by the profession data the constructor takes from the reply. Creation follows the list
 * of levels: FollowLevel recomputes the costs, and AskToCreate asks for confirmation and sends the
 * command. Cutting follows the chosen gem: ChooseGem stores it, rewrites the chance and the costs,
 * and lets MakeCutGate show either the button or the reason there is none, while AskToCut confirms
 * and sends. Both commands go out through cGrail, and the hall does not alter its gems itself: a
 * new payload makes a new hall.
 */
#include "brindlefen/areas/crafting/cJewelHall.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/areas/crafting/GrailParts.h"
#include "brindlefen/areas/crafting/cGrail.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double COLUMNS_TOP = 104, COLUMN_WIDTH = 340, COLUMN_GAP = 20, ROW_GAP = 6, CONFIRM_MARGIN = 30;
constexpr double CAPTIONED_MARGIN = 70;  // the caption stands above the contents
constexpr int GEMS_IN_ROW = 6, GEMS_IN_COL = 2, MOST_LEVELS = 1000;
constexpr Color HEADING = 0xFFE794;

// A small caption, then the control under it; gives the bottom of the two.
double Captioned(cControlBase& column, const Markup& caption, const Ref<DisplayObject>& control, double y) {
  const auto label = ui::Mini(column, caption, {0, y});
  column.AddChild(control, 0, Round(label->Bottom() + 2));
  // ROW_GAP is already in the result, so a caller can pass it straight on as the y of the next
  // block.
  return control->Bottom() + ROW_GAP;
}

// The gem's description, which the client writes from the catalogue and the gem's values.
Markup JewelText(cMain& main, const Value& gem) { return main.GetData()->MakeJewelryText(gem["jewelry"]); }

}  // namespace

cJewelHall::cJewelHall(cMain& main, const Value& params) : cControlBase(main), params_(params) {
  ClipTo(crafting::HALL_WIDTH, crafting::HALL_HEIGHT);
  // Without a payload the hall stays an empty panel, and the controls of both columns are never
  // made.
  if (!params.Exists()) return;
  // The hall fills in what the profession lacks on its own copy, and the reply stays as it came.
  jewel_ = params["profs"]["jewel"].IsContainer() ? params["profs"]["jewel"].DeepCopy() : Value::Record();
  crafter_ = params["profs"]["crafter"];
  // Has to come before the mastery line and the two columns, which all read jewel_.
  crafting::DefaultProfession(jewel_);
  const auto line = crafting::MasteryLine(*this, "Мастерство Ювелира: %0, уровень профессии: %1%2", jewel_);
  const MarkupList lines = {
      _(this, "Стать Ювелиром могут только Создатели от %0 уровня.", {markup::Plain(crafter_["min"])}),
      _(this, "Артефакт, инкрустированный драгоценным камнем, получает особые свойства."),
      _(this, "Мастерство Ювелира повышается при создании и огранке драгоценных камней."),
      _(this, "При неудачной огранке драгоценный камень полностью разрушается."),
  };
  ui::Centered(*this, cTextF::TEXT_TYPE_MINI, Joined(lines, "<br>"), line->Bottom() + 4, crafting::HALL_WIDTH);

  // The columns and their gap take 2 * 340 + 20 = 700; whatever the hall has beyond that is split
  // evenly between the two sides.
  const double left = (crafting::HALL_WIDTH - 2 * COLUMN_WIDTH - COLUMN_GAP) / 2;
  const auto creation = Add<cControlBase>({.x = left, .y = COLUMNS_TOP, .width = COLUMN_WIDTH});
  const auto cutting =
      Add<cControlBase>({.x = left + COLUMN_WIDTH + COLUMN_GAP, .y = COLUMNS_TOP, .width = COLUMN_WIDTH});
  width_ = COLUMN_WIDTH;
  MakeCreation(*creation);
  MakeCutting(*cutting);
}

void cJewelHall::MakeCreation(cControlBase& column) {
  crafting::Heading(column, _(this, "Создание"), 0, COLUMN_WIDTH, 14)->SetTextColor(HEADING);
  const Value craftInfo = params_["craft_info"];
  Value kinds = Value::List();
  // These are possible results and not costs, so their count is left blank.
  for (const Value& tid : craftInfo["tids"]) kinds.Push({{"tid", tid}, {"c", ""}});
  const auto options = crafting::CostCells(main_, kinds);
  double y = Captioned(column, _(this, "Возможные варианты:"), options, 24);

  Value costs = Value::List();
  // c_base keeps the cost for one level, because FollowLevel overwrites the count on show and
  // needs the untouched figure to multiply.
  for (const Value& cost : jewel_["craft_price"])
    costs.Push({{"tid", cost["tid"]}, {"c", cost["c"]}, {"c_base", cost["c"]}});
  creationCosts_ = crafting::CostCells(main_, costs);
  y = Captioned(column, _(this, "Затраты на одну попытку создания:"), creationCosts_, y);

  const Markup chance = _(this, "Шанс на создание камня: %0%", {markup::Plain(jewel_["craft_chance"])}) + "<br>" +
                        _(this, "При успехе профессия повысится на %0 с шансом %1%",
                          {markup::Plain(jewel_["up_prof_by_craft"]), markup::Plain(jewel_["up_chance_by_craft"])});
  y = ui::Mini(column, chance, {0, y})->Bottom() + ROW_GAP;

  const auto label = ui::Label(column, _(this, "Создать камень"), {0, y});
  ListItems rows;
  // At least one row; and no absurd number of them, which would only stall the hall.
  const int highest = std::clamp(craftInfo["max_level"].Int(), 1, MOST_LEVELS);
  // The id of a row is the level itself, which FollowLevel and AskToCreate read back with GetId.
  for (int level = 1; level <= highest; ++level)
    rows.push_back({LevelPhrase({}, markup::Plain(level)), {{"id", level}}});
  levels_ = column.Add<cList>({.box = {.width = 70}, .items = rows, .numItems = 10, .textSize = 12, .id = highest - 1});
  ui::PlaceRightOf(*levels_, *label, 8);
  levels_->On(cList::CHANGE_VALUE, Weak([this] { FollowLevel(); }));
  // The cells still show the cost for one level; this brings them to the level the list starts
  // with.
  FollowLevel();
  y = std::max(label->Bottom(), levels_->Bottom()) + ROW_GAP + 4;

  // An empty gate means that creation is open; otherwise its text takes the button's place. This
  // is judged once, when the hall is built, so a wait that runs out while the hall is on show does
  // not bring up the button by itself.
  const QString gate = crafting::CreationGate(crafter_, jewel_, cUtils::GetServerTime());
  if (gate.isEmpty()) {
    ui::CenterX(*ui::TextButton(column, _(this, "Создать камень"), 120, Weak([this] { AskToCreate(); }), {0, y}),
                COLUMN_WIDTH);
  } else {
    // The rules name what bars the way by its text of the client's own.
    ui::Centered(column, cTextF::TEXT_TYPE_MINI,
                 _(this, Markup::Own(gate), {Markup::Escaped(cTimer::GetFullTime(jewel_["time"].Number()))}), y,
                 COLUMN_WIDTH);
  }
}

// Always multiplies the base: a cost of 20 shows 60 at level 3 and 40 after going back to level 2.
// Multiplying the shown count instead would pile up with each change.
void cJewelHall::FollowLevel() {
  const double level = levels_->GetId().toDouble();
  for (const auto& cell : creationCosts_->GetItems())
    cell->UpdateItemCount(cUtils::GetSeparatedText(cell->GetParams()["c_base"].Number() * level));
}

void cJewelHall::MakeCutting(cControlBase& column) {
  crafting::Heading(column, _(this, "Огранка"), 0, COLUMN_WIDTH, 14)->SetTextColor(HEADING);
  // Sorted in a vector of its own, so params_ keeps the order of the reply.
  std::vector<Value> stones = params_["jewel_stones"].Items();
  crafting::SortGems(stones);
  const auto grid = crafting::MakeItemsGrid(
      main_, {.items = Value::ListOf(stones),
              .inRow = GEMS_IN_ROW,
              .inCol = GEMS_IN_COL,
              .current = params_["c"],
              .label = [](const Value& gem) { return Markup::Escaped(cCommonItem::GemLabel(gem["jewelry"])); },
              .OnClick = Weak([this](const Value& record) { ChooseGem(record); })});
  gems_ = grid.grid;
  for (const auto& cell : gems_->GetItems()) {
    const Value gem = cell->GetParams();
    // A cell whose record has no jewelry data has nothing to describe and gets no tooltip.
    if (gem["jewelry"].Exists()) cell->SetTooltip(JewelText(main_, gem), Align::Left);
  }
  const auto label = ui::Mini(column, _(this, "Ваши драгоценные камни:"), {0, 24});
  column.AddChild(gems_, 0, Round(label->Bottom() + 2));
  // Two rows of six are in view, so a thirteenth gem is reached by scrolling.
  ui::Scroll(column, gems_, crafting::CellsLength(GEMS_IN_COL));
  double y = gems_->Bottom() + ROW_GAP;

  ui::Mini(column, _(this, "Затраты на одну попытку огранки:"), {0, y});
  // The holder's height is fixed at one cell and what stands below is placed from it, so ChooseGem
  // can swap the costs without moving the chance or the gate.
  cutCosts_ = column.Add<cControlBase>({.y = y + 16, .height = crafting::CELL_SIZE});
  // The base price stays on show until a gem is chosen, as ChooseGem replaces it only for a record
  // that exists.
  cutCosts_->AddChild(crafting::CostCells(main_, jewel_["up_price"]));
  y = cutCosts_->Y() + crafting::CELL_SIZE + ROW_GAP + 12;
  cutChance_ = ui::Mini(column, {}, {0, y}, COLUMN_WIDTH);
  // cutChance_ is still empty, so its bottom cannot be used yet; 34 leaves room for the two lines
  // ChooseGem writes.
  cutGateY_ = y + 34;
  gem_ = {};
  // ChooseGem runs in either case: with no current gem it still writes the unknown chance and
  // makes the gate. It uses cutCosts_, cutChance_ and cutGateY_, so this has to stay after they
  // are set.
  if (grid.current) {
    gems_->SetFocusItem(grid.current);
    ChooseGem(grid.current->GetParams());
  } else {
    ChooseGem({});
  }
}

void cJewelHall::ChooseGem(const Value& record) {
  // A click on an empty cell keeps the earlier choice. A record that does not exist passes on
  // purpose, since MakeCutting uses it to say that no gem is chosen.
  if (record.Exists() && crafting::IsEmptyCell(record)) return;
  gem_ = record;
  const Markup chance = gem_.Exists() ? markup::Plain(gem_["jewelry"]["up_chance"]) + "%" : "?%";
  cutChance_->SetHtml(_(this, "Шанс на огранку камня: %0", {chance}) + "<br>" +
                      _(this, "При успехе профессия повысится на %0 с шансом %1%",
                        {markup::Plain(jewel_["up_prof_by_up"]), markup::Plain(jewel_["up_chance_by_up"])}));
  if (gem_.Exists()) {
    // The old cells go first, or the new ones would be laid over them at the same spot.
    cutCosts_->DiscardChildren();
    cutCosts_->AddChild(
        crafting::CostCells(main_, crafting::CutCost(gem_, jewel_["up_price"], jewel_["up_price_add"])));
  }
  // The gate depends on gem_, so it is made again after each accepted choice.
  MakeCutGate();
}

void cJewelHall::MakeCutGate() {
  // cutGate_ holds either the button or the text, so one reference is enough to remove whichever
  // stood here; otherwise they would pile up at the same height.
  if (cutGate_) cutGate_->Destroy();
  // The column is not kept as a field but found through cutChance_, which therefore has to stay a
  // direct child of it.
  const auto column = cutChance_->Parent().As<cControlBase>();
  const QString gate = crafting::CuttingGate(crafter_, jewel_, gem_);
  if (gate.isEmpty()) {
    const auto button =
        ui::TextButton(*column, _(this, "Огранить камень"), 120, Weak([this] { AskToCut(); }), {0, cutGateY_});
    ui::CenterX(*button, COLUMN_WIDTH);
    cutGate_ = button;
  } else {
    // The rules name what bars the way by its text of the client's own.
    cutGate_ = ui::Centered(*column, cTextF::TEXT_TYPE_MINI, _(this, Markup::Own(gate)), cutGateY_, COLUMN_WIDTH);
  }
}

void cJewelHall::AskToCreate() {
  // Read once, so the question and the command name the same level.
  const QString level = levels_->GetId();
  constexpr double WIDTH = 300;
  const auto contents = New<cControlBase>(main_, {.width = WIDTH});
  const Markup question = _(this, "Создать драгоценный камень") + "<br>" +
                          _(this, "%0 уровня", {markup::Plain(level)}) + "<br>" +
                          _(this, "с шансом в %0%?", {markup::Plain(jewel_["craft_chance"])});
  double y = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, question, 0, WIDTH)->Bottom() + 6;
  y = ui::Centered(*contents, cTextF::TEXT_TYPE_MINI, _(this, "Кровь повышает шанс создания конкретного камня"), y,
                   WIDTH)
          ->Bottom() +
      6;
  Value offers = Value::List();
  // Each key is the tid of the gem to favour behind one leading character, which mid(1) drops:
  // "x57" gives 57. The entry's i is the item to give with its amount, and p is the gain in
  // chance.
  for (const auto& [key, offer] : jewel_["craft_chance_up"].Entries())
    offers.Push({{"tid", offer["i"]["tid"]}, {"c", offer["i"]["c"]}, {"target_tid", key.mid(1)}, {"p", offer["p"]}});
  const auto blood = crafting::CostCells(main_, offers, true);
  for (const auto& cell : blood->GetItems()) {
    const Value offer = cell->GetParams();
    cell->SetTooltip(
        _(this, "Повысить на %0% шанс создания: %1", {markup::Plain(offer["p"]), NameOf("item", offer["target_tid"])}));
  }
  contents->AddChild(blood, 0, y);
  ui::CenterX(*blood, WIDTH);
  y = blood->Bottom() + 6;
  const auto box =
      contents->Add<cCheckbox>({.box = {.y = y}, .text = _(this, "Отдать Кровь для увеличения шанса"), .fontSize = 10});
  ui::CenterX(*box, WIDTH);
  y = box->Bottom() + 8;

  // The buttons are made before the window that will frame them, so their handlers share this
  // slot, which is filled after framing. It is weak because a strong reference held by the
  // window's own buttons would keep the window alive.
  const auto window = std::make_shared<WeakRef<cWindow>>();
  // Captures main and the controls it reads, but not the hall, which a new payload can replace
  // while this window is open.
  const auto ok = main_.Weak([&main = main_, window, level, blood, box] {
    const Value chosen = blood->GetCurrentItemData();
    const bool give = box->IsChecked();
    // With the box ticked and no offer chosen, the handler returns before closing anything, so the
    // question stays open for a choice.
    if (give && !chosen.Exists()) {
      cDialog::ShowDialog(main, {.text = _<cGrail>("Выберите Кровь"), .buttons = cDialog::BUTTON_OK, .isModal = true});
      return;
    }
    if (const auto open = window->Lock()) open->Destroy();
    // With the box unticked both chance_up and target_tid go out as 0, even if an offer is
    // selected in the cells.
    main.Module<cGrail>().CommandJewelryCraft(
        {{"l", level}, {"chance_up", give ? 1 : 0}, {"target_tid", give ? chosen["target_tid"].Number() : 0}});
  });
  const auto cancel = main_.Weak([window] {
    if (const auto open = window->Lock()) open->Destroy();
  });
  ui::OkCancelRow(*contents, {WIDTH / 2, y}, ok, cancel);
  const auto framed =
      ui::Framed(contents, {CONFIRM_MARGIN, CAPTIONED_MARGIN},
                 {.border = cBorder::TYPE_3, .shadow = true, .isModal = true}, _(this, "Создать камень"));
  *window = framed;
  // Shown only once the slot is filled, so that both buttons find the window to close.
  ui::ShowCentered(main_, framed);
}

void cJewelHall::AskToCut() {
  if (!gem_.Exists()) return;
  constexpr double WIDTH = 350;
  // The window keeps its own gem, so it asks about and sends the one it was opened for, whatever
  // gem_ becomes later.
  const Value gem = gem_;
  const auto contents = New<cControlBase>(main_, {.width = WIDTH});
  double y = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, JewelText(main_, gem), 0, WIDTH)->Bottom() + 6;
  y = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE,
                   _(this, "Шанс на огранку камня: %0", {markup::Plain(gem["jewelry"]["up_chance"]) + "%"}), y, WIDTH)
          ->Bottom() +
      6;
  Ref<cCheckbox> pearl;
  // At a chance of 100 a pearl could add nothing, so no box is made, pearl stays null and the
  // buttons move up.
  if (gem["jewelry"]["up_chance"].Number() != 100) {
    pearl = contents->Add<cCheckbox>({.box = {.y = y},
                                      .text = _(this, "Отдать Жемчужину для увеличения базового шанса в три раза"),
                                      .fontSize = 10});
    ui::CenterX(*pearl, WIDTH);
    y = pearl->Bottom() + 8;
  }
  const auto window = std::make_shared<WeakRef<cWindow>>();
  const auto close = [window] {
    if (const auto open = window->Lock()) open->Destroy();
  };
  // Unlike in the creation window nothing can be left unchosen here, so the window closes at once.
  const auto ok = main_.Weak([&main = main_, close, gem, pearl] {
    close();
    // pearl goes out as 1 only if the box was made and is ticked.
    main.Module<cGrail>().CommandJewelryInlay({{"id", gem["id"]}, {"pearl", pearl && pearl->IsChecked() ? 1 : 0}});
  });
  ui::OkCancelRow(*contents, {WIDTH / 2, y}, ok, main_.Weak(close));
  const auto framed = ui::Framed(contents, {CONFIRM_MARGIN, CAPTIONED_MARGIN},
                                 {.border = cBorder::TYPE_3, .shadow = true, .isModal = true}, _(this, "Огранить"));
  *window = framed;
  ui::ShowCentered(main_, framed);
}
