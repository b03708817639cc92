/*
 * Shows one mail folder: a list of letters on top, and below it one open letter with its buttons.
 * A release on a subject goes to Read, which updates the entry and asks the message bar for the
 * letter; ShowLetter fills the view and makes the buttons that fit the folder. entries_ is filled
 * once, in MakeList, so the indices that the rows' handlers capture stay valid. Rows come and go
 * while their entries stay, so whatever a row shows must be recoverable from its entry and
 * highlighted_.
 */
#include "brindlefen/areas/chat/cPostFolder.h"

#include "brindlefen/areas/chat/ChatMarkup.h"
#include "brindlefen/areas/chat/LetterText.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/chat/cPost.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/Doors.h"
#include "platform/base/Html.h"

namespace {

// The columns 30 + 30 + 70 + 200 + 384 add up to WIDTH. The titles take 0 to 30, the list 30 to
// 240, and the view starts at 250.
constexpr double WIDTH = 714, ROW_HEIGHT = 30, LIST_HEIGHT = 210, NAME_WIDTH = 200, SUBJECT_WIDTH = 384;
constexpr double VIEW_TOP = 250, VIEW_HEIGHT = 310, BUTTONS_TOP = 588, BUTTON_WIDTH = 80, BUTTON_GAP = 10;

// One line of plain text, cut at the column's width.
Ref<cTextF> CutText(const Value& text, double width, Align align) {
  // The field takes markup, so the letter's text is escaped to appear as written.
  const auto field = New<cTextF>(
      {.type = cTextF::TEXT_TYPE_SIMPLE, .text = EscapeHtml(text.Text()), .align = align, .wordWrap = false});
  field->SetAutoSize(AutoSize::None);
  field->SetFieldWidth(width - 8);
  return field;
}

}  // namespace

cPostFolder::cPostFolder(cMain& main, cPost& post, int folder, const Value& letters)
    : cControlBase(main), post_(post), folder_(folder) {
  MakeList(letters);
  view_ = Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                       .y = VIEW_TOP,
                       .width = WIDTH,
                       .height = VIEW_HEIGHT,
                       .autoSize = AutoSize::None,
                       .border = true,
                       .background = true});
  view_->SetSelectable(true);
  view_->On(Event::LINK, Weak([this](Event& event) { LinkHandler(event.text); }));
  const auto scrollbar = Add<cScrollbar>({.target = view_});

  const auto addLine = [this](Align align) {
    return Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .y = view_->Bottom() + 2, .width = WIDTH, .align = align});
  };
  countLine_ = addLine(Align::Center);
  idLine_ = addLine(Align::Right);
  buttons_ = Add<cControlBase>({.y = BUTTONS_TOP});
  // Needs entries_ from MakeList and countLine_ from just above.
  ShowCount();
  ClipTo(scrollbar->Right(), BUTTONS_TOP + 26);
}

void cPostFolder::MakeList(const Value& letters) {
  const cGrid::Options table{
      .cell = {.height = ROW_HEIGHT}, .columnsWidth = {30, 30, 70, NAME_WIDTH, SUBJECT_WIDTH}, .style = 0};
  const char* otherHero = folder_ == cPost::POST_FOLDER_OUTCOME ? "Получатель" : "Отправитель";
  Add<cGrid>(table)->SetTitles({"", "", _(this, "Дата"), _(this, otherHero), _(this, "Тема")});

  // The rows are made as they scroll into sight; what the player did with a letter stays with its entry.
  for (const Value& letter : letters) entries_.push_back({letter, letter["r"] == "f", {}});
  const auto list = Add<cGrid>(table);
  // The count is taken here once, so entries_ must be complete before this call.
  list->SetLazyContent({.count = static_cast<int>(entries_.size())},
                       Weak([this](int index) { return MakeRow(index); }));
  list->SetY(ROW_HEIGHT);
  ui::Scroll(*this, list, LIST_HEIGHT);
}

cGrid::Row cPostFolder::MakeRow(std::size_t index) {
  Entry& entry = entries_[index];
  const Value& letter = entry.letter;
  const auto replied = ui::CellText(letter["rid"].Number() > 0 ? Markup("R") : Markup());
  const auto date = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                 .text = Markup::Escaped(cTimer::GetFullTime(letter["d"].Number(), true)),
                                 .width = 70,
                                 .size = 9,
                                 .align = Align::Center,
                                 .fixedSize = true});
  const auto name = CutText(letter["hname"], NAME_WIDTH, Align::Center);
  const auto subject = CutText(letter["t"], SUBJECT_WIDTH, Align::Left);
  name->On(Event::RELEASE, Weak([this, letter] { post_.ShowHeroMenu(letter["hname"].Text()); }));
  ui::HandCursor(main_, *name);
  AddThemeListeners(*subject, index);

  // Stays null for a letter without a positive cid; the row still returns five cells for the five
  // columns.
  Ref<cControlBase> clanMark;
  if (letter["cid"].Number() > 0) {
    clanMark = New<cControlBase>(main_);
    ui::Image(*clanMark, "gui/buttons/clan/up.png");
    ui::Tooltip(main_, *clanMark, {.text = _(this, "Клановая рассылка")});
  }

  // A new row replaces the fields of the earlier one. The subject must stay last, since
  // ShowSubject takes the last field.
  entry.texts = {replied, date, name, subject};
  for (const auto& text : {replied, date, name, subject}) text->ApplyFormat({.bold = entry.isUnread});
  // A row made again starts with a plain subject, so the letter read last gets its gold back here.
  if (highlighted_ == index) ShowSubject(entry, true);
  return {replied, clanMark, date, name, subject};
}

