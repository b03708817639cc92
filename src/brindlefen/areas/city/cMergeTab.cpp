/*
 * Lets the player choose a result, give items for it and start the merge. The stepper drives the
 * tab: ChooseItem sets its range for the clicked offer, and each change of its value runs
 * GiveChosenItem, which moves items between the offer's cell and given_, redraws the given row and
 * recomputes the chance. Choosing another result or clearing does not reset this tab but calls
 * rebuild_, so given_ belongs to one result for the whole life of the tab. The merge itself is a
 * command to cCity.
 */
#include "brindlefen/areas/city/cMergeTab.h"

#include <map>
#include <memory>

#include "brindlefen/areas/city/AltarRules.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double TITLE_HEIGHT = 28, SECTION_HEIGHT = 86;
constexpr int AVAILABLE_ROWS = 3;

// The height of a row of cells, or of one that scrolls beside its bar, which is no shorter than its arrows and thumb.
double RowView(bool scrolls) { return scrolls ? cScrollbar::ShortestHeight() : ui::ITEM_CELL_SIZE; }

}  // namespace

cMergeTab::cMergeTab(cMain& main, const Value& params, int resultIndex, Callback<int> rebuild)
    : cAltarTab(main), resultIndex_(resultIndex), result_(params["res"][resultIndex]), rebuild_(std::move(rebuild)) {
  // Left empty here; UpdateMergeChance writes the text with the chance.
  chanceTitle_ = AddTitle({}, TOP);
  MakeResultList(params["res"], TOP + TITLE_HEIGHT);
  AddTitle(_(this, "Отдаю:"), TOP + SECTION_HEIGHT);
  MakeMergeCurrentList();
  // The stepper must exist before the offers are made, because MakeMergeSpheresList ends by
  // choosing the first offer, which sets the stepper.
  AddControls(TOP + 2 * SECTION_HEIGHT);
  const double availableY = TOP + 2 * SECTION_HEIGHT + 40;
  AddTitle(_(this, "Доступно:"), availableY);
  MakeMergeSpheresList(params["l"], availableY + TITLE_HEIGHT);
  // Needed even when no offer was chosen, as it gives the title its text and the confirm button
  // its first state.
  UpdateMergeChance();
}

cMergeTab::~cMergeTab() = default;

void cMergeTab::MakeResultList(const Value& results, double y) {
  // The results stand in one row; more scroll beside a bar, each cell made as it comes into sight.
  const auto entries = std::make_shared<const std::vector<Value>>(results.Items());
  const int count = static_cast<int>(entries->size());
  const Function<Ref<cCommonItem>(int)> cellAt = Weak([this, entries](int index) {
    const Value& entry = entries->at(index);
    const Value record = ui::ItemCellRecord(entry);
    // The id is the place in the list, not the item's own id, because `choose` hands it to
    // rebuild_ as a result index.
    record.Set("id", index);
    record.Set("time", SecondsLeft(entry));
    return ui::MakeItemCell(main_, record);
  });
  const auto choose = Weak([this](const Value& record) { rebuild_(record["id"].Int()); });
  const bool scrolls = count > IN_ROW;
  const auto list = AddItemGrid({.selectable = true, .selectFirstItem = false, .OnClick = choose}, y, RowView(scrolls));
  // The chosen result's cell is made ahead, so that it can take the focus even when it lies out of
  // sight. An index outside the list makes none, and nothing is focused.
  std::map<int, Ref<cCommonItem>> made;
  if (resultIndex_ >= 0 && resultIndex_ < count) made[resultIndex_] = cellAt(resultIndex_);
  list->SetLazyItems({.count = count}, cellAt, made);
  if (!made.empty()) list->SetFocusItem(made.begin()->second);
  if (scrolls) Add<cScrollbar>({.target = list});
}

void cMergeTab::MakeMergeCurrentList() {
  // The row is built anew on each change, so the old one goes first. The bar goes with it; there
  // is one only while the given types overflow the row.
  if (givenList_) givenList_->Destroy();
  if (givenBar_) givenBar_->Destroy();
  cItemsControll::Items cells;
  for (const Value& entry : given_) cells.push_back(ui::MakeItemCell(main_, ui::ItemCellRecord(entry)));
  ui::PadWithEmptyItemCells(main_, cells, IN_ROW);
  // As the results, the given types that pass the row scroll beside a bar.
  const bool scrolls = std::ssize(cells) > IN_ROW;
  givenList_ = AddItemGrid({.items = cells}, TOP + SECTION_HEIGHT + TITLE_HEIGHT, RowView(scrolls));
  if (scrolls) givenBar_ = Add<cScrollbar>({.target = givenList_});
}

