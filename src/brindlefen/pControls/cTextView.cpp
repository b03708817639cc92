#include "brindlefen/pControls/cTextView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/system/Clipboard.h"
#include "platform/text/TextDocument.h"
#include "platform/text/TextField.h"
#include "platform/text/TextMoves.h"

namespace {

constexpr double GUTTER = TextField::GUTTER;
// Paragraphs laid out on their own, to find places in, are kept until there are this many.
constexpr std::size_t MOST_KEPT = 64;

// Every kind of line end becomes the one a text field keeps.
QString WithLineEnds(QString text) {
  if (text.contains(u'\n')) text.replace(QLatin1String("\r\n"), QLatin1String("\r")).replace(u'\n', u'\r');
  return text;
}

}  // namespace

cTextView::cTextView(Options options) : options_(std::move(options)) {
  SetClip(Rect(0, 0, options_.width, options_.height));
  shown_ = AddChild(NewField());
  shown_->SetSelectable(false);
  shown_->SetMouseEnabled(false);
  shown_->SetSelectionAlwaysShown(true);
  shown_->SetBackground(options_.background);
  measure_ = NewField();
  measure_->SetText(" ");
  pitch_ = measure_->TextHeight();
  Split(0);
}

Ref<TextField> cTextView::NewField() const {
  const auto field = New<TextField>();
  field->SetDefaultFormat(options_.format);
  field->SetWordWrap(true);
  field->SetMultiline(true);
  field->Resize(options_.width, options_.height);
  return field;
}

void cTextView::TearDown() {
  laid_.clear();
  Container::TearDown();
}

void cTextView::SetText(const QString& text) {
  laid_.clear();
  text_ = WithLineEnds(text);
  paragraphs_.clear();
  top_ = {};
  anchor_ = caret_ = 0;
  isSelecting_ = false;
  Split(0);
  Show();
}

void cTextView::AppendText(const QString& text) {
  if (text.isEmpty()) return;
  const int from = static_cast<int>(text_.size());
  text_ += WithLineEnds(text);
  Split(from);
  // A burst of lines is shown once, when the present work is done.
  if (std::exchange(isShowDue_, true)) return;
  Clock::Post(Weak([this] {
    isShowDue_ = false;
    Show();
  }));
}

// Cuts the text from the paragraph that holds the index on into paragraphs where a field would, so that a field of
// some of them lays each out as the field of the whole text would.
void cTextView::Split(int from) {
  const int first = paragraphs_.empty() ? 0 : ParagraphOf(from);
  int begin = paragraphs_.empty() ? 0 : paragraphs_[first].begin;
  paragraphs_.resize(first);
  laid_.erase(laid_.lower_bound(first), laid_.end());
  if (first < shownTo_) shownTo_ = 0;
  const int length = static_cast<int>(text_.size());
  while (begin <= length) {
    const int end = begin + TextField::ParagraphLength(QStringView(text_).mid(begin));
    paragraphs_.push_back({begin, end});
    begin = end < length && text_[end] != TextDocument::LINE_END ? end : end + 1;
  }
}

Ref<TextField> cTextView::Laid(int paragraph) {
  if (const auto kept = laid_.find(paragraph); kept != laid_.end()) return kept->second;
  if (laid_.size() >= MOST_KEPT) laid_.clear();
  return laid_[paragraph] = LayOut(paragraph);
}

Ref<TextField> cTextView::LayOut(int paragraph) {
  const Ref<TextField> field = NewField();
  const Paragraph& laid = paragraphs_[paragraph];
  field->SetText(text_.mid(laid.begin, laid.end - laid.begin));
  paragraphs_[paragraph].lines = std::max(field->LineCount(), 1);
  return field;
}

// A paragraph that the view only passes is not kept.
int cTextView::Measure(int paragraph) {
  const Paragraph& measured = paragraphs_[paragraph];
  measure_->SetText(text_.mid(measured.begin, measured.end - measured.begin));
  return paragraphs_[paragraph].lines = std::max(measure_->LineCount(), 1);
}

int cTextView::ParagraphOf(int index) const {
  const auto after = std::ranges::upper_bound(paragraphs_, index, {}, &Paragraph::begin);
  return std::max(static_cast<int>(after - paragraphs_.begin()) - 1, 0);
}

cTextView::Place cTextView::PlaceOf(int index) {
  const int paragraph = ParagraphOf(index);
  return {paragraph, Laid(paragraph)->LineOf(index - paragraphs_[paragraph].begin)};
}

cTextView::Place cTextView::Moved(Place from, int by) {
  return MovedPlace(from, by, LastParagraph(), [this](int paragraph) { return Lines(paragraph); });
}

int cTextView::Distance(Place from, Place to) {
  return LinesBetween(from, to, [this](int paragraph) { return Lines(paragraph); });
}

// The whole lines that the view holds.
int cTextView::Fitting() const {
  return pitch_ > 0 ? static_cast<int>(std::floor((options_.height - 2 * GUTTER) / pitch_)) : 0;
}

// The farthest the view scrolls: the last line is the last that it holds whole, and the top line stands at its top.
cTextView::Place cTextView::LastTop() { return Fitting() > 0 ? Moved(Last(), 1 - Fitting()) : Last(); }

// The last line that the caret may stand on without the view following it: the last seen whole, and at the end the
// last of all.
cTextView::Place cTextView::Bottom() { return top_ == LastTop() ? Last() : Moved(top_, std::max(Fitting() - 1, 0)); }

