/*
 * Builds the tote tab: a rules text and a mode switch on top, a list of events on the left and one
 * opened event in the pane on the right. Choosing a title only sends a request; ShowEvent or
 * ShowPastEvent later fills the pane from the params it is given, replacing the previous view.
 * Discount and stakes live in the owning cTote, so they outlast a rebuilt tab. Answers are made
 * lazily from shared copies of the lists, and a bet or a right answer is sent only after a dialog
 * is confirmed.
 */
#include "brindlefen/areas/events/cToteTab.h"

#include <cmath>

#include "brindlefen/areas/events/EventRules.h"
#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cTote.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/Doors.h"
#include "platform/base/Clock.h"
#include "platform/base/Html.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Numbers.h"

namespace {

// The left column spans 5 to 320 and the pane, placed at 315 + 5 + 10 = 330, ends at 725, inside a
// tab 730 wide.
constexpr double MARGIN = 5, LEFT_WIDTH = 315, PANE_WIDTH = 395, PANE_HEIGHT = 510, ANSWER_HEIGHT = 100,
                 ANSWER_TEXT_HEIGHT = 70, AMOUNT_WIDTH = 70;
// The two modes serve both as the values of the switch and as the `t` inside `adds` in the
// request, so they can't be renumbered on this side alone.
constexpr int MODE_CURRENT = 1, MODE_HISTORY = 2, PANE_BORDER = 11, PAST_BORDER = 9;
constexpr int GOLD_ITEM = 31;

// A centred line of small text. Callers stack such lines by passing the Bottom() of the one before
// as `y`, so a text that wraps pushes down what follows.
Ref<cTextF> Small(cControlBase& parent, const Markup& html, double y, double width) {
  return parent.Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                             .text = html,
                             .y = y,
                             .width = width,
                             .align = Align::Center,
                             .fixedSize = true});
}

// The answers' bar stands at the column's own right edge, within the view, however far a row's parts reach.
void ScrollAtItsWidth(cControlBase& view, const Ref<cLazyView>& answers, double width, double height) {
  // The clip fixes the width of the visible part, which the bar is then placed by.
  answers->SetClip(Rect(0, 0, width, height));
  ui::Scroll(view, answers, height);
}

// The answer's number and text; its links open what they name.
Ref<cTextF> AnswerLine(cControlBase& box, const Markup& text, double width, Color color = 0xFFFFFF) {
  return events::LinkedText(box,
                            {.type = cTextF::TEXT_TYPE_SIMPLE,
                             .text = text,
                             .x = MARGIN,
                             .y = MARGIN,
                             .width = width,
                             .color = color,
                             .align = Align::Left},
                            true);
}

}  // namespace

