/*
 * Builds the windows through which a clan's crowns and gold are taken out, by amount or, for gold,
 * also in bags. The layout runs downwards: the helpers that add a section return the y where the
 * next may start, so the order of the calls is the order on screen. Both windows share
 * AddTakeBlock and pass it the command to send, while the treasury window adds a row for each bag
 * through AddBag. A request leaves through cFortress after the player has confirmed it.
 */
#include "brindlefen/pGame/fortress/cTreasuryWindows.h"

#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/fortress/FortressRules.h"
#include "brindlefen/pGame/fortress/FortressUi.h"
#include "brindlefen/pGame/fortress/cFortress.h"
#include "brindlefen/pGame/info/InfoUi.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double GAP = 8, STEPPER_X = 110;

// The crowns window is 40 larger than its contents, the treasury window 30.
cWindow::Options Frame(double width, double height, double margin) {
  // With these margins the crowns window measures 539 by 240 and the treasury window 380 by 340.
  return {.flags = cWindow::FLAG_NEED_CENTER,
          .box = {.width = width + margin, .height = height + margin, .shadow = true, .isModal = true}};
}

// The headline, the small print under it and the close button; gives the lower edge.
double AddHead(cWindow& window, cControlBase& contents, double width, const QString& headline, const QString& print) {
  // The headline gives up the close button's width, while the small print below it may use the
  // full width.
  const double y = ui::Centered(contents, cTextF::TEXT_TYPE_TITLE, markup::Colored(markup::GOLD, headline), 2,
                                width - fortress::CLOSE_WIDTH)
                       ->Bottom();
  // The handler refers to the window by plain reference, so it is bound through that same window's
  // Weak and not through the contents.
  fortress::CloseButton(contents, width, window.Weak([&window] { window.Destroy(); }));
  // The text is shown as markup, where a line break has to be `<br>`. QString::replace edits in
  // place, hence the copy of the constant argument.
  return ui::Centered(contents, cTextF::TEXT_TYPE_MINI, QString(print).replace("\n", "<br>"), y + 2, width)->Bottom() +
         GAP;
}

double AddHeading(cControlBase& contents, const QString& text, double y, double width) {
  return ui::Centered(contents, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, text), y, width)->Bottom() + 4;
}

// "Количество", a stepper from 0 to the amount, and "Взять", which works only while the stepper is above 0 and asks
// before it sends the take with its tribute.
double AddTakeBlock(cControlBase& contents, double y, double width, double amount, const char* question,
                    Callback<double> take) {
  cMain& main = contents.GetMain();
  ui::Label(contents, _<cFortress>("Количество"), {10, y + 2});
  // The upper limit is the whole amount in store, so the stepper cannot ask for more than the
  // window was told of.
  const auto count = contents.Add<cNumericStepper>(
      {.box = {.x = STEPPER_X, .y = y, .width = 70}, .minValue = 0, .maxValue = amount, .value = 0});
  // The press handler reads the stepper and is therefore bound to it. `question` is kept as a bare
  // pointer, which both callers meet with a string literal; a temporary string's text would be
  // gone by the press.
  const auto button =
      ui::TextButton(contents, _<cFortress>("Взять"), 80, count->Weak([&main, count = count.Get(), question, take] {
        const double value = count->GetValue();
        // Written as a negation so that a value that is not a number is refused along with 0.
        if (!(value > 0)) return;
        // The amount is fixed here, before the question opens. The inner callback has no owner of
        // its own, but `take` comes from the callers already bound to their window.
        ui::Confirm(main, _<cFortress>(question, {Grouped(value)}) + main.Module<cFortress>().TributeLine(value),
                    Unowned([take, value] { take(value); }));
      }),
                     {width - 90, y});
  // The stepper starts at 0 and has not reported a change yet, so the button has to be switched
  // off by hand; from then on the change handler keeps it in step.
  button->SetEnabled(false);
  count->On(cNumericStepper::CHANGE_VALUE,
            button->Weak([button = button.Get(), count = count.Get()] { button->SetEnabled(count->GetValue() > 0); }));
  // The row takes 30, whatever the controls in it measure.
  return y + 30;
}

}  // namespace