// The place that a press at that point of the view puts the caret at.
int cTextView::IndexAt(Point local) {
  return IndexOnLine(Moved(top_, static_cast<int>(std::floor((local.y - GUTTER) / pitch_))), local.x);
}

int cTextView::IndexOnLine(Place line, double x) {
  const Ref<TextField> field = Laid(line.paragraph);
  const double y = field->CharBounds(field->LineRange(line.line).first).y + pitch_ / 2;
  return paragraphs_[line.paragraph].begin + field->CaretIndexAt({x, y});
}

void cTextView::ScrollBy(int lines) { ScrollTo(Moved(top_, lines)); }

void cTextView::ScrollToEnd() { ScrollTo(LastTop()); }

void cTextView::ScrollTo(Place top) {
  top_ = std::min(top, LastTop());
  Show();
}

// The field holds the paragraphs from the top line's to the first that begins a line below the view, scrolled to the
// top line, so that it paints what the field of the whole text would, letters that reach beyond their lines too; its
// selection shows while the view has the focus.
void cTextView::Show() {
  top_ = std::min(top_, LastTop());
  int last = top_.paragraph;
  for (double y = (Lines(last) - top_.line) * pitch_; y < options_.height + pitch_ && last < LastParagraph();)
    y += Lines(++last) * pitch_;
  const int begin = paragraphs_[top_.paragraph].begin;
  if (top_.paragraph != shownFrom_ || last + 1 != shownTo_) {
    shown_->SetText(text_.mid(begin, paragraphs_[last].end - begin));
    shownFrom_ = top_.paragraph;
    shownTo_ = last + 1;
  }
  const bool isSelected = HasFocus() && anchor_ != caret_;
  const int length = shown_->Length();
  const int from = isSelected ? std::clamp(SelectionBegin() - begin, 0, length) : 0;
  const int to = isSelected ? std::clamp(SelectionEnd() - begin, 0, length) : 0;
  if (shown_->SelectionBegin() != from || shown_->SelectionEnd() != to) shown_->SetSelection(from, to);
  shown_->SetScrollLine(top_.line + 1);
}

void cTextView::HandleEvent(Event& event) {
  if (event.type == Event::FOCUS_IN || event.type == Event::FOCUS_OUT) {
    Show();
  } else if (event.type == Event::KEY_PRESS) {
    HandleKey(event);
  } else if (event.type != Event::SCROLL && event.type != Event::CLICK && event.type != Event::PREEDIT) {
    HandlePointer(event);
  }
}

void cTextView::HandlePointer(const Event& event) {
  if (event.type == Event::WHEEL) ScrollBy(-event.wheel);
  isSelecting_ = event.type == Event::PRESS || (isSelecting_ && event.isButtonDown);
  if (isSelecting_ && (event.type == Event::PRESS || event.type == Event::MOVE)) {
    MoveCaret(IndexAt(event.local), event.type == Event::MOVE || event.keys.shift);
  }
  if (event.type == Event::DOUBLE_CLICK) {
    const auto [begin, end] = text_moves::WordAround(text_, caret_);
    Select(begin, end);
  } else if (event.type == Event::RELEASE && event.clickCount == 3) {
    const auto [begin, end] = text_moves::ParagraphAround(text_, caret_);
    Select(begin, end);
  }
}

void cTextView::HandleKey(const Event& event) {
  if (const std::optional<int> caret = CaretAfterMove(event)) return MoveCaret(*caret, event.keys.shift);
  const int shortcut = text_moves::ShortcutOf(event);
  if (shortcut == 'A') Select(0, static_cast<int>(text_.size()));
  if ((shortcut == 'C' || shortcut == 'X') && anchor_ != caret_) {
    Clipboard::SetText(text_.mid(SelectionBegin(), SelectionEnd() - SelectionBegin()).replace(u'\r', u'\n'));
  }
}

std::optional<int> cTextView::CaretAfterMove(const Event& event) {
  const Place line = PlaceOf(caret_);
  const int begin = paragraphs_[line.paragraph].begin;
  const auto [lineBegin, lineEnd] = Laid(line.paragraph)->LineRange(line.line);
  const auto linesAway = [&](int count) {
    return IndexOnLine(Moved(line, count), Laid(line.paragraph)->CharBounds(caret_ - begin).x);
  };
  // Where a line breaks, its end is the next one's beginning.
  const int end = PlaceOf(begin + lineEnd) == line ? begin + lineEnd : begin + lineEnd - 1;
  return text_moves::CaretAfterKey(event, text_, anchor_, caret_, {begin + lineBegin, end},
                                   Distance(top_, Bottom()) + 1, linesAway);
}

// The view follows the caret, as a field does, though the caret is not shown.
void cTextView::MoveCaret(int index, bool extend) {
  caret_ = std::clamp(index, 0, static_cast<int>(text_.size()));
  if (!extend) anchor_ = caret_;
  const Place line = PlaceOf(caret_);
  if (line < top_) top_ = line;
  if (line > Bottom()) top_ = std::min(Moved(line, -std::max(Fitting() - 1, 0)), LastTop());
  Show();
}

void cTextView::Select(int begin, int end) {
  anchor_ = std::clamp(begin, 0, static_cast<int>(text_.size()));
  MoveCaret(end, true);
}
