/*
 * Shows credits on three sub-tabs and sends the hero's applications and repayments. Each sub-tab
 * carries a callback that asks cShop for its list, and the Update methods take such a list and
 * replace the whole page of their sub-tab. The rows are built lazily from a shared copy of the
 * list, so a row callback never depends on the Value it came from. Applying and repaying both go
 * through a confirmation, and only its callback sends the command.
 */
#include "brindlefen/areas/trade/cCreditsTab.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/trade/CreditTexts.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cMarketWindow.h"
#include "brindlefen/areas/trade/cShop.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double WIDTH = cMarketWindow::BODY_WIDTH - 20, TABS_Y = 70, TABS_HEIGHT = cMarketWindow::BODY_HEIGHT - 120;
constexpr double TITLE_HEIGHT = 30, ROW_GAP = 2, PADDING = 4;
constexpr double LIST_HEIGHT = TABS_HEIGHT - TITLE_HEIGHT - 20;
// Both sets of widths add up to 700. Their order has to match the titles and the cells that the
// row makers return, since the three are paired by position alone.
const std::vector<Real> OFFER_COLUMNS = {160, 110, 90, 150, 190};
const std::vector<Real> OWN_COLUMNS = {290, 140, 170, 100};
// Indexed by the CREDITS_TAB_ID values, so a new or moved id needs the same change here and in the
// array of requests in the constructor.
constexpr const char* SUB_TABS[] = {"Доступные кредиты", "Мои кредиты", "История за квартал"};

// The titles over a scrolled column of rows, each row a list of cells of those widths, as high as its highest cell.
// A row is made when it comes into sight.
Ref<cControlBase> MakeList(cMain& main, const MarkupList& titles, const std::vector<Real>& widths, int count,
                           Function<std::vector<Ref<DisplayObject>>(int)> makeCells) {
  const auto page = New<cControlBase>(main, {.x = 5, .y = 5});
  page->Add<cGrid>({.titles = titles, .cell = {.height = TITLE_HEIGHT}, .columnsWidth = widths, .style = 0})
      ->ShowGrid();
  // The view calls this after MakeList has returned, so the widths and makeCells are copied into
  // it.
  const auto makeRow = Unowned([&main, widths, makeCells](int index) -> Ref<DisplayObject> {
    const std::vector<Ref<DisplayObject>> cells = makeCells(index);
    // Cells beyond the last width are dropped, and a row with fewer cells leaves its last columns
    // blank, so neither list is read past its end.
    const std::size_t shown = std::min(cells.size(), widths.size());
    double height = 0;
    // The height has to be known before the row is created, hence a pass of its own over the
    // cells. A highest cell of 40 makes a row of 48, with the padding above and below.
    for (std::size_t column = 0; column < shown; ++column) height = std::max(height, cells[column]->Height());
    const auto row = New<cControlBase>(main, {.height = height + 2 * PADDING});
    double x = 0;
    // Here x is the left edge of the column, and the padding is added only on placing. Widths of
    // 160, 110 and 90 put the first three cells at 4, 164 and 274.
    for (std::size_t column = 0; column < shown; ++column) {
      row->AddChild(cells[column], x + PADDING, PADDING);
      x += widths[column];
    }
    return row;
  });
  // The rows differ in height, so the view is given a maker of measured rows and not one fixed
  // height.
  const auto column = New<cLazyView>(
      main, {.box = {.y = TITLE_HEIGHT + 4}, .list = {.count = count, .gap = ROW_GAP, .measured = makeRow}});
  ui::Scroll(*page, column, LIST_HEIGHT);
  return page;
}

// One text cell with a break between the lines, wrapped within the column less its padding on both
// sides: a column of 150 leaves 142. Long names therefore make the cell higher, and MakeList fits
// the row to that.
Ref<cTextF> Lines(const MarkupList& lines, double width) {
  const auto text = ui::CellText(Joined(lines, "<br>"), width - 2 * PADDING);
  text->SetWordWrap(true);
  return text;
}

}  // namespace