cCrownsWindow::cCrownsWindow(cMain& main, const Value& params) : cWindow(main, Frame(499, 200, 40)) {
  constexpr double WIDTH = 499, HEIGHT = 200;
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  double y = AddHead(*this, *contents, WIDTH, _(this, "Доступно Клановых Корон: %0", {Grouped(params["c"])}),
                     _(this, "Брать Клановые Короны может только глава клана и его заместители."));
  y = AddHeading(*contents, _(this, "Взять Клановые Короны"), y, WIDTH);
  // This window keeps no members for later use, so the clan's `id` goes into the closure itself.
  AddTakeBlock(*contents, y, WIDTH, params["c"].Number(), "Взять Клановые Короны x%0?",
               Weak([this, id = params["id"]](double value) {
                 main_.Module<cFortress>().CommandGetGrowns({{"id", id}, {"c", value}});
               }));
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

// `gold_` is set before the body runs because AddBag reads it for each row while the window is
// being laid out.
cTreasuryWindow::cTreasuryWindow(cMain& main, const Value& params)
    : cWindow(main, Frame(350, 310, 30)), id_(params["id"]), gold_(params["c"].Number()) {
  constexpr double WIDTH = 350, HEIGHT = 310;
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  double y = AddHead(*this, *contents, WIDTH, _(this, "Золота в казне: %0", {Grouped(params["c"])}),
                     _(this,
                       "Брать золото из казны могут только Управляющие или глава клана.\nОни же могут наполнять Мешки, "
                       "являющиеся единственным способом передачи золота другим героям."));
  y = AddHeading(*contents, _(this, "Взять золото из казны"), y, WIDTH);
  y = AddTakeBlock(*contents, y, WIDTH, gold_, "Взять из казны %0 золота?", Weak([this](double value) {
    main_.Module<cFortress>().CommandGetGold({{"id", id_}, {"c", value}});
  }));
  y = AddHeading(*contents, _(this, "Наполнить золотом мешки"), y + GAP, WIDTH);
  // Each row hands its lower edge to the next, so the bags stand 50 apart in the order of the
  // payload.
  for (const Value& bag : params["l"]) y = AddBag(*contents, bag, y);
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

double cTreasuryWindow::AddBag(cControlBase& contents, const Value& bag, double y) {
  const double capacity = bag["p"].Number();
  contents.AddChild(info::ItemCell(main_, bag["tid"], {.p = {{"tid", bag["tid"]}}}), 10, y);
  ui::Mini(contents, _(this, "Вместимость: %0", {Grouped(bag["p"])}), {60, y + 14});
  // The stepper's limit depends on the gold in the treasury and the size of this bag. Each bag is
  // measured against the full sum, without regard to counts set in other rows.
  const double most = fortress::BagsBound(gold_, capacity);
  const auto count = contents.Add<cNumericStepper>(
      {.box = {.x = STEPPER_X + 60, .y = y + 10, .width = 50}, .minValue = 0, .maxValue = most, .value = 0});
  const auto fill = ui::TextButton(contents, _(this, "Наполнить"), 80,
                                   Weak([this, bag, count = count.Get()] { AskToFill(bag, count->GetValue()); }),
                                   {contents.Width() - 90, y + 10});
  // Enabled when at least one bag can be filled: 2500 gold and a capacity of 1000 pass, 900 gold
  // does not, and a capacity of 0 never does. This is decided once, so the button also works while
  // the stepper shows 0.
  fill->SetEnabled(capacity > 0 && gold_ >= capacity);
  return y + 50;
}

void cTreasuryWindow::AskToFill(const Value& bag, double bags) {
  // Reached when the player presses the button without choosing a count; unlike the take block,
  // this answers with a notice.
  if (!(bags > 0)) {
    ui::Notice(main_, _(this, "Укажите количество"));
    return;
  }
  // Three bags of 1000 make 3000 gold. The sum serves the question alone, as the command names the
  // bag's type and the count.
  const double gold = bag["p"].Number() * bags;
  ui::Confirm(main_,
              _(this, "Наполнить золотом мешки?\nЗолота: %0, мешков: %1", {Grouped(gold), markup::Plain(bags)})
                  .replace("\n", "<br>"),
              Weak([this, tid = bag["tid"], bags] {
                main_.Module<cFortress>().CommandGetGoldBag({{"id", id_}, {"tid", tid}, {"c", bags}});
              }));
}
