/*
 * Edits tomorrow's ichor exchange of a fief: for each artifact a count and a rate, and a switch
 * for whether the fief works. The top row shows the treasuries, and its text fields are also where
 * the sums are kept, read back through Amount. A change of a count runs ComputeNeededTreasury,
 * which updates the needed sum and may clear the switch. Save sends the switch and the offers,
 * Transfer sends money to the fief's treasury, and UpdateCashes writes new sums into the fields.
 */
#include "brindlefen/areas/fortress/cFeodSetsWindow.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = cFortress::FEOD_SETS_CONTENT_WIDTH, HEIGHT = cFortress::FEOD_SETS_CONTENT_HEIGHT;
// A fifth of the width, for the five columns that AddTreasuryRow makes; another column there needs
// another divisor here.
constexpr double COLUMN = WIDTH / 5, OFFERS_VIEW = 350, ROW_HEIGHT = 64, GAP = 10;
constexpr double TRANSFER_WIDTH = 280, TRANSFER_HEIGHT = 100;

// A stepper with its bounds written under it.
Ref<cControlBase> BoundedStepper(cMain& main, Ref<cNumericStepper>& stepper, double least, double most, double value) {
  const auto cell = New<cControlBase>(main);
  // The stepper is handed back through the reference, since the caller needs the cell for the grid
  // and the stepper for its value and events.
  stepper = cell->Add<cNumericStepper>({.box = {.width = 70}, .minValue = least, .maxValue = most, .value = value});
  const auto bounds =
      cell->AddChild(ui::CellText(markup::Plain(Grouped(least) + " - " + Grouped(most))), 0, stepper->Height() + 2);
  ui::CenterX(*bounds, stepper->Width());
  return cell;
}

}  // namespace

cFeodSetsWindow::cFeodSetsWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true, .isDraggable = true}}),
      fid_(params["f"]["fid"]) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  double y =
      ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE,
                   markup::Colored(markup::GOLD, _(this, "Настройки Феода Крепости %0", {NameOf("fortress", fid_)})), 4,
                   WIDTH - fortress::CLOSE_WIDTH)
          ->Bottom() +
      GAP;
  fortress::CloseButton(*contents, WIDTH, Weak([this] { Close(); }));
  AddTreasuryRow(*contents, params, y);
  y += 90;
  y = ui::Centered(
          *contents, cTextF::TEXT_TYPE_SIMPLE,
          markup::Colored(markup::GOLD, _(this, "Ассортимент, количество и пропорции обмена Ихора в Феоде на завтра")),
          y, WIDTH)
          ->Bottom() +
      4;

  for (const Value& record : params["l"]) {
    const double cmin = record["cmin"].Number(), cmax = record["cmax"].Number();
    const double pmin = record["pmin"].Number(), pmax = record["pmax"].Number();
    // As a stepper holds it.
    const auto held = [](double value, double least, double most) {
      // Offers count towards the needed treasury before their steppers exist, so the starting
      // values must already lie within the bounds. With bounds 5 and 20, a value of 2 gives 5, 12
      // stays and 50 gives 20. A NaN fails the comparison and gives the least.
      return value > least ? std::fmin(value, most) : least;
    };
    feod_items_.push_back({.record = record,
                           .count = held(fortress::SavedOrMost(record["cnext"], cmin, cmax), cmin, cmax),
                           .rate = held(fortress::SavedOrMost(record["pnext"], pmin, pmax), pmin, pmax)});
  }
  // The offers must be complete by now, because the grid takes its row count from feod_items_ and
  // its rows refer to them by index.
  const auto offers = MakeOffers();
  contents->AddChild(offers, Round((WIDTH - offers->Width()) / 2) - 8, Round(y));
  // A list lower than OFFERS_VIEW gets a view of its own height: 200 stays 200, while 900 is shown
  // through 350.
  ui::Scroll(*contents, offers, std::min(OFFERS_VIEW, offers->Height()));

  // Comes after AddTreasuryRow and the loop above, since it reads the offers, the next day's
  // treasury field and the switch.
  ComputeNeededTreasury();
  ui::TextButton(*contents, _(this, "Сохранить настройки"), 120, Weak([this] { Save(); }),
                 {(WIDTH - 120) / 2, HEIGHT - fortress::BUTTON_HEIGHT - 6});
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

cFeodSetsWindow::~cFeodSetsWindow() = default;

// Rows are built lazily, so an offer may have no stepper yet; the value kept in the offer then
// stands in for it. Rate works the same way.
double cFeodSetsWindow::Offer::Count() const { return numericC ? numericC->GetValue() : count; }

double cFeodSetsWindow::Offer::Rate() const { return numericP ? numericP->GetValue() : rate; }

