/*
 * Lists the votes, shows the chosen one with its answers and voters, and sends the hero's ballot.
 * The constructor builds the filters and the list; choosing a row asks cHong for the vote's
 * details, and ShowVote draws them in the lower area after ClearVote has removed the former ones.
 * vote_ and vote_answers_ hold the state of the vote on display: Tick records the choices in them
 * within the permitted maximum, and Vote gathers these, asks for confirmation and sends them.
 * OpenVotesBlock stands apart and needs no tab, as it turns a list of open votes into lines of
 * text.
 */
#include "brindlefen/areas/events/cHongVotesTab.h"

#include "brindlefen/areas/events/EventRules.h"
#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cHong.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pWire/Doors.h"
#include "platform/base/Html.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double MARGIN = 5, LIST_HEIGHT = 100, AREA_WIDTH = 720, HEAD_WIDTH = 590;
constexpr int AREA_BORDER = 11, ANSWER_BORDER = 9;

// The administration's hero id is the number 0; any other value, a text or none, is a hero's, whose title is text.
bool IsByAdministration(const Value& vote) { return vote["hid"].IsNumber() && vote["hid"].Number() == 0; }

// The result is markup with a link for a hero, so it has to be shown by a text that handles links,
// as ShowVote does with LinkedText.
Markup OrganiserText(const Value& vote) {
  return IsByAdministration(vote) ? _<cHong>("Администрация") : events::HeroLink(vote["hname"].Text());
}

}  // namespace

cHongVotesTab::cHongVotesTab(cMain& main, const Value& params)
    : cControlBase(main, {.width = events::TAB_WIDTH, .height = events::TAB_HEIGHT}) {
  ClipTo(events::TAB_WIDTH, events::TAB_HEIGHT);
  const auto intro = ui::Centered(
      *this, cTextF::TEXT_TYPE_MINI,
      _(this,
        "Здесь Вы можете своим голосом оказать Совету Фракций помощь в принятии решений по общеигровым вопросам."),
      0, HEAD_WIDTH);
  // The introduction's column of 590 is moved to the middle of the tab, which leaves equal strips
  // at both sides.
  intro->SetX((events::TAB_WIDTH - HEAD_WIDTH) / 2);
  const auto create = events::SmallButton(*this, _(this, "Создать"), 54,
                                          Weak([this] { main_.Module<cHong>().CommandNewVoteGetData(); }), {MARGIN, 0});

  const Value adds = params["adds"];
  // One handler serves both check boxes and sends the state of both, since GetAdds dereferences
  // the two fields. It may therefore run only after both boxes have been made.
  const auto filter = Weak([this] { main_.Module<cHero>().CommandGetHongTab(cHong::HONG_TAB_ID_VOTES, GetAdds()); });
  // Without `adds` both filters start ticked; with it, a missing or false key leaves its box
  // unticked.
  onlyByAdmin_ = Add<cCheckbox>({.tooltip = _(this, "только от Администрации"),
                                 .isChecked = adds.Exists() ? adds["a"].Truthy() : true,
                                 .callBack = filter});
  // The boxes are laid from the right edge leftwards, so this one must have its place before
  // onlyOpened_ can be put beside it.
  onlyByAdmin_->SetX(events::TAB_WIDTH - MARGIN - onlyByAdmin_->Width());
  onlyOpened_ = Add<cCheckbox>({.tooltip = _(this, "только открытые"),
                                .isChecked = adds.Exists() ? adds["o"].Truthy() : true,
                                .callBack = filter});
  onlyOpened_->SetX(onlyByAdmin_->X() - MARGIN - onlyOpened_->Width());
  // Without parameters the tab has its filters but no list, and t_container_ stays null, which
  // makes ShowVote return at once.
  if (!params.Exists()) return;

  ListItems rows;
  for (const Value& row : params["l"]) {
    const bool byAdmin = IsByAdministration(row);
    // A hero's title is the hero's own words; the administration's is the server's markup, which may hold links.
    const Markup title =
        byAdmin ? Markup::FromServer(Door::ADMIN_VOTE_TITLE, row["t"].Text()) : EscapeHtml(row["t"].Text());
    // A hero's vote reads "[ name ] title", the administration's just its title. The vote's id
    // travels with the row as a parameter, and the choice handler below reads it back from there.
    rows.push_back({byAdmin ? title : "[ " + EscapeHtml(row["hname"].Text()) + " ] " + title, {{"id", row["vid"]}}});
  }
  const double listTop = std::max(intro->Bottom(), create->Bottom()) + 15;
  const auto listArea = events::Area(*this, {MARGIN, listTop, AREA_WIDTH, LIST_HEIGHT}, AREA_BORDER);
  const auto list = listArea->Add<cScrollArea>(
      {.box = {.x = MARGIN, .y = MARGIN, .width = AREA_WIDTH - 2 * MARGIN, .height = LIST_HEIGHT - 2 * MARGIN},
       .items = rows,
       .textSize = 14,
       .lineHeight = 22});
  // The handler belongs to the list itself, so it captures the list weakly; a strong reference
  // would have the list keep itself alive.
  list->On(cScrollArea::CHOICE_VALUE, Weak([this, list = WeakRef<cScrollArea>(list)] {
             if (list) main_.Module<cHong>().CommandVoteGetInfo(list->GetParams()["id"]);
           }));
  const double detailsTop = listArea->Bottom() + MARGIN;
  t_container_ =
      events::Area(*this, {MARGIN, detailsTop, AREA_WIDTH, events::TAB_HEIGHT - detailsTop - 1}, AREA_BORDER);
}