// Without params it leaves the empty tab, with rules and switch but no pane. With params it builds
// the list too, of current events or of past ones as `v` says.
cToteTab::cToteTab(cMain& main, cTote& tote, const Value& params)
    : cControlBase(main, {.width = events::TAB_WIDTH, .height = events::TAB_HEIGHT}), tote_(tote) {
  ClipTo(events::TAB_WIDTH, events::TAB_HEIGHT);
  // A missing `v` counts as the current events.
  const int mode = params["v"].Int(MODE_CURRENT);
  const bool current = params.Exists() && mode != MODE_HISTORY;
  // Only a list of current events brings these settings. A history list leaves them alone, so the
  // factors of past answers are worked out with the discount already held by the tote.
  if (current) {
    tote_.discount_ = params["d"].Number();
    tote_.max_bets_ = params["max"].Number();
    tote_.bets_gold_ = params["bets"];
  }
  // Made after the discount is stored, because the text prints it: in `%0%` the first part is the
  // placeholder and the last sign is literal, so a discount of 10 reads as 10%.
  const auto rules = Small(*this,
                           _(this,
                             "Выбирайте событие и делайте свои ставки на варианты ответа на вопрос.<br>Размер выигрыша "
                             "может отличаться от текущего возможного. При обработке, весь банк (за вычетом %0%) "
                             "делится между угадавшими правильный вариант, пропорционально их ставке, общей сумме и "
                             "сумме, поставленной всеми участниками на этот вариант.",
                             {Markup::Escaped(NumberText(tote_.discount_))}),
                           0, events::TAB_WIDTH);

  // Placed from the bottom of the rules, whose height depends on how the translated text wraps.
  const auto switchBox = events::Area(*this, {MARGIN, rules->Bottom() + MARGIN, LEFT_WIDTH, 34}, PANE_BORDER);
  mode_ = switchBox->Add<cCheckBoxGroup>(
      {.box = {.x = MARGIN, .y = MARGIN},
       .labels = {_(this, "Текущие события"), _(this, "История")},
       .values = {MODE_CURRENT, MODE_HISTORY},
       .checked = params.Exists() ? mode : MODE_CURRENT,
       .Callback = Weak([this] {
         // The switch redraws nothing itself: it notes the mode and asks for the whole tab again
         // in that mode.
         tote_.toteMode_ = mode_->GetValue().Int(MODE_CURRENT);
         tote_.CommandGetToteTab({{"t", cTote::TOTE_TAB_ID_TOTE}, {"adds", {{"t", tote_.toteMode_}}}});
       })});
  mode_->ShowGroup();
  // Set in the empty state as well, so that the tote's mode agrees with what the switch shows.
  tote_.toteMode_ = params.Exists() ? mode : MODE_CURRENT;
  // From here on the tab needs data. Returning leaves pane_ null, which ShowEvent and
  // ShowPastEvent check before drawing.
  if (!params.Exists()) return;

  const double paneTop = rules->Bottom() + MARGIN;
  const double listTop = switchBox->Bottom() + MARGIN;
  pane_ = events::Area(*this, {LEFT_WIDTH + MARGIN + 10, paneTop, PANE_WIDTH, PANE_HEIGHT}, PANE_BORDER);
  // The height is taken from the pane's bottom, so both frames end on one line: the list starts 34
  // + 5 below the pane's top, which leaves it 510 - 39 = 471.
  const auto left = events::Area(*this, {MARGIN, listTop, LEFT_WIDTH, pane_->Bottom() - listTop}, PANE_BORDER);
  ListItems rows;
  // Each row carries the event's `tid` under the key `id`, which the choice handler reads back.
  // Past events also get their time in brackets after the title.
  for (const Value& event : params["l"]) {
    const Markup title =
        current ? markup::Plain(event["t"])
                : markup::Plain(event["t"]) + " (" + Markup::Escaped(cTimer::GetFullTime(event["d"].Number())) + ")";
    rows.push_back({title, {{"id", event["tid"]}}});
  }
  cScrollArea::Options list = {
      .box = {.x = MARGIN, .y = MARGIN, .width = LEFT_WIDTH - 2 * MARGIN, .height = left->Height() - 2 * MARGIN},
      .items = rows};
  // Past titles, longer by their time, keep the list's default text size and line height.
  if (current) {
    list.textSize = 14;
    list.lineHeight = 22;
  }
  const auto titles = left->Add<cScrollArea>(list);
  // The handler belongs to the list, so it holds the list weakly; a strong reference would make
  // the list keep itself alive. `current` is copied, so a list goes on asking for the kind of
  // event it was built with, whatever the switch says by then.
  titles->On(cScrollArea::CHOICE_VALUE, Weak([this, current, titles = WeakRef<cScrollArea>(titles)] {
               if (!titles) return;
               const Value request = {{"tid", titles->GetParams()["id"]}};
               current ? tote_.CommandGetTote(request) : tote_.CommandGetToteHistory(request);
             }));
}

// Defined here because cCheckBoxGroup is complete here, while the header only declares it.
cToteTab::~cToteTab() = default;

