/*
 * Lets the player pick an item, a count, a recipient and who pays the tax, then confirm the parcel
 * in a purchase dialog. The item picked in the grid is kept in chosen_, from which the name, the
 * limit of the count and the tax all follow. Choose changes it and brings the name and the stepper
 * into line; Send reads the fields, works out the tax and opens the dialog. The command goes to
 * cTavern only from the dialog's callback, which also closes this window.
 */
#include "brindlefen/areas/tavern/cParcelWindow.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/tavern/TavernRules.h"
#include "brindlefen/areas/tavern/TavernWidgets.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"

namespace {

constexpr Point CONTENTS{310, 340}, CELL{44, 44};
// The grid's view shows three whole rows with the gaps between them: 3 * 44 + 2 * 5 = 142. That is
// also what LEAST_CELLS fills, 15 cells at 5 in a row.
constexpr double MARGIN = 30, GAP = 8, VIEW_HEIGHT = 142;
constexpr int IN_ROW = 5, LEAST_CELLS = 15;

// Gives empty markup where there is no item, so the name line stays blank when nothing can be
// sent.
Markup ItemName(const Value& item) { return item.Exists() ? __("item::name::" + item["tid"].Text()) : Markup(); }

}  // namespace

cParcelWindow::cParcelWindow(cMain& main, const Value& items)
    : cControlBase(main,
                   {.width = CONTENTS.x + MARGIN, .height = CONTENTS.y + MARGIN, .shadow = true, .isModal = true}),
      chosen_(items[0]) {
  ClipTo(CONTENTS.x + MARGIN, CONTENTS.y + MARGIN);
  SetStoneBackground();
  SetBorder(1);
  const auto contents =
      Add<cControlBase>({.x = MARGIN / 2, .y = MARGIN / 2, .width = CONTENTS.x, .height = CONTENTS.y});
  const auto title =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Отправить посылку:"), 0, CONTENTS.x);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {CONTENTS.x - ui::OK_BUTTON_WIDTH, 0});

  // The first item counts as chosen from the start, so a parcel can be sent without pressing any
  // cell. The layout below is measured from this line downwards, each row from the bottom of the
  // one before.
  name_ = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, ItemName(chosen_), title->Bottom() + GAP, CONTENTS.x);
  const double rowTop = name_->Bottom() + GAP;
  const auto countLabel = ui::Label(*contents, _(this, "Количество"), {0, rowTop});
  // The maximum is the number held, but never less than the minimum of 1, so the stepper's range
  // cannot turn upside down.
  count_ = contents->Add<cNumericStepper>(
      {.box = {.width = 40}, .minValue = 1, .maxValue = std::max(1.0, chosen_["c"].Number()), .value = 1});
  ui::PlaceRightOf(*count_, *countLabel, 4);
  const auto recipientLabel = ui::Label(*contents, _(this, "Получатель"));
  ui::PlaceRightOf(*recipientLabel, *count_, 6);
  recipient_ = ui::Input(*contents, {0, 0, 75, 20}, "recipient");
  ui::PlaceRightOf(*recipient_, *recipientLabel, 4);

  const auto payerLabel = contents->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                                 .text = _(this, "Налог оплачивает:"),
                                                 .y = count_->Bottom() + GAP,
                                                 .wordWrap = false,
                                                 .fixedSize = true});
  // The value of the checked box is sent as it stands in the command's tp, and Send compares it
  // with the same constants. The sender pays unless the other box is checked.
  payer_ =
      contents->Add<cCheckBoxGroup>({.box = {.x = payerLabel->Right() + 4, .y = payerLabel->Y() - 2},
                                     .checkBoxParams = {.fixedSize = true, .fontSize = 10},
                                     .labels = {_(this, "Отправитель"), _(this, "Получатель")},
                                     .values = {cTavern::PARCEL_TAX_PAYER_SENDER, cTavern::PARCEL_TAX_PAYER_RECEIVER},
                                     .checked = cTavern::PARCEL_TAX_PAYER_SENDER});
  payer_->ShowGroup();

  const auto send = contents->Add<cButtonBuy>({.OnClick = Weak([this] { Send(); })});
  send->MoveTo({(CONTENTS.x - send->Width()) / 2, payer_->Bottom() + GAP});
  // With nothing to send the button is not enabled, since chosen_ then holds no item for Send to
  // work on.
  if (!items.IsEmpty()) send->SetButtonEnabled();

  const auto grid = contents->Add<cItemsControll>({.box = {.y = send->Bottom() + GAP},
                                                   .itemWidth = CELL.x,
                                                   .itemHeight = CELL.y,
                                                   .indent = 5,
                                                   .indentY = 5,
                                                   .inRow = IN_ROW,
                                                   .selectable = !items.IsEmpty(),
                                                   .OnClick = Weak([this](const Value& item) {
                                                     // A tid of -1 marks a filler cell. Both handlers
                                                     // pass it over, so pressing an empty cell keeps the
                                                     // earlier choice.
                                                     if (item["tid"].Int() != -1) Choose(item);
                                                   }),
                                                   .ctrlClick = Weak([this](const Value& item) {
                                                     if (item["tid"].Int() != -1) tavern::ShowItemInfo(main_, item);
                                                   })});
  // A cell is made as it scrolls into sight; those beyond the items are empty.
  const auto sendable = std::make_shared<const std::vector<Value>>(items.Items());
  // The grid has at least 15 cells: 4 items are followed by 11 fillers, while 20 items give 20
  // cells and no filler. The items are held in a shared copy because cells are made after the
  // constructor has returned.
  grid->SetLazyItems(
      {.count = std::max<int>(std::ssize(*sendable), LEAST_CELLS)}, Weak([this, sendable](int index) {
        if (index >= std::ssize(*sendable)) {
          return New<cCommonItem>(
              main_, {.p = {{"tid", -1}}, .box = {.width = CELL.x, .height = CELL.y}, .color = 0x000001, .alpha = 0.4});
        }
        const Value& item = sendable->at(index);
        return New<cCommonItem>(main_, {.p = item,
                                        .box = {.width = CELL.x, .height = CELL.y},
                                        .color = 0x000001,
                                        .alpha = 0.4,
                                        .position = 3,
                                        .image = ServerFile("pics/items/", item["tid"].Text(), ".png"),
                                        .imageFilters = tavern::ItemGlow(item)});
      }));
  ui::CenterX(*grid, CONTENTS.x);
  ui::Scroll(*contents, grid, VIEW_HEIGHT);
}