cHongVotesTab::~cHongVotesTab() = default;

// The keys are those the constructor reads from `adds`, so the ticks are restored when a tab is
// built with what was sent here. A key renamed in one place must be renamed in the other.
Value cHongVotesTab::GetAdds() const { return {{"a", onlyByAdmin_->IsChecked()}, {"o", onlyOpened_->IsChecked()}}; }

// Answers that were not yet made have neither checker nor content, hence the checks. A checker is
// a child of its content and so goes first. Emptying vote_answers_ also drops the recorded
// choices, so no tick carries over to the next vote.
void cHongVotesTab::ClearVote() {
  for (Answer& answer : vote_answers_) {
    if (answer.checker) answer.checker->Destroy();
    if (answer.content) answer.content->Destroy();
  }
  vote_answers_.clear();
  if (vote_info_) vote_info_->Destroy();
  vote_info_ = nullptr;
}

void cHongVotesTab::ShowVote(const Value& params) {
  if (!t_container_) return;
  ClearVote();
  // Kept in a field because answers made later on scrolling, Tick and Vote all read it after this
  // method has ended.
  vote_ = params["vote"];
  const double width = t_container_->Width() - 2 * MARGIN, height = t_container_->Height() - 2 * MARGIN;
  const auto info = t_container_->Add<cControlBase>({.x = MARGIN, .y = MARGIN, .width = width, .height = height});
  vote_info_ = info;
  const auto variants = std::make_shared<const std::vector<Value>>(params["vars"].Items());
  // There must be one entry per answer before the view below is built, because makeAnswer writes
  // into vote_answers_[i]. An answer still out of sight has its number here but no controls yet.
  for (const Value& answer : *variants) vote_answers_.push_back({.n = answer["n"]});

  const auto question =
      events::LinkedText(*info, {.type = cTextF::TEXT_TYPE_TITLE,
                                 // A vote's question is the server's markup, which may hold links.
                                 .text = Markup::FromServer(Door::VOTE_QUESTION, events::CleanText(vote_["b"].Text())),
                                 .width = width,
                                 .color = events::GOLD,
                                 .align = Align::Center});
  const Markup kind = vote_["is_open"] == "t" ? _(this, "Публичное голосование") : _(this, "Тайное голосование");
  const auto organiser =
      events::LinkedText(*info, {.type = cTextF::TEXT_TYPE_SIMPLE,
                                 .text = kind + ". " + _(this, "Организатор") + ": " + OrganiserText(vote_),
                                 .y = question->Bottom(),
                                 .width = width,
                                 .align = Align::Center});
  const auto period = ui::Centered(*info, cTextF::TEXT_TYPE_MINI,
                                   _(this, "От: %0, до: %1",
                                     {Markup::Escaped(cTimer::GetFullTime(vote_["dstart"].Number())),
                                      Markup::Escaped(cTimer::GetFullTime(vote_["dclose"].Number()))}),
                                   organiser->Bottom(), width);
  const int state = vote_["s"].Int();
  const bool voted = vote_["hero_voted"].Truthy();
  Markup stateText;
  // The order matters: a cancelled or finished vote says so even to a hero who has voted, and the
  // number of permitted answers appears only if none of the other cases applies.
  if (state == cHong::VOTE_STATE_CANCEL) {
    stateText = _(this, "Голосование отменено");
  } else if (state == cHong::VOTE_STATE_CLOSE) {
    stateText = _(this, "Голосование закончено");
  } else if (voted) {
    stateText = _(this, "Вы уже проголосовали");
  } else {
    stateText = _(this, "Вы можете выбрать вариантов: %0", {markup::Plain(vote_["max"])});
  }
  const auto stateLine = ui::Centered(*info, cTextF::TEXT_TYPE_MINI, stateText, period->Bottom(), width);
  const auto total =
      ui::Centered(*info, cTextF::TEXT_TYPE_SIMPLE, _(this, "Всего голосов: %0", {markup::Plain(vote_["votes"])}),
                   stateLine->Bottom(), width);
  total->SetTextColor(events::GOLD);

  const double listTop = total->Bottom() + MARGIN;
  // Both the check boxes and the OK button depend on this, so a vote that is over, or already has
  // the hero's voice, can only be read.
  const bool canVote = state == cHong::VOTE_STATE_OPEN && !voted;
  // The answers are made as they scroll into sight, each with its voters, found in one index of all the votes cast.
  const auto casts = std::make_shared<const std::vector<Value>>(params["votes"].Items());
  // The index yields positions in `votes`, which are used on `casts`, so both must come from the
  // same list in the same order. Building it once spares a pass through all casts for each answer.
  const auto castsByAnswer = std::make_shared<const LooseIndex>(params["votes"], "n");
  // Captures shared copies, since it runs whenever an answer is needed, also after `params` has
  // gone.
  const auto makeAnswer = [this, variants, casts, castsByAnswer, width, canVote](int i) -> Ref<DisplayObject> {
    const Value& variant = variants->at(i);
    MarkupList voters;
    for (const int cast : castsByAnswer->All(variant["n"])) voters << events::HeroLink(casts->at(cast)["hname"].Text());
    Answer& answer = vote_answers_[i];
    answer.content = MakeVoteVariant(vote_, variant, voters, width - 26);
    if (canVote) {
      answer.checker = answer.content->Add<cCheckbox>({.callBack = Weak([this, i] { Tick(i); })});
      answer.checker->MoveTo(answer.content->Width() - 10 - answer.checker->Width(), 10);
    }
    return answer.content;
  };
  const auto answers = info->Add<cLazyView>(
      {.box = {.y = listTop, .width = width - 16},
       .list = {.count = static_cast<int>(variants->size()), .gap = 3, .measured = Weak(makeAnswer)}});
  // The 40 is kept for the OK button, even when there is none. With a height of 300 and `total`
  // ending at 120, the list starts at 125 and is 300 - 125 - 40 = 135 high; the button then stands
  // at 270, with 30 left for it. Where there is too little room the list gets 0, not a negative
  // height.
  const double listHeight = std::max(0.0, height - (total->Bottom() + MARGIN) - 40);
  ui::Scroll(*info, answers, listHeight);
  if (canVote) {
    const auto ok = ui::OkButton(*info, Weak([this] { Vote(); }));
    ok->MoveTo(Round((width - ok->Width()) / 2), listTop + listHeight + 10);
  }
}