// Gives the pane a fresh, clipped view, 385 by 500 inside the margins of the 395 by 510 pane. The
// caller must have checked pane_ first.
Ref<cControlBase> cToteTab::NewView() {
  // Without this the former event would stay in the pane beneath the new one.
  if (view_) view_->Destroy();
  const double width = pane_->Width() - 2 * MARGIN, height = pane_->Height() - 2 * MARGIN;
  view_ = pane_->Add<cControlBase>({.x = MARGIN, .y = MARGIN, .width = width, .height = height});
  view_->ClipTo(width, height);
  return view_;
}

// The multiplier shown for an answer, from the event's whole bank, the tote's discount and the sum
// placed on that answer. Both the open and the past view use it, so they can't drift apart.
double cToteTab::Factor(const Value& event, const Value& answer) const {
  return events::PayoutFactor(event["bets"].Number(), tote_.discount_, answer["tbets"].Number());
}

// Shows an event with its stakes: `t` is the event and `a` its answers. The headings are laid from
// the top down, each below the last, and the answers get the height that remains.
void cToteTab::ShowEvent(const Value& params) {
  // The pane is missing when the tab was built without params, and then the event is dropped.
  if (!pane_) return;
  const auto view = NewView();
  const double width = view->Width();
  const Value event = params["t"];
  const auto question =
      events::LinkedText(*view,
                         {.type = cTextF::TEXT_TYPE_TITLE,
                          // A tote's question is the server's markup: it carries the links of its kind.
                          .text = Markup::FromServer(Door::TOTE_QUESTION, events::CleanText(event["q"].Text())),
                          .width = width,
                          .align = Align::Center},
                         true);
  const auto times = Small(*view,
                           _(this, "Закрытие: %0, обработка: после %1",
                             {Markup::Escaped(cTimer::GetFullTime(event["dclose"].Number())),
                              Markup::Escaped(cTimer::GetFullTime(event["dcalc"].Number()))}),
                           question->Bottom() + MARGIN, width);
  double own = 0;
  // The player's total isn't read from the event but added up from the answers: 100 on one and 250
  // on another give 350.
  for (const Value& answer : params["a"]) own += answer["mbets"].Number();
  const auto sums =
      ui::Centered(*view, cTextF::TEXT_TYPE_SIMPLE,
                   _(this, "Сумма ставок. Всего: %0, Ваших: %1",
                     {Markup::Escaped(Grouped(event["bets"])), Markup::Escaped(cUtils::GetSeparatedText(own))}),
                   times->Bottom() + MARGIN, width);
  // Known only once the question and both lines are laid out, since any of them may wrap.
  const double top = sums->Bottom() + MARGIN;
  // The answers are made as they scroll into sight, and keep the stakes chosen in them.
  const auto shown = std::make_shared<const std::vector<Value>>(params["a"].Items());
  // The row width is 385 - 16 = 369, which leaves a strip at the right of the view for the scroll
  // bar. MakeAnswer must be given the same width.
  const auto answers =
      New<cLazyView>(main_, {.box = {.y = top, .width = width - 16},
                             .list = {.count = static_cast<int>(shown->size()),
                                      .measured = Weak([this, event, shown, width](int index) -> Ref<DisplayObject> {
                                        // Called after ShowEvent has returned, whenever a row is
                                        // needed; the captured shared list is what keeps the
                                        // answers alive until then.
                                        return MakeAnswer(event, shown->at(index), width - 16);
                                      })}});
  ScrollAtItsWidth(*view, answers, width - 16, view->Height() - top);
}