cCreditsTab::cCreditsTab(cMain& main, const Value& offers) : cControlBase(main) {
  ui::Centered(*this, cTextF::TEXT_TYPE_SIMPLE,
               _(this,
                 "Здесь можно подать заявку на кредит, который будет выдан после подтверждения заявки "
                 "кредитором.") +
                   "<br>" +
                   _(this,
                     "При открытом кредите, с большинства из поступлений золота кредитору будет отчисляться "
                     "процент возврата.") +
                   "<br>" + _(this, "У одного героя одновременно может быть только один невыплаченный кредит."),
               0, WIDTH);
  tabs_ = Add<cTabPanel>({.box = {.y = TABS_Y, .width = WIDTH, .height = TABS_HEIGHT}, .button_width = 160});
  auto& shop = main.Module<cShop>();
  // In the order of the tab ids, as the loop below picks the callback by id.
  const std::array<Callback<>, 3> requests = {Weak([&shop] { shop.CommandGetCreditsList(); }),
                                              Weak([&shop] { shop.CommandGetCreditsMy(); }),
                                              Weak([&shop] { shop.CommandGetCreditsHistory(); })};
  for (int id = cCity::CREDITS_TAB_ID_CURRENT; id <= cCity::CREDITS_TAB_ID_HISTORY; ++id) {
    // AddTab takes no id: a tab is known by its place in the order of adding. The loop must
    // therefore run through the ids in ascending order, and each tab must be added before its
    // content is set.
    tabs_->AddTab({.name = _(this, SUB_TABS[id]), .callBack = requests.at(id)});
    tabs_->SetTabContent(id, MakeCreditsTab(id));
  }
  tabs_->ShowTab(cCity::CREDITS_TAB_ID_CURRENT);
  // The offers came with the constructor's arguments, so the first sub-tab is filled at once. This
  // has to follow the loop, which would otherwise put an empty page over the list.
  UpdateCreditsList(offers);
}

// The same empty page for each sub-tab, which stands there until an Update method replaces it.
Ref<cControlBase> cCreditsTab::MakeCreditsTab(int) { return New<cControlBase>(main_); }

Ref<DisplayObject> cCreditsTab::HeroLink(const Value& id, const Value& name, double fontSize) {
  return main_.GetData()->CreateHeroInfoSprite(
      {{"id", id}, {"name", name}, {"needCtrlKey", false}, {"font_size", fontSize}});
}

void cCreditsTab::UpdateCreditsList(const Value& credits) {
  // The row callback shares ownership of this copy, so the items outlive this call for as long as
  // rows may still be made from them.
  const auto shown = std::make_shared<const std::vector<Value>>(credits.Items());
  // Five cells, in the order of OFFER_COLUMNS and of the titles below. The percentages wrap to the
  // width of column 3, so the index given to Lines has to move along with the cell.
  const auto makeCells = Weak([this, shown](int index) -> std::vector<Ref<DisplayObject>> {
    const Value& credit = shown->at(index);
    return {HeroLink(credit["hid"], credit["hname"], 12),
            ui::CellText(markup::Plain(trade::Amount(credit["summa"].Number()))),
            ui::CellText(markup::Plain(trade::Amount(credit["days"].Number()))),
            Lines({_(this, "По кредиту") + ": " + trade::CreditText(credit["cpct"]) + "%",
                   _(this, "Возврат") + ": " + trade::CreditText(credit["ppct"]) + "%"},
                  OFFER_COLUMNS[3]),
            MakeOfferRow(credit)};
  });
  tabs_->SetTabContent(
      cCity::CREDITS_TAB_ID_CURRENT,
      MakeList(main_,
               {_(this, "Кредитор"), _(this, "Сумма"), _(this, "Срок (дни)"), _(this, "Проценты"), _(this, "Заявки")},
               OFFER_COLUMNS, static_cast<int>(shown->size()), makeCells));
}