// Lays out one answer: its text, its count, then its voters, each below the last, with the panel's
// height set from the final line. The answer's text is 60 narrower than the panel, to leave the
// right side to the check box that ShowVote adds.
Ref<cControlBase> cHongVotesTab::MakeVoteVariant(const Value& vote, const Value& answer, const MarkupList& voters,
                                                 double width) const {
  const auto panel = New<cControlBase>(main_, {.width = width, .border = ANSWER_BORDER});
  const auto line =
      events::LinkedText(*panel, {.type = cTextF::TEXT_TYPE_SIMPLE,
                                  // A vote's answers are the server's markup, which may hold links.
                                  .text = markup::Plain(answer["n"]) + ". " +
                                          Markup::FromServer(Door::VOTE_ANSWER, events::CleanText(answer["t"].Text())),
                                  .x = MARGIN,
                                  .y = MARGIN,
                                  .width = width - 60,
                                  .align = Align::Left});
  const double total = vote["votes"].Number();
  Markup count = _(this, "Всего голосов: %0", {Markup::Escaped(Grouped(answer["votes"]))});
  // A share has no meaning while nobody has voted, so the count then stands alone, without the
  // percentage.
  if (total > 0)
    count += " ( " + Markup::Escaped(NumberText(events::VoteShare(answer["votes"].Number(), total))) + "% )";
  const auto counted = ui::Mini(*panel, count, {MARGIN, line->Bottom() + 10});
  const auto title = ui::Mini(*panel, _(this, "Голоса:"), {MARGIN, counted->Bottom()});
  const auto names = events::LinkedText(*panel, {.type = cTextF::TEXT_TYPE_MINI,
                                                 .text = voters.empty() ? Markup("-") : Joined(voters, ", "),
                                                 .x = MARGIN,
                                                 .y = title->Bottom(),
                                                 .width = width - 2 * MARGIN,
                                                 .align = Align::Left});
  panel->SetHeight(names->Bottom() + 10);
  return panel;
}

