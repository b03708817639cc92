#include "brindlefen/areas/city/cMergeTab.h"

#include "brindlefen/areas/city/AltarRules.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double TITLE_HEIGHT = 28, SECTION_HEIGHT = 86;
constexpr int AVAILABLE_ROWS = 3;

}  // namespace

cMergeTab::cMergeTab(cMain& main, const Value& params, int resultIndex, Callback<int> rebuild)
    : cAltarTab(main), resultIndex_(resultIndex), result_(params["res"][resultIndex]), rebuild_(std::move(rebuild)) {
  chanceTitle_ = AddTitle({}, TOP);
  MakeResultList(params["res"], TOP + TITLE_HEIGHT);
  AddTitle(_(this, "Отдаю:"), TOP + SECTION_HEIGHT);
  MakeMergeCurrentList();
  AddControls(TOP + 2 * SECTION_HEIGHT);
  const double availableY = TOP + 2 * SECTION_HEIGHT + 40;
  AddTitle(_(this, "Доступно:"), availableY);
  MakeMergeSpheresList(params["l"], availableY + TITLE_HEIGHT);
  UpdateMergeChance();
}

cMergeTab::~cMergeTab() = default;

void cMergeTab::MakeResultList(const Value& results, double y) {
  cItemsControll::Items cells;
  // The results stand in one row, which shows no more.
  for (const Value& entry :
       ui::ShownWhole(results, {.pitch = ui::ITEM_CELL_SIZE, .room = ui::ITEM_CELL_SIZE, .perRow = IN_ROW})) {
    const Value record = ui::ItemCellRecord(entry);
    record.Set("id", cells.size());
    record.Set("time", SecondsLeft(entry));
    cells.push_back(ui::MakeItemCell(main_, record));
  }
  const auto choose = Weak([this](const Value& record) { rebuild_(record["id"].Int()); });
  const auto list = AddItemGrid({.items = cells, .selectable = true, .OnClick = choose}, y, ui::ITEM_CELL_SIZE);
  list->SetFocusItem(list->GetItemById(resultIndex_));
}

void cMergeTab::MakeMergeCurrentList() {
  if (givenList_) givenList_->Destroy();
  cItemsControll::Items cells;
  for (const Value& entry : given_) cells.push_back(ui::MakeItemCell(main_, ui::ItemCellRecord(entry)));
  ui::PadWithEmptyItemCells(main_, cells, IN_ROW);
  givenList_ = AddItemGrid({.items = cells}, TOP + SECTION_HEIGHT + TITLE_HEIGHT, ui::ITEM_CELL_SIZE);
}

void cMergeTab::AddControls(double y) {
  stepper_ = Add<cNumericStepper>({.maxValue = 0});
  stepper_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { GiveChosenItem(stepper_->GetValue()); }));
  confirmButton_ = ui::OkButton(*this, Weak([this] { AskToMerge(); }));
  confirmButton_->SetTooltip(_(this, "Получить артефакт"));
  clearButton_ = ui::CancelButton(*this, Weak([this] { AskToClear(); }));
  clearButton_->SetTooltip(_(this, "Отменить все изменения"));
  LineUp({stepper_, confirmButton_, clearButton_}, y);
}

void cMergeTab::MakeMergeSpheresList(const Value& items, double y) {
  cItemsControll::Items cells;
  // The offers stand in rows that show no more than these, without a scroll bar.
  constexpr int MOST_SHOWN = AVAILABLE_ROWS * IN_ROW;
  for (const Value& item : items) {
    if (std::ssize(cells) == MOST_SHOWN) break;
    const Value record = ui::ItemCellRecord(item, {"level", "sub_level"});
    if (ui::IsEmptyItemCell(record) || !altar::IsOffered(item, result_)) continue;
    cCommonItem::Options looks = ui::ItemCellOptions(record);
    looks.showCount = true;
    cells.push_back(New<cCommonItem>(main_, looks));
  }
  const bool hasOffers = !cells.empty();
  ui::PadWithEmptyItemCells(main_, cells, AVAILABLE_ROWS * IN_ROW);
  availableList_ = AddItemGrid(
      {.items = cells, .selectable = hasOffers, .OnClick = Weak([this](const Value& record) { ChooseItem(record); })},
      y, ui::ItemCellsLength(AVAILABLE_ROWS));
  if (hasOffers) ChooseItem(cells.front()->GetParams());
}

void cMergeTab::ChooseItem(const Value& record) {
  for (const auto& cell : availableList_->GetItems()) {
    if (cell->GetParams() == record) chosen_ = cell;
  }
  const double given = GivenCount(record["tid"]);
  const double most = altar::IsUniversalSphere(result_) ? 1 : given + record["c"].Number();
  stepper_->SetParams({.maxValue = most, .value = given});
}

void cMergeTab::GiveChosenItem(double count) {
  if (!chosen_) return;
  const Value item = chosen_->GetParams();
  const Value type = item["tid"];
  chosen_->UpdateItemCount(NumberText(item["c"].Number() + GivenCount(type) - count));
  if (count > 0) {
    given_.Set(type,
               {{"id", type}, {"tid", type}, {"c", count}, {"level", item["level"]}, {"sub_level", item["sub_level"]}});
  } else {
    given_.Remove(type);
  }
  MakeMergeCurrentList();
  UpdateMergeChance();
}

void cMergeTab::UpdateMergeChance() {
  chance_ = altar::MergeChance(result_, given_);
  chanceTitle_->SetHtml(_(this, "Хочу получить (шанс %0%):", {chance_}));
  confirmButton_->SetEnabled(chance_ > 0);
}

void cMergeTab::AskToMerge() {
  // A number that was only typed counts too.
  stepper_->GetValue();
  if (chance_ <= 0) return;

  confirmButton_->SetEnabled(false);
  const Value ingredients = Value::List();
  for (const Value& entry : given_) ingredients.Push({{"tid", entry["tid"]}, {"c", entry["c"]}});
  const Callback<> enable = Weak([this] { SetButtonsEnabled(true); });
  const auto merge = Keep([this, ingredients, enable] {
    enable();
    main_.Module<cCity>().CommandAltarTakeSphere(result_["tid"], ingredients);
  });
  Ask(_(this, "Шанс на успех: %0%<br>Пробуем получить артефакт?", {chance_}), {300, 150}, merge, enable);
}

void cMergeTab::AskToClear() {
  SetButtonsEnabled(false);
  Ask(_(this, "Отменить?"), {300, 120}, Weak([this] { rebuild_(resultIndex_); }),
      Weak([this] { SetButtonsEnabled(true); }));
}

void cMergeTab::SetButtonsEnabled(bool enabled) {
  confirmButton_->SetEnabled(enabled);
  clearButton_->SetEnabled(enabled);
}