void cPostFolder::AddThemeListeners(cTextF& subject, std::size_t index) {
  subject.On(Event::RELEASE, Weak([this, index] { Read(index); }));
  ui::HandCursor(main_, subject);
}

void cPostFolder::Read(std::size_t index) {
  // The former subject is reset before highlighted_ moves on. Reading the same letter twice resets
  // it here and colours it again below.
  if (highlighted_) ShowSubject(entries_[*highlighted_], false);
  highlighted_ = index;
  Entry& entry = entries_[index];
  // Cleared before ShowCount, which counts these flags.
  entry.isUnread = false;
  // Fields whose row is gone are passed over; MakeRow takes the weight from isUnread when the row
  // returns.
  for (const auto& text : entry.texts) {
    if (text) text->ApplyFormat({.bold = false});
  }
  ShowSubject(entry, true);
  ShowCount();
  idLine_->SetText("id: " + entry.letter["id"].Text());
  main_.Module<cMessageBar>().CommandGetPost(folder_, entry.letter["id"]);
}

void cPostFolder::ShowSubject(const Entry& entry, bool isRead) const {
  // The list is empty until the row is first made, and the reference is null once the row is gone;
  // either way there is nothing to draw.
  const Ref<cTextF> text = entry.texts.empty() ? nullptr : entry.texts.back().Lock();
  if (!text) return;
  if (!isRead) return text->SetText(entry.letter["t"].Text());
  // Backslashes are removed before the escaping, so that the escaping covers the final text.
  const Markup subject = EscapeHtml(cUtils::RemoveBackslash(entry.letter["t"].Text()));
  text->SetHtml("<b>" + chat::Colored(cTextF::GOLD, subject) + "</b>");
}

void cPostFolder::ShowCount() {
  const auto unread = std::ranges::count(entries_, true, &Entry::isUnread);
  const QString all = QString::number(entries_.size());
  // With 3 of 12 letters unread it reads 3/12, and just 12 when none is.
  countLine_->SetHtml(_(this, "Писем: %0", {Markup::Escaped(unread > 0 ? QString::number(unread) + u'/' + all : all)}));
}

void cPostFolder::ShowLetter(int folder, const Value& letter) {
  // A letter's body is markup by the game: its formatting and its links into the game act, every other tag is text.
  view_->SetHtml(Markup::FromServer(Door::LETTER, letter::SafeMarkup(letter::WithCatalogueTexts(letter["b"].Text()))));
  view_->SetScrollLine(1);

  buttons_->DiscardChildren();
  const auto addButton = [this](const char* text, Callback<> action) {
    // The child count places the next button, at 0, 90 and 180 for three, which relies on the row
    // having been emptied above.
    ui::TextButton(*buttons_, _(this, text), BUTTON_WIDTH, action,
                   {buttons_->ChildCount() * (BUTTON_WIDTH + BUTTON_GAP), 0});
  };
  const auto ask = [this](const char* question, Callback<> command) {
    return Weak([this, question, command] { ui::Confirm(main_, _(this, question), command, 120); });
  };
  cMessageBar& bar = main_.Module<cMessageBar>();
  const Value id = letter["id"];
  // Only an incoming letter can be answered or archived; in the other folders the delete button
  // stands alone and comes first.
  if (folder == cPost::POST_FOLDER_INCOME) {
    addButton("Ответить", Weak([this, letter] { post_.ShowNewPostWindow(letter); }));
    addButton("В архив", ask("Скопировать письмо в архив?", bar.Weak([&bar, id] { bar.CommandToArchive(id); })));
  }
  addButton("Удалить", ask("Удалить письмо?", bar.Weak([&bar, folder, id] { bar.CommandDeletePost(folder, id); })));
  ui::CenterX(*buttons_, WIDTH);
}

void cPostFolder::LinkHandler(const QString& target) const {
  const auto [kind, params] = EventLink::Parse(target);
  // The kind picks at most one of these; a link of another kind does nothing.
  if (kind == "topic") main_.Links().Open(link_kind::HELP, {{"id", params["id"]}});
  if (kind == "object") main_.Links().Open(link_kind::OBJECT, {{"id", params["id"]}});
  if (kind == "unit") main_.Links().Open(link_kind::UNIT, {{"id", params["id"]}, {"button", true}});
  if (kind == "item") main_.Links().Open(link_kind::ITEM, {{"id", params["id"]}});
}