// The count goes back to 1 with the new limit, because the number set for the earlier item may be
// more than there is of this one: 8 of a stack of 10 would not do for an item with 3.
void cParcelWindow::Choose(const Value& item) {
  chosen_ = item;
  count_->SetParams({.minValue = 1, .maxValue = std::max(1.0, item["c"].Number()), .value = 1});
  name_->SetHtml(ItemName(item));
}

void cParcelWindow::Send() {
  const QString recipient = recipient_->Text();
  // An empty name stops here with a notice, and the window stays open with its other fields as
  // they were. Whether such a hero exists is not checked on this side.
  if (recipient.isEmpty()) {
    ui::Notice(main_, _(this, "Введите имя получателя"));
    return;
  }
  const double count = count_->GetValue();
  const Value payer = payer_->GetValue();
  // The tax is worked out whoever pays it, from the catalogue's entry for the item, the count and
  // the rate that cTavern keeps; the last line of the title tells whose it is.
  const Value tax =
      tavern::ParcelTax(main_.GetData()->Item(chosen_["tid"]), count, main_.Module<cTavern>().GetParcelTax());
  const Markup shown = markup::Plain(recipient);
  const Markup payerText = payer.Int() == cTavern::PARCEL_TAX_PAYER_SENDER
                               ? _(this, "Вы оплачиваете налог:")
                               : _(this, "Герой %0 оплачивает налог", {shown});
  // The title is shown as markup, where a plain line feed would not start a new line.
  const Markup title =
      _(this, "Отправить %0 x%1 герою %2?\n%3", {ItemName(chosen_), count, shown, payerText}).replace('\n', "<br>");
  // The command and the closing of the window both wait for the callback, so until then the window
  // keeps what was entered.
  main_.GetData()->MakeBuyDialog(title, tax, Weak([this, recipient, count, payer] {
                                   main_.Module<cTavern>().CommandParcelSend(
                                       {{"h", recipient}, {"id", chosen_["id"]}, {"c", count}, {"tp", payer}});
                                   Destroy();
                                 }));
}