// One answer in a box of fixed height: its text at the top left, the sums at the bottom left, and
// the stake list with its button in the column of 100 on the right.
Ref<cControlBase> cToteTab::MakeAnswer(const Value& event, const Value& answer, double width) {
  const auto box = New<cControlBase>(main_, {.width = width, .height = ANSWER_HEIGHT});
  // A tote's answers are the server's markup: they carry the links of their kind.
  const Markup text =
      markup::Plain(answer["n"]) + ". " + Markup::FromServer(Door::TOTE_ANSWER, events::CleanText(answer["t"].Text()));
  const auto line = AnswerLine(*box, text, width - 100);
  // A long answer is shortened to 70, and the clip cuts whatever still reaches past that, so the
  // text can't run into the sums below or out of the fixed box.
  line->ElideWithinHeight(ANSWER_TEXT_HEIGHT);
  line->SetClip(Rect(0, 0, width - 100, ANSWER_TEXT_HEIGHT));
  const auto sums =
      box->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                        .text = _(this, "Сумма ставок. Всего: %0, Ваших: %1.<br>Возможный выигрыш: Ваша ставка * %2",
                                  {Markup::Escaped(Grouped(answer["tbets"])), Markup::Escaped(Grouped(answer["mbets"])),
                                   events::FactorText(Factor(event, answer))}),
                        .x = MARGIN,
                        .width = width - 100,
                        .align = Align::Left});
  // Anchored to the bottom once the height is known: a text 20 high stands at 100 - 5 - 20 = 75.
  sums->SetY(ANSWER_HEIGHT - MARGIN - sums->Height());

  ListItems amounts;
  int index = 0;
  // The id is the stake's position, not its amount. With stakes of 10, 50 and 100, choosing 50
  // sends 1, so the list has to keep the order in which the stakes came. An empty list still asks
  // for one visible line below.
  for (const Value& amount : tote_.bets_gold_) amounts.push_back({Markup::Escaped(Grouped(amount)), {{"id", index++}}});
  const auto amount = box->Add<cList>({.box = {.y = 10, .width = AMOUNT_WIDTH},
                                       .items = amounts,
                                       .numItems = std::max(1, static_cast<int>(amounts.size())),
                                       .textSize = 10});
  // The list's arrow stands beside its field: the whole ends within the box, clear of the answers' scroll bar.
  amount->SetX(Round(width - MARGIN - amount->Width()));
  // Taken out as separate values, so the handlers carry only what the command needs.
  const Value eventId = event["tid"], number = answer["n"];
  const auto bet = box->Add<cButtonBuy>({});
  // Centred under the field by AMOUNT_WIDTH, since the list's own width also counts the arrow. A
  // button 50 wide starts 10 to the right of the list, whose place must therefore be set first.
  bet->MoveTo(Round(amount->X() + (AMOUNT_WIDTH - bet->Width()) / 2), amount->Bottom() + MARGIN);
  bet->SetButtonEnabled();
  // The box and its parts may be gone by the time a click or a confirmation is handled, so the
  // list and the button are held weakly and checked before use.
  bet->SetOnClickFunc(
      Weak([this, text, eventId, number, amount = WeakRef<cList>(amount), button = WeakRef<cButton>(bet)] {
        // With no stake chosen there is nothing to confirm, and the click does nothing.
        if (!amount || amount->GetId().isEmpty()) return;
        // Read once, together with the amount put into the question, so that the stake sent is the
        // one the player was asked about.
        const QString position = amount->GetId();
        const Markup question = _(this, "Поставить") + " <FONT COLOR='#FFE794'>" + NameOf("item", GOLD_ITEM) + " x" +
                                amount->GetValue() + "</FONT><br>" + _(this, "на вариант ответа") + ":<br><br>" + text +
                                "?";
        cDialog::ShowDialog(main_, {.text = question,
                                    .width = 300,
                                    .height = 200,
                                    .isModal = true,
                                    .OnOk = Weak([this, eventId, number, position, button] {
                                      // Disabled only on confirmation, so a cancelled dialog
                                      // leaves it usable. If the view was replaced meanwhile the
                                      // button is skipped, yet the confirmed bet still goes out. A
                                      // newly made answer starts with an enabled button.
                                      if (button) button->SetButtonDisabled();
                                      tote_.CommandBet({{"tid", eventId}, {"a", number}, {"b", position}});
                                    })});
      }));
  // The list opens downwards over the button.
  box->AddChild(amount);
  // Framed once the answer's text is cut, so that the frame keeps to the box.
  box->SetBorder(PAST_BORDER);
  return box;
}