// Runs after the box has changed, so IsChecked gives the new state while `checked` still holds the
// old one. An index past the end is ignored, as the answers may have been cleared since.
void cHongVotesTab::Tick(std::size_t index) {
  if (index >= vote_answers_.size()) return;
  Answer& answer = vote_answers_[index];
  if (!answer.checker->IsChecked()) {
    answer.checked = false;
    return;
  }
  // The answer just ticked is not counted yet, which is why the test is `>=`. With `max` 2, the
  // second tick finds 1 and is accepted; the third finds 2, is taken back and brings the notice.
  const auto ticked = std::ranges::count_if(vote_answers_, [](const Answer& other) { return other.checked; });
  if (ticked >= vote_["max"].Number()) {
    answer.checker->SetCheck(false);
    ui::Notice(main_, _(this, "Уже выбрано максимальное количество вариантов"));
    return;
  }
  answer.checked = true;
}

// Goes by the recorded `checked` and not by the boxes, which exist only for answers already made.
// `chosen` and `numbers` are filled in the same pass, so the dialog names exactly the answers to
// be sent, in the order of the list and not of the ticking.
void cHongVotesTab::Vote() {
  Value chosen = Value::List();
  MarkupList numbers;
  for (const Answer& answer : vote_answers_) {
    if (!answer.checked) continue;
    chosen.Push(answer.n);
    numbers << markup::Plain(answer.n);
  }
  if (numbers.empty()) {
    ui::Notice(main_, _(this, "Не выбрано ни одного варианта"));
    return;
  }
  // The id and the choices are copied for the dialog's handler, so a confirmation concerns the
  // vote that was asked about even if vote_ has changed meanwhile.
  const Value voteId = vote_["vid"];
  cDialog::ShowDialog(main_,
                      {.text = _(this, "Голосовать за выбранные варианты?") + "<br><br>" + _(this, "Выбраны:") + " " +
                               Joined(numbers, ", "),
                       .width = 350,
                       .height = 150,
                       .isModal = true,
                       .OnOk = Weak([this, voteId, chosen] { main_.Module<cHong>().CommandVoteAdd(voteId, chosen); })});
}

markup::ListBlock cHongVotesTab::OpenVotesBlock(const Value& list) {
  std::vector<Value> votes = list.Items();
  // Counted before the vector is moved into the lambda, after which `votes` no longer holds the
  // items.
  const int count = static_cast<int>(votes.size());
  // The lambda owns the votes, so it does not depend on `list` or on any tab. It does not check
  // the index, which must lie from 0 to count - 1.
  return {_<cHong>("Открытые голосования в Гонге"), count, Unowned([votes = std::move(votes)](int index) {
            const Value& vote = votes[static_cast<std::size_t>(index)];
            const bool byAdmin = IsByAdministration(vote);
            // A hero's title is the hero's own words; the administration's is the server's markup, which may hold
            // links.
            const Markup title =
                byAdmin ? Markup::FromServer(Door::ADMIN_VOTE_TITLE, vote["t"].Text()) : EscapeHtml(vote["t"].Text());
            // Index 0 gives a line starting with "1. ". Here the hero's name is plain escaped
            // text, not the link that OrganiserText makes.
            return markup::Plain(index + 1) + ". " + title + ". " + _<cHong>("Организатор") + ": " +
                   (byAdmin ? _<cHong>("Администрация") : EscapeHtml(vote["hname"].Text())) + ". <br>";
          })};
}