void cFeodSetsWindow::AddTreasuryRow(cControlBase& contents, const Value& params, double y) {
  const Markup titles[] = {_(this, "Требуется казны Феода"), _(this, "Казна Феода на завтра"),
                           _(this, "Казна Крепости"), _(this, "Казна клана"), _(this, "Феод завтра работает")};
  for (int column = 0; column < 5; ++column) {
    ui::Centered(contents, cTextF::TEXT_TYPE_MINI, markup::Colored(markup::GOLD, titles[column]), y, COLUMN)
        ->SetX(column * COLUMN);
  }
  const double valueY = y + 30;
  // The field is centred over one column's width and then moved to its column, so column 2 starts
  // at 2 * COLUMN. It is returned because later code rewrites its text and reads the sum back from
  // it.
  const auto value = [&](int column, const Value& amount) {
    const auto field = ui::Centered(contents, cTextF::TEXT_TYPE_SIMPLE, markup::Plain(Grouped(amount)), valueY, COLUMN);
    field->SetX(column * COLUMN);
    return field;
  };
  // Holds 0 until ComputeNeededTreasury runs at the end of the constructor.
  feod_need_cash_ = value(0, 0);
  feod_next_cash_ = value(1, params["f"]["cash"]);
  feod_fortress_cash_ = value(2, params["f"]["fcash"]);
  feod_clan_cash_ = value(3, params["ccash"]);
  // The buttons stand under columns 2 and 3, the fortress's and the clan's treasuries, from which
  // Transfer takes the money.
  for (const Treasury from : {FROM_FORTRESS, FROM_CLAN}) {
    const double column = from == FROM_FORTRESS ? 2 : 3;
    ui::TextButton(contents, _(this, "В Феод"), 80, Weak([this, from] { Transfer(from); }),
                   {Round(column * COLUMN + (COLUMN - 80) / 2), valueY + 24});
  }
  feod_is_work_ = contents.Add<cCheckbox>({.box = {.x = Round(4 * COLUMN + (COLUMN - 32) / 2), .y = valueY},
                                           .isChecked = params["f"]["work"] == "t",
                                           .callBack = Weak([this] { ClickWork(); })});
}

Ref<cControlBase> cFeodSetsWindow::MakeOffers() {
  const auto panel = New<cControlBase>(main_);
  const auto grid = fortress::TitledGrid(
      *panel,
      {_(this, "Артефакт"), _(this, "Цена создания"), fortress::TwoLines(_(this, "Остаток"), _(this, "сегодня")),
       fortress::TwoLines(_(this, "Обмен"), _(this, "сегодня")),
       fortress::TwoLines(_(this, "Количество"), _(this, "завтра")),
       fortress::TwoLines(_(this, "Обмен"), _(this, "завтра"))},
      {70, 110, 90, 90, 130, 130}, ROW_HEIGHT, {});
  // The panel is what scrolls.
  grid->SetLazyContent({.count = static_cast<int>(feod_items_.size()), .view = panel},
                       Weak([this](int index) { return MakeOfferRow(index); }));
  return panel;
}

// Called by the grid for a row it needs. It starts the steppers from the values kept in the offer
// and stores the new steppers there, so that Count and Rate read them from then on.
std::vector<Ref<DisplayObject>> cFeodSetsWindow::MakeOfferRow(std::size_t index) {
  Offer& offer = feod_items_[index];
  const Value& record = offer.record;
  Ref<cNumericStepper> countStepper, rateStepper;
  const auto count = BoundedStepper(main_, countStepper, record["cmin"].Number(), record["cmax"].Number(), offer.count);
  const auto rate = BoundedStepper(main_, rateStepper, record["pmin"].Number(), record["pmax"].Number(), offer.rate);
  offer.numericC = countStepper;
  offer.numericP = rateStepper;
  // The value is copied into the offer, from which a row built again would start. The handler
  // captures a bare pointer, so that the stepper does not hold a reference to itself.
  countStepper->On(cNumericStepper::CHANGE_VALUE, Weak([this, index, stepper = countStepper.Get()] {
                     feod_items_[index].count = stepper->GetValue();
                     ComputeNeededTreasury();
                   }));
  // No new sum is needed here, as the needed treasury is made from prices and counts, not from
  // rates.
  rateStepper->On(cNumericStepper::CHANGE_VALUE,
                  Weak([this, index, stepper = rateStepper.Get()] { feod_items_[index].rate = stepper->GetValue(); }));
  return {fortress::ItemCell(main_, record["tid"]),
          ui::CellText(markup::Plain(Grouped(record["price"]))),
          ui::CellText(fortress::PlainOrDash(record["cnow"])),
          ui::CellText(record["pnow"].Number() > 0 ? "x" + markup::Plain(record["pnow"]) : "-"),
          count,
          rate};
}

// Turns a shown sum back into a number by removing the separators that Grouped put in, so these
// fields must hold nothing but a grouped number.
double cFeodSetsWindow::Amount(const Ref<cTextF>& field) const { return cUtils::RemoveSeparators(field->Text()); }

// Goes through all the offers, with or without a built row, pairing each price with tomorrow's
// count. The switch goes off when nothing is needed or when the next day's treasury is too small.
void cFeodSetsWindow::ComputeNeededTreasury() {
  std::vector<std::pair<double, double>> costs;
  for (const Offer& offer : feod_items_) costs.emplace_back(offer.record["price"].Number(), offer.Count());
  const double needed = fortress::NeededTreasury(costs);
  feod_need_cash_->SetText(Grouped(needed));
  // Only ever cleared here: the player sets the switch.
  if (needed == 0 || fortress::IsTreasuryShort(needed, Amount(feod_next_cash_))) feod_is_work_->SetCheck(false);
}