// Shows an event from the history: `t` is the event, `a` its answers and `b` all the bets placed
// on it, in one flat list. Unlike ShowEvent it offers no stakes, but names who bet what.
void cToteTab::ShowPastEvent(const Value& params) {
  if (!pane_) return;
  const auto view = NewView();
  const double width = view->Width();
  const Value event = params["t"];
  const auto question =
      events::LinkedText(*view,
                         {.type = cTextF::TEXT_TYPE_SIMPLE,
                          // A tote's question is the server's markup: it carries the links of its kind.
                          .text = Markup::FromServer(Door::TOTE_QUESTION, events::CleanText(event["q"].Text())),
                          .width = width,
                          .color = events::GOLD,
                          .align = Align::Center},
                         true);
  Markup state;
  // Processed, cancelled and closed events are named by their state alone. Any other value, an
  // open event included, is judged by the clock.
  switch (event["s"].Int()) {
    case cTote::TOTE_STATE_CALCULATE:
      state = _(this, "Обработано");
      break;
    case cTote::TOTE_STATE_CANCEL:
      state = _(this, "Отменено");
      break;
    case cTote::TOTE_STATE_CLOSE:
      state = _(this, "Закрыто");
      break;
    default:
      // The clock gives milliseconds and `dclose` is in seconds, hence the division. The
      // comparison is strict: with a closing time of 1000 the event is open at 999.5 and closed at
      // 1000.
      state = static_cast<double>(Clock::UnixMs()) / 1000 < event["dclose"].Number()
                  ? _(this, "Открыто для ставок")
                  : _(this, "Закрыто для ставок. Не обработано");
  }
  const auto stateLine = Small(*view, _(this, "Состояние события: %0", {state}), question->Bottom(), width);
  const auto times = Small(*view,
                           _(this, "От: %0, до: %1, обработка: %2",
                             {Markup::Escaped(cTimer::GetFullTime(event["dstart"].Number())),
                              Markup::Escaped(cTimer::GetFullTime(event["dclose"].Number())),
                              Markup::Escaped(cTimer::GetFullTime(event["dcalc"].Number()))}),
                           stateLine->Bottom(), width);
  const auto bank =
      ui::Centered(*view, cTextF::TEXT_TYPE_SIMPLE,
                   _(this, "Сумма ставок: %0", {Markup::Escaped(Grouped(event["bets"]))}), times->Bottom(), width);
  bank->SetTextColor(events::GOLD);
  // As in ShowEvent, the answers take whatever height the headings leave.
  const double top = bank->Bottom() + MARGIN;
  // The answers are made as they scroll into sight, each with its bets, found in one index of all the bets.
  const auto shown = std::make_shared<const std::vector<Value>>(params["a"].Items());
  // The copy and the index below come from the same `b`, so a position found in the index is valid
  // in the copy.
  const auto bets = std::make_shared<const std::vector<Value>>(params["b"].Items());
  const auto betsByAnswer = std::make_shared<const LooseIndex>(params["b"], "n");
  // The three shared pointers keep answers, bets and index alive for rows made after this method
  // ends.
  const auto makeAnswer = [this, event, shown, bets, betsByAnswer, width](int index) -> Ref<DisplayObject> {
    const Value& answer = shown->at(index);
    std::vector<Value> placed;
    for (const int bet : betsByAnswer->All(answer["n"])) placed.push_back(bets->at(bet));
    // The same width as the list's box below: 385 - 26 = 359, to allow for the left margin and the
    // scroll bar.
    return MakePastAnswer(event, answer, placed, width - 26);
  };
  const auto answers = New<cLazyView>(
      main_, {.box = {.x = MARGIN, .y = top, .width = width - 26},
              .list = {.count = static_cast<int>(shown->size()), .gap = 3, .measured = Weak(makeAnswer)}});
  ScrollAtItsWidth(*view, answers, width - 26, view->Height() - top);
}

