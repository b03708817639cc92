/*
 * Shows a list of offerings from which the player picks one and gives it up for experience, either
 * troops by number or a single artefact. The constructor takes the coefficient `c` and the list
 * `l` from the given record. A click in the grid goes to Choose, which stores the record and then
 * refreshes the name, the stepper and the sum of experience. The displayed sum and the question
 * come from the same GetExperience, and the command goes out through the callback given to that
 * question.
 */
#include "brindlefen/areas/city/cSacrificeTab.h"

#include "brindlefen/areas/city/AltarRules.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

constexpr int VISIBLE_ROWS = 7;
constexpr double VIEW_HEIGHT = VISIBLE_ROWS * ui::ITEM_CELL_SIZE + 10;

}  // namespace

cSacrificeTab::cSacrificeTab(cMain& main, const Value& params, bool isForTroops)
    : cAltarTab(main), isForTroops_(isForTroops), coefficient_(params["c"].Number()) {
  AddTitle(_(this, "Принести в жертву"), TOP);
  name_ = ui::CenteredInert(*this, cTextF::TEXT_TYPE_SIMPLE, {}, TOP + 26, ALTAR_TAB_WIDTH);
  AddControls();
  // Comes last, because it chooses the first offering at once, and Choose writes to the name, the
  // stepper and the experience field.
  AddOfferings(params["l"]);
}

cSacrificeTab::~cSacrificeTab() = default;

void cSacrificeTab::AddControls() {
  std::vector<Ref<DisplayObject>> row;
  // An artefact gets no stepper. GetCount and Choose test the null pointer, and the count is then
  // 1.
  if (isForTroops_) {
    stepper_ = Add<cNumericStepper>({.minValue = 1, .value = 1});
    stepper_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { ShowExperience(); }));
    row = {ui::Label(*this, _(this, "Количество:")), stepper_};
  }
  experience_ = Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                             .width = 80,
                             .height = ui::BUTTON_HEIGHT,
                             .autoSize = AutoSize::None,
                             .wordWrap = false,
                             .fixedSize = true,
                             .border = true});
  confirmButton_ = ui::OkButton(*this, Weak([this] { AskToSacrifice(); }));
  confirmButton_->SetTooltip(_(this, "Принести в жертву"));
  row.insert(row.end(), {ui::Label(*this, _(this, "сумма опыта:")), experience_, confirmButton_});
  LineUp(row, TOP + 54);
}

void cSacrificeTab::AddOfferings(const Value& list) {
  // Shared, because the grid asks for cells long after this method has returned.
  const auto offered = std::make_shared<const std::vector<Value>>(list.Items());
  const auto recordOf = [](const Value& entry) {
    // GetExperience reads `cp` from the chosen record, so the cell's record has to carry it along.
    const Value record = ui::ItemCellRecord(entry, {"cp", "dmax_base"});
    record.Set("time", SecondsLeft(entry));
    return record;
  };
  confirmButton_->SetEnabled(!offered->empty());
  if (!offered->empty()) Choose(recordOf(offered->front()));

  const auto grid =
      AddItemGrid({.selectable = !list.IsEmpty(), .OnClick = Weak([this](const Value& record) { Choose(record); })},
                  ALTAR_TAB_HEIGHT - VIEW_HEIGHT, VIEW_HEIGHT);
  // The cells are made as they scroll into sight; a short row is filled with empty ones.
  grid->SetLazyItems({.count = std::max<int>(std::ssize(*offered), IN_ROW)}, Weak([this, offered, recordOf](int index) {
                       return ui::MakeItemCell(
                           main_, index < std::ssize(*offered) ? recordOf(offered->at(index)) : ui::ItemCellRecord({}));
                     }));
  // Exactly seven full rows still fit without a scrollbar; one entry more brings it.
  if (list.Size() > VISIBLE_ROWS * IN_ROW) Add<cScrollbar>({.target = grid});
}

void cSacrificeTab::Choose(const Value& record) {
  // A click on a filler cell leaves the former choice in place.
  if (ui::IsEmptyItemCell(record)) return;
  chosen_ = record;
  name_->SetHtml(NameOf("item", record["tid"]));
  // The maximum stays at 1 or more, so the range is never empty. This goes before ShowExperience,
  // which reads the stepper's value.
  if (stepper_) stepper_->SetParams({.maxValue = std::max(record["c"].Number(), 1.0), .value = 1});
  ShowExperience();
}

double cSacrificeTab::GetCount() { return stepper_ ? stepper_->GetValue() : 1; }

double cSacrificeTab::GetExperience() {
  // For example, 5 units with a `cp` of 20 and a coefficient of 0.5 give 50.
  if (isForTroops_) return GetCount() * chosen_["cp"].Number() * coefficient_;
  const double fullPrice = cUtils::CalculateItemFullPrice(main_.GetData()->Item(chosen_["tid"]).Child("PRICE"));
  return altar::ArtefactExperience(chosen_, fullPrice, coefficient_);
}

void cSacrificeTab::ShowExperience() {
  if (chosen_.Exists()) experience_->SetText(cUtils::GetSeparatedText(GetExperience()));
}

void cSacrificeTab::AskToSacrifice() {
  if (!chosen_.Exists()) return;
  const double experience = GetExperience();
  // An artefact that yields nothing, or whose id is -1, raises no question. Troops skip this test.
  if (!isForTroops_ && (experience == 0 || chosen_["id"] == -1)) return;

  // Stops a second question while this one is open. Ask's last callback enables the button again;
  // the sending callback does not.
  confirmButton_->SetEnabled(false);
  const double count = GetCount();
  // The record and the count are copied now, so that what is sent matches the question even if the
  // choice changes meanwhile.
  const auto send = Keep([this, item = chosen_, count] {
    auto& city = main_.Module<cCity>();
    // Troops are named by their kind `tid` with a count, an artefact by its own `id`.
    isForTroops_ ? city.CommandAltarPassUnits(item["tid"], count) : city.CommandAltarPassItems(item["id"]);
  });
  const Markup question =
      _(this, "Принести в жертву<br>%0 x%1<br>за %2 опыта?",
        {NameOf("item", chosen_["tid"]), count, markup::Plain(cUtils::GetSeparatedText(experience))});
  Ask(question, {400, 150}, send, Weak([this] { confirmButton_->SetEnabled(true); }));
}