void cMergeTab::AddControls(double y) {
  // The maximum stays 0, so nothing can be given, until ChooseItem sets a range.
  stepper_ = Add<cNumericStepper>({.maxValue = 0});
  stepper_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { GiveChosenItem(stepper_->GetValue()); }));
  confirmButton_ = ui::OkButton(*this, Weak([this] { AskToMerge(); }));
  confirmButton_->SetTooltip(_(this, "Получить артефакт"));
  clearButton_ = ui::CancelButton(*this, Weak([this] { AskToClear(); }));
  clearButton_->SetTooltip(_(this, "Отменить все изменения"));
  LineUp({stepper_, confirmButton_, clearButton_}, y);
}

void cMergeTab::MakeMergeSpheresList(const Value& items, double y) {
  // The offers fill three rows, padded with empty cells; more scroll beside a bar, each cell made as it comes into
  // sight.
  const auto offers = std::make_shared<std::vector<Value>>();
  for (const Value& item : items) {
    const Value record = ui::ItemCellRecord(item, {"level", "sub_level"});
    if (!ui::IsEmptyItemCell(record) && altar::IsOffered(item, result_)) offers->push_back(record);
  }
  const Function<Ref<cCommonItem>(int)> cellAt = Weak([this, offers](int index) {
    // Places past the last offer are the padding and get an empty cell.
    if (index >= std::ssize(*offers)) return ui::MakeItemCell(main_, ui::ItemCellRecord({}));
    cCommonItem::Options looks = ui::ItemCellOptions(offers->at(index));
    looks.showCount = true;
    return New<cCommonItem>(main_, looks);
  });
  const bool hasOffers = !offers->empty();
  constexpr int SHOWN = AVAILABLE_ROWS * IN_ROW;
  availableList_ = AddItemGrid({.selectable = hasOffers,
                                .selectFirstItem = false,
                                .OnClick = Weak([this](const Value& record) { ChooseItem(record); })},
                               y, ui::ItemCellsLength(AVAILABLE_ROWS));
  std::map<int, Ref<cCommonItem>> made;
  // The first cell is made ahead because ChooseItem needs its record at once and must find that
  // same cell in the list.
  if (hasOffers) made[0] = cellAt(0);
  availableList_->SetLazyItems({.count = std::max<int>(std::ssize(*offers), SHOWN)}, cellAt, made);
  if (std::ssize(*offers) > SHOWN) Add<cScrollbar>({.target = availableList_});
  if (hasOffers) ChooseItem(made[0]->GetParams());
}

void cMergeTab::ChooseItem(const Value& record) {
  // A click brings only the record, so the cell is found by comparing records; its count is
  // updated later through chosen_.
  for (const auto& cell : availableList_->GetItems()) {
    if (cell && cell->GetParams() == record) chosen_ = cell;
  }
  const double given = GivenCount(record["tid"]);
  // The cell shows what is left, so the given part is added back: with 3 given and 7 left the
  // stepper runs to 10 and starts at 3. For a universal sphere the limit is 1.
  const double most = altar::IsUniversalSphere(result_) ? 1 : given + record["c"].Number();
  stepper_->SetParams({.maxValue = most, .value = given});
}

void cMergeTab::GiveChosenItem(double count) {
  if (!chosen_) return;
  const Value item = chosen_->GetParams();
  const Value type = item["tid"];
  // This must come before given_ changes, since it uses the old given count: 7 left and 3 given,
  // with 5 wanted, leaves 7 + 3 - 5 = 5.
  chosen_->UpdateItemCount(NumberText(item["c"].Number() + GivenCount(type) - count));
  if (count > 0) {
    // There is one entry for each type, and a new count replaces the old. At 0 the entry is
    // removed, so it takes no cell and does not enter the chance.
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
  // Tested after the read above, as a changed number recomputes chance_. The button's state is no
  // substitute, because SetButtonsEnabled ignores the chance.
  if (chance_ <= 0) return;

  confirmButton_->SetEnabled(false);
  const Value ingredients = Value::List();
  // The command gets just type and count, copied now, so the merge uses the set for which the
  // question showed the chance.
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
  // A yes asks for a fresh tab with the same result, whose given_ starts empty; a no just gives
  // the buttons back.
  Ask(_(this, "Отменить?"), {300, 120}, Weak([this] { rebuild_(resultIndex_); }),
      Weak([this] { SetButtonsEnabled(true); }));
}

void cMergeTab::SetButtonsEnabled(bool enabled) {
  confirmButton_->SetEnabled(enabled);
  clearButton_->SetEnabled(enabled);
}