// A past answer with its sums and everyone who bet on it. Its height isn't fixed as in MakeAnswer
// but follows the text, so the parts are stacked first and the box is sized last.
Ref<cControlBase> cToteTab::MakePastAnswer(const Value& event, const Value& answer, const std::vector<Value>& bets,
                                           double width) {
  const auto box = New<cControlBase>(main_, {.width = width, .border = PAST_BORDER});
  // The event names its right answer by number in `rn`; a match turns the text gold and adds the
  // payouts below.
  const bool isRight = answer["n"] == event["rn"];
  // A tote's answers are the server's markup: they carry the links of their kind.
  const Markup text =
      markup::Plain(answer["n"]) + ". " + Markup::FromServer(Door::TOTE_ANSWER, events::CleanText(answer["t"].Text()));
  // The 70 left free at the right is where the administrator's button goes.
  const auto line = AnswerLine(*box, text, width - 70, isRight ? events::GOLD : 0xFFFFFF);
  const int state = event["s"].Int();
  // An administrator can pick the right answer while the event is open or closed, but not once it
  // is processed or cancelled.
  if (main_.Module<cHero>().GetHeroChatRole() == cHero::ROLE_ADMINISTRATOR && state != cTote::TOTE_STATE_CALCULATE &&
      state != cTote::TOTE_STATE_CANCEL) {
    const Value eventId = event["tid"], number = answer["n"];
    const auto set = ui::OkButton(*box, Weak([this, eventId, number, text] {
      cDialog::ShowDialog(main_, {.text = _(this, "Установить как правильный для события #") + markup::Plain(eventId) +
                                          "<br>" + _(this, "вариант ответа") + ":<br><br>" + text + "?",
                                  .width = 350,
                                  .height = 200,
                                  .isModal = true,
                                  .OnOk = Weak([this, eventId, number] {
                                    // Changes nothing on the screen itself; it only sends the
                                    // event and the number of the chosen answer.
                                    tote_.CommandSetRightAnswer({{"tid", eventId}, {"rn", number}});
                                  })});
    }));
    set->MoveTo(width - MARGIN - set->Width(), MARGIN);
  }
  const double factor = Factor(event, answer);
  // Starts at least 34 down, so that a short answer doesn't pull this line up beside the corner
  // button: a text ending at 22 gives 34, one ending at 48 gives 48.
  const auto sums = ui::Mini(*box,
                             _(this, "Сумма ставок: %0. Коэффициент: %1",
                               {Markup::Escaped(Grouped(answer["tbets"])), events::FactorText(factor)}),
                             {MARGIN, std::max(line->Bottom(), 34.0)});
  const auto title = ui::Mini(*box, _(this, "Участники:"), {MARGIN, sums->Bottom()});
  MarkupList entries;
  for (const Value& bet : bets) {
    Markup entry = events::HeroLink(bet["hname"].Text()) + " (" + Markup::Escaped(Grouped(bet["hbets"]));
    // Only the right answer pays, so only its bettors get a second number. It is rounded down to a
    // whole amount: a bet of 15 at a factor of 1.85 gives 27.75 and is shown as 15 / 27.
    if (isRight) entry += " / " + Markup::Escaped(cUtils::GetSeparatedText(std::floor(factor * bet["hbets"].Number())));
    entries << entry + ")";
  }
  // With no bets the field gets a single blank instead of an empty text.
  const auto names = events::LinkedText(*box,
                                        {.type = cTextF::TEXT_TYPE_MINI,
                                         .text = entries.empty() ? Markup(" ") : Joined(entries, ", "),
                                         .x = MARGIN,
                                         .y = title->Bottom(),
                                         .width = width - 10,
                                         .align = Align::Left,
                                         .fixedSize = true},
                                        true);
  // Has to come last: the list of names may wrap over several lines, and the lazy list measures
  // the finished box.
  box->SetHeight(names->Bottom() + MARGIN);
  return box;
}