void cFeodSetsWindow::ClickWork() {
  // Switching off needs no check. Switching on is undone with a notice when the treasury is short.
  if (!feod_is_work_->IsChecked()) return;
  if (!fortress::IsTreasuryShort(Amount(feod_need_cash_), Amount(feod_next_cash_))) return;
  feod_is_work_->SetCheck(false);
  ui::Notice(main_, _(this, "В Феоде на завтра недостаточно казны"));
}

void cFeodSetsWindow::Save() {
  // With nothing to pay for, the fief cannot be saved as working. This comes before the switch is
  // read, so the question below already warns that the fief will not work.
  if (Amount(feod_need_cash_) <= 0) feod_is_work_->SetCheck(false);
  const bool works = feod_is_work_->IsChecked();
  const Markup question =
      _(this, "Сохранить настройки") + (works ? Markup("?") : "?<br>" + _(this, "Феод завтра работать не будет"));
  // The switch's state is fixed when the question is asked, so what is sent agrees with its
  // wording; the offers are gathered on confirmation.
  ui::Confirm(main_, question, Weak([this, works] {
                Value offers = Value::List();
                for (Offer& offer : feod_items_) {
                  // An offer without an ftid goes out with the id 0.
                  offers.Push({{"id", offer.record["ftid"].Exists() ? offer.record["ftid"] : Value(0)},
                               {"tid", offer.record["fttid"]},
                               {"c", offer.Count()},
                               {"p", offer.Rate()}});
                }
                main_.Module<cFortress>().CommandFeodSetsSave({{"fid", fid_}, {"w", works ? 1 : 0}, {"l", offers}});
              }));
}

void cFeodSetsWindow::Transfer(Treasury from) {
  // Read from the field at the click, so the limit follows the latest sums that UpdateCashes has
  // written.
  const double amount = Amount(from == FROM_FORTRESS ? feod_fortress_cash_ : feod_clan_cash_);
  // Stops at an empty treasury, where a stepper from 1 to the amount would have no valid range.
  // The negation also stops a NaN.
  if (!(amount > 0)) return;
  const auto contents = New<cControlBase>(main_, {.width = TRANSFER_WIDTH, .height = TRANSFER_HEIGHT});
  ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, _(this, "Передать в казну Феода"), 4, TRANSFER_WIDTH);
  const auto count = contents->Add<cNumericStepper>({.box = {.y = 32}, .minValue = 1, .maxValue = amount, .value = 1});
  ui::CenterX(*count, TRANSFER_WIDTH);
  const auto window = New<cWindow>(
      main_, {.caption = from == FROM_FORTRESS ? _(this, "Из казны Крепости") : _(this, "Из казны клана"),
              .contents = contents,
              .flags = cWindow::FLAG_NEED_CENTER,
              .box = {.width = TRANSFER_WIDTH + 30, .height = TRANSFER_HEIGHT + 50, .border = 3, .isModal = true}});
  // The buttons inside the window refer to it weakly, since a strong reference would make the
  // window hold itself. They test the reference before they destroy it.
  const WeakRef<cWindow> shown = window;
  // With an amount of 1 the stepper's range is the single value 1, so a button for the most would
  // do nothing.
  if (amount > 1) {
    ui::MaxButton(*contents, count->Weak([count = count.Get(), amount] { count->SetValue(amount); }),
                  {Round(count->Right() + 6), 32});
  }
  ui::OkCancelRow(*contents, {TRANSFER_WIDTH / 2, TRANSFER_HEIGHT - 28}, Weak([this, from, count, shown] {
    // The count is read and sent before the window that holds the stepper is destroyed.
    main_.Module<cFortress>().CommandFeodAddCash({{"fid", fid_}, {"t", from}, {"c", count->GetValue()}});
    if (shown) shown->Destroy();
  }),
                  Weak([shown] {
                    if (shown) shown->Destroy();
                  }));
  contents->ClipTo(TRANSFER_WIDTH, TRANSFER_HEIGHT);
  ui::ShowCentered(main_, window);
}

// Replaces the three treasury sums but not the needed one, which depends on the offers alone.
// Transfer and ClickWork read these same fields, so their next checks use the new sums.
void cFeodSetsWindow::UpdateCashes(const Value& params) {
  feod_clan_cash_->SetText(Grouped(params["ccash"]));
  feod_fortress_cash_->SetText(Grouped(params["fcash"]));
  feod_next_cash_->SetText(Grouped(params["cash"]));
}

void cFeodSetsWindow::Close() {
  // Destroys the steppers before the window itself. Offers whose rows were never built have none,
  // hence the tests.
  for (Offer& offer : feod_items_) {
    if (offer.numericC) offer.numericC->Destroy();
    if (offer.numericP) offer.numericP->Destroy();
  }
  Destroy();
}
