/*
 * Builds the modal form for a new public vote and turns what the hero types into a command. The
 * constructor keeps the limits and the price from one payload, then lays the fields out from top
 * to bottom. OK leads to Confirm, which checks the fields against those limits and opens a second
 * dialog with a preview and the price. The vote goes to cHong once that dialog is accepted; a form
 * that fails the check stays open.
 */
#include "brindlefen/areas/events/cNewVoteWindow.h"

#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cHong.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Grouped.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 520, HEIGHT = 450, FIELD_WIDTH = 500, LEFT = 10, LABEL_WIDTH = 220, GAP = 4;
constexpr double LINE_HEIGHT = 22, THREE_LINES = 52, NINE_LINES = 136, NUMBER_WIDTH = 20;

// Confirm checks against these numbers, while the labels print the same `params` entries directly,
// so a changed key has to be changed in the constructor too.
events::NewVoteLimits LimitsOf(const Value& params) {
  return {.minTitle = params["min_t_len"].Int(),
          .maxTitle = params["max_t_len"].Int(),
          .minQuestion = params["min_q_len"].Int(),
          .maxQuestion = params["max_q_len"].Int(),
          .minDays = params["min_days"].Int(),
          .maxDays = params["max_days"].Int(),
          .maxChoices = params["max_votes"].Int(),
          .maxAnswers = params["max_answers"].Int(),
          .minAnswer = params["min_a_len"].Int(),
          .maxAnswer = params["max_a_len"].Int()};
}

// Label and range are translated as two strings, so that Confirm can use the label alone as a
// heading in its preview.
Markup Limits(const char* label, const char* range, const Vars& bounds) {
  return _<cHong>(label) + " " + _<cHong>(range, bounds);
}

// An empty field of several lines for the player's words.
Ref<cTextF> TextArea(cControlBase& parent, const Rect& box) {
  return parent.Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_INPUT, .x = box.x, .y = box.y, .width = box.width, .height = box.height});
}

}  // namespace

cNewVoteWindow::cNewVoteWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true, .isModal = true}}),
      limits_(LimitsOf(params)),
      itemName_(NameOf("item", params["pay"]["tid"])),
      itemCount_(Markup::Escaped(Grouped(params["pay"]["c"]))) {
  const auto body = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  // From here `y` is the top of the next row. A block is placed at `y` and then moves it to its
  // own bottom; a new row has to do the same or the next one covers it.
  double y = ui::Centered(*body, cTextF::TEXT_TYPE_TITLE, _(this, "Создание голосования"), 0, WIDTH)->Bottom();
  y = ui::Centered(
          *body, cTextF::TEXT_TYPE_MINI,
          _(this, "Здесь любой герой может создать публичное голосование, потратив %0 х%1", {itemName_, itemCount_}), y,
          WIDTH)
          ->Bottom() +
      GAP;
  // `y` is captured by reference, so a label takes the height reached at the time of the call. The
  // labels for days and choices are both made before `y` moves on, which puts them on one row.
  const auto label = [&](const Markup& text, double x, double width = 0) {
    return ui::Label(*body, text, {x, y}, width);
  };
  y = label(Limits("Заголовок голосования",
                   "( %0 - %1 символов ):", {markup::Plain(params["min_t_len"]), markup::Plain(params["max_t_len"])}),
            LEFT)
          ->Bottom();
  title_ = ui::Input(*body, {LEFT, y, FIELD_WIDTH, LINE_HEIGHT});
  y = title_->Bottom() + GAP;
  y = label(Limits("Текст вопроса для голосования",
                   "( %0 - %1 символов ):", {markup::Plain(params["min_q_len"]), markup::Plain(params["max_q_len"])}),
            LEFT)
          ->Bottom();
  question_ = TextArea(*body, {LEFT, y, FIELD_WIDTH, THREE_LINES});
  y = question_->Bottom() + GAP;

  const auto daysLabel =
      label(Limits("Срок голосования",
                   "( %0 - %1 дней ):", {markup::Plain(params["min_days"]), markup::Plain(params["max_days"])}),
            LEFT, LABEL_WIDTH);
  days_ = events::DigitsField(*body, {daysLabel->Right(), y, NUMBER_WIDTH, LINE_HEIGHT}, params["min_days"].Text());
  const auto choicesLabel = label(Limits("Одновременных выборов", "( 1 - %0 ):", {markup::Plain(params["max_votes"])}),
                                  days_->Right() + 3 * LEFT, LABEL_WIDTH);
  choices_ = events::DigitsField(*body, {choicesLabel->Right(), y, NUMBER_WIDTH, LINE_HEIGHT}, "1");
  // The label may wrap and reach further down than the field, so the lower of the two bottoms
  // counts: with 200 and 214, the next row starts at 218.
  y = std::max(days_->Bottom(), choicesLabel->Bottom()) + GAP;

  y = label(Limits("Варианты ответов", "( по одному на строку, до %0 шт., %1 - %2 символов )",
                   {markup::Plain(params["max_answers"]), markup::Plain(params["min_a_len"]),
                    markup::Plain(params["max_a_len"])}),
            LEFT, FIELD_WIDTH)
          ->Bottom();
  answers_ = TextArea(*body, {LEFT, y, FIELD_WIDTH, NINE_LINES});
  ui::OkCancelRow(*body, {WIDTH / 2, HEIGHT - 24}, Weak([this] { Confirm(); }), Weak([this] { Destroy(); }));
  SetContents(body);
}

// Values are matched by position, so their order has to follow the members of NewVoteForm. The
// numbers too are still text here.
events::NewVoteForm cNewVoteWindow::ReadForm() const {
  return {title_->Text(), question_->Text(), days_->Text(), choices_->Text(), answers_->Text()};
}

void cNewVoteWindow::Confirm() {
  // One snapshot serves the check, the preview and the command. OnOk holds a copy, so the vote
  // sent is the one that was confirmed, even if the fields change meanwhile.
  const events::NewVoteForm form = ReadForm();
  if (!events::IsNewVoteValid(form, limits_)) {
    ui::Message(main_, _(this, "Правильно заполните все поля формы"));
    return;
  }
  // Tags are stripped before escaping: the other way round, the angle brackets would already be
  // entities and StripTags would find nothing. Escaping is still needed, as the result is joined
  // into HTML.
  const auto shown = [](const QString& text) { return EscapeHtml(events::StripTags(text)); };
  Markup text = _(this, "Создать голосование, потратив %0 х%1?", {itemName_, itemCount_}) + "<br><br>" +
                _(this, "Заголовок голосования") + ":<br>" + shown(form.title) + "<br><br>" +
                _(this, "Текст вопроса для голосования") + ":<br>" + shown(form.question) + "<br><br>" +
                _(this, "Срок голосования") + ": " + shown(form.days) + ", " + _(this, "Одновременных выборов") + ": " +
                shown(form.choices) + "<br><br>" + _(this, "Варианты ответов") + ":<br>";
  int number = 0;
  for (const QString& answer : events::CountedAnswers(form.answers, limits_)) {
    text += markup::Plain(++number) + ". " + shown(answer) + "<br>";
  }
  cDialog::ShowDialog(
      main_, {.text = text, .width = 500, .height = 450, .isModalFull = true, .OnOk = Weak([this, form] {
                                                                                main_.Module<cHong>().CommandCreateVote(
                                                                                    form.title, form.question,
                                                                                    form.days, form.choices,
                                                                                    form.answers);
                                                                              })});
}