// The cell grows downwards: the button first, then the applicants under it, if there are any. Its
// final height decides how high the whole row is.
Ref<DisplayObject> cCreditsTab::MakeOfferRow(const Value& credit) {
  const auto cell = New<cControlBase>(main_);
  // The credit is captured by value, as the click comes long after the row was made. The dialog
  // repeats the terms from that copy, while the command carries nothing but the credit's id.
  const auto apply = ui::TextButton(*cell, _(this, "Подать заявку"), 120, Weak([this, credit] {
    const Markup text = _(this, "Подать заявку на кредит") + "?<br><br>" + _(this, "Кредитор") + ": " +
                        trade::CreditText(credit["hname"]) + "<br>" + _(this, "Сумма") + ": " +
                        markup::Plain(trade::Amount(credit["summa"].Number())) + "<br>" + _(this, "Проценты") + ": " +
                        trade::CreditText(credit["cpct"]) + " / " + trade::CreditText(credit["ppct"]) + "<br>" +
                        _(this, "Срок (дни)") + ": " + trade::CreditText(credit["days"]) + "<br>" +
                        _(this, "Размер выплаты") + ": " + markup::Plain(trade::Amount(trade::CreditPayback(credit)));
    const Value id = credit["cid"];
    ui::Confirm(main_, text, Weak([this, id] { main_.Module<cShop>().CommandCreditRequest({{"cid", id}}); }));
  }));
  const auto applicants = trade::CreditApplicants(credit["heroes"]);
  if (applicants.empty()) return cell;
  double y = ui::Mini(*cell, _(this, "Претенденты") + ":", {0, apply->Bottom() + 4})->Bottom();
  // Each link starts where the one before it ended, so the list needs no fixed line height.
  for (const auto& [id, name] : applicants) {
    const auto link = cell->AddChild(HeroLink(id, name, 10), 0, y);
    y = link->Bottom();
  }
  return cell;
}

void cCreditsTab::UpdateCreditsMy(const Value& credits) { UpdateOwnList(cCity::CREDITS_TAB_ID_MY, credits); }

void cCreditsTab::UpdateCreditsHistory(const Value& credits) { UpdateOwnList(cCity::CREDITS_TAB_ID_HISTORY, credits); }

// The hero's own credits and the history share their columns and row maker. The tab id settles
// both where the list goes and which variant of the row is made.
void cCreditsTab::UpdateOwnList(int tabId, const Value& credits) {
  const auto shown = std::make_shared<const std::vector<Value>>(credits.Items());
  const bool isHistory = tabId == cCity::CREDITS_TAB_ID_HISTORY;
  const auto makeCells = Weak([this, shown, isHistory](int index) { return MakeOwnRow(shown->at(index), isHistory); });
  tabs_->SetTabContent(
      tabId, MakeList(main_, {_(this, "Кредит"), _(this, "Проценты"), _(this, "Сумма"), _(this, "Статус")}, OWN_COLUMNS,
                      static_cast<int>(shown->size()), makeCells));
}

