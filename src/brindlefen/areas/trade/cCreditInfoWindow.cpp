/*
 * Builds a card from one credit record. The constructor does all the work: it turns the record
 * into pairs of label and value, stacks them in two columns and sizes the window to the result.
 * Wording, statuses and sums come from the helpers in trade, so what is decided here is which
 * field goes on which line and what stands in for a missing one.
 */
#include "brindlefen/areas/trade/cCreditInfoWindow.h"

#include "brindlefen/areas/trade/CreditTexts.h"
#include "brindlefen/areas/trade/TradeRules.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double LABEL_WIDTH = 180, VALUE_WIDTH = 180, LINE_GAP = 4, TOP = 34;

}  // namespace

cCreditInfoWindow::cCreditInfoWindow(cMain& main, const Value& credit)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isDraggable = true}}) {
  const double width = LABEL_WIDTH + VALUE_WIDTH;
  const auto contents = New<cControlBase>(main, {.width = width});
  ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Кредит") + " #" + trade::CreditText(credit["cid"]), 0,
               width - 20);
  ui::CloseCross(*contents, Weak([this] { Destroy(); }), {width - 16, 0});

  // The reference to main is enough here, as the lambda is called only while the constructor runs.
  const auto heroLink = [&main](const Value& id, const Value& name) -> Ref<DisplayObject> {
    return main.GetData()->CreateHeroInfoSprite(
        {{"id", id}, {"name", name}, {"needCtrlKey", false}, {"font_size", 12}});
  };
  // A time that the record lacks becomes a dash and never reaches CreditTime.
  const auto timeOrDash = [](const Value& time) -> Ref<DisplayObject> {
    return ui::CellText(time.Exists() ? markup::Plain(trade::CreditTime(time)) : "-");
  };
  // The order here is the order on screen. Each value is already a display object, so plain texts
  // and hero links can share one layout loop. A recipient id of zero or less gives a dash in place
  // of a link.
  const std::vector<std::pair<Markup, Ref<DisplayObject>>> lines = {
      {_(this, "Статус кредита"), ui::CellText(trade::CreditStatus(credit, true))},
      {_(this, "Кредитор"), heroLink(credit["hid"], credit["hname"])},
      {_(this, "Кредит создан"), timeOrDash(credit["dcreate"])},
      {_(this, "Срок кредита (дни)"), ui::CellText(markup::Plain(trade::Amount(credit["days"].Number())))},
      {_(this, "Размер кредита"), ui::CellText(markup::Plain(trade::Amount(credit["summa"].Number())))},
      {_(this, "Процент по кредиту"), ui::CellText(trade::CreditText(credit["cpct"]) + "%")},
      {_(this, "Процент возврата"), ui::CellText(trade::ReturnPercent(credit, true))},
      {_(this, "Получатель кредита"),
       credit["phid"].Number() > 0 ? heroLink(credit["phid"], credit["phname"]) : ui::CellText("-")},
      {_(this, "Кредит выдан"), timeOrDash(credit["dstart"])},
      {_(this, "на срок до"), timeOrDash(credit["dexpire"])},
      {_(this, "Кредит погашен"), timeOrDash(credit["dfinish"])},
      {_(this, "Общий размер выплаты"), ui::CellText(markup::Plain(trade::Amount(trade::CreditAmountDue(credit))))},
      {_(this, "Выплачено по кредиту"), ui::CellText(markup::Plain(trade::Amount(credit["pays"].Number())))},
  };
  double y = TOP;
  for (const auto& [label, value] : lines) {
    const auto text = contents->Add<cTextF>(
        {.type = cTextF::TEXT_TYPE_MINI, .text = label + ": ", .y = y, .width = LABEL_WIDTH, .align = Align::Right});
    contents->AddChild(value, LABEL_WIDTH + 4, y);
    // Label and value may differ in height, so the next line starts under the taller: ends at 50
    // and 62 put it at 66.
    y = std::max(text->Bottom(), value->Bottom()) + LINE_GAP;
  }
  // Clipping comes before the height is read, so that the window is sized by the clipped contents.
  // Its width is 360 for the two columns plus 40, so 400.
  contents->ClipToContent();
  ClipTo(width + 40, contents->Height() + 40);
  SetContents(contents);
}