// Gives the four cells of OWN_COLUMNS. A history row also names the payer and the credit's number,
// while a row of the hero's own credits may get a repay button under its status.
std::vector<Ref<DisplayObject>> cCreditsTab::MakeOwnRow(const Value& credit, bool isHistory) {
  const int state = credit["state"].Int();
  const bool overdue = trade::IsCreditOverdueNow(credit);
  // The dash stays for states other than the three ends tested below. The text is used only if the
  // record has a finish time, so an unfinished credit shows no closing line at all.
  Markup closing = "-";
  if (state == cCity::CREDIR_STATE_ID_GOOD_END || state == cCity::CREDIR_STATE_ID_REPAY) {
    closing = markup::Plain(trade::CreditTime(credit["dfinish"]));
  } else if (state == cCity::CREDIR_STATE_ID_BAD_END) {
    closing = markup::Colored(trade::RED, markup::Plain(trade::CreditTime(credit["dfinish"])));
  }

  MarkupList about = {_(this, "Кредитор") + ": " + trade::CreditText(credit["hname"])};
  if (isHistory) about << _(this, "Плательщик") + ": " + trade::CreditText(credit["phname"]);
  // The start and the due date appear together, and only once the credit has a start time. Being
  // overdue turns the due date red and leaves the rest of the line as it is.
  if (credit["dstart"].Exists()) {
    const Markup due = markup::Plain(trade::CreditTime(credit["dexpire"]));
    about << _(this, "Кредит получен") + ": " + markup::Plain(trade::CreditTime(credit["dstart"]))
          << _(this, "на срок до") + ": " + (overdue ? markup::Colored(trade::RED, due) : due);
  }
  if (credit["dfinish"].Exists()) about << _(this, "Кредит погашен") + ": " + closing;

  // The full sum to repay, before payments are taken off. The cell, the test for the button and
  // the dialog all use this one value, so they agree with each other.
  const double due = trade::CreditAmountDue(credit);
  std::vector<Ref<DisplayObject>> row = {
      Lines(about, OWN_COLUMNS[0]),
      Lines({_(this, "По кредиту") + ": " + trade::CreditText(credit["cpct"]) + "%",
             _(this, "Возврат") + ": " + trade::ReturnPercent(credit, false)},
            OWN_COLUMNS[1]),
      Lines({_(this, "Сумма кредита") + ": " + markup::Plain(trade::Amount(credit["summa"].Number())),
             _(this, "Сумма возврата") + ": " + markup::Plain(trade::Amount(due)),
             _(this, "Выплачено") + ": " + markup::Plain(trade::Amount(credit["pays"].Number()))},
            OWN_COLUMNS[2])};
  const Markup status = trade::CreditStatus(credit, false);
  // History rows leave here, before the button is considered, so nothing can be repaid from that
  // sub-tab.
  if (isHistory) {
    row.push_back(Lines({_(this, "Кредит") + " #" + trade::CreditText(credit["cid"]), status}, OWN_COLUMNS[3]));
    return row;
  }
  const auto cell = New<cControlBase>(main_);
  // The row shares the cell by reference, so it can be added now and filled afterwards.
  row.push_back(cell);
  const auto statusText = cell->AddChild(Lines({status}, OWN_COLUMNS[3]));
  // Only an open credit with something left to pay gets the button; when the payments equal the
  // sum due there is none. With 1100 due and 300 paid, the dialog gives 800 as the repayment.
  if (state == cCity::CREDIR_STATE_ID_OPEN && due > credit["pays"].Number()) {
    const auto repay = ui::TextButton(*cell, _(this, "Погасить"), 80, Weak([this, credit, due] {
      const Markup text =
          _(this, "Погасить кредит") + "?<br><br>" + _(this, "Кредитор") + ": " + trade::CreditText(credit["hname"]) +
          "<br>" + _(this, "Сумма") + ": " + markup::Plain(trade::Amount(credit["summa"].Number())) + "<br>" +
          _(this, "На срок до") + ": " + markup::Plain(trade::CreditTime(credit["dexpire"])) + "<br>" +
          _(this, "Проценты") + ": " + trade::CreditText(credit["cpct"]) + " / " + trade::CreditText(credit["ppct"]) +
          "<br>" + _(this, "Размер выплаты") + ": " + markup::Plain(trade::Amount(due)) + "<br>" +
          _(this, "Уже выплачено") + ": " + markup::Plain(trade::Amount(credit["pays"].Number())) + "<br>" +
          _(this, "Размер погашения") + ": " + markup::Plain(trade::Amount(due - credit["pays"].Number()));
      // The command names just the credit. The sums in the dialog are those of the moment the row
      // was built and are not sent.
      const Value id = credit["cid"];
      ui::Confirm(main_, text, Weak([this, id] { main_.Module<cShop>().CommandCreditRepay({{"cid", id}}); }));
    }),
                                      {0, statusText->Bottom() + 4});
    ui::Tooltip(main_, *repay, {.text = _(this, "Погасить кредит")});
  }
  return row;
}
