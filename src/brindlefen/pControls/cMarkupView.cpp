#include "brindlefen/pControls/cMarkupView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/text/TextField.h"

namespace {

constexpr double GUTTER = TextField::GUTTER;
// How far words are made smaller to keep them whole, below the size that the text has elsewhere.
constexpr double MOST_NARROWING = 2;
// No letter of a text is wider than this share of its size, bold ones too: a shorter word never breaks.
constexpr double WIDEST_LETTER = 1.25;
// The estimate of a paragraph's lines before any has been counted.
constexpr double LINES_PER_CHARACTER = 1.0 / 60;

bool EndsWithLineBreak(const QString& html) { return html.endsWith(QLatin1String("<br>"), Qt::CaseInsensitive); }

// Whether the markup's text holds a run of letters that long, which word wrap might break.
bool HasWordOf(const QString& html, int letters) {
  int run = 0;
  bool isInTag = false;
  for (const QChar c : html) {
    if (isInTag) {
      isInTag = c != u'>';
    } else if (c == u'<') {
      isInTag = true;
      run = 0;
    } else if (c.isLetter()) {
      if (++run >= letters) return true;
    } else {
      run = 0;
    }
  }
  return false;
}

}  // namespace

cMarkupView::cMarkupView(Options options) : options_(std::move(options)), format_(options_.format) {
  shown_ = AddChild(NewField());
  shown_->SetWheelEnabled(false);
  shown_->SetBackground(options_.background);
  shown_->SetBorder(options_.border);
  shown_->On(Event::SCROLL, Weak([this] { FollowField(); }));
  measure_ = NewField();
  measure_->SetText(" ");
  pitch_ = measure_->TextHeight();
  // After a scroll bar's, which may keep the wheel for itself.
  On(Event::WHEEL, Weak([this](Event& event) {
       if (event.isDefaultPrevented) return;
       event.PreventDefault();
       ScrollBy(-event.wheel);
     }),
     {.priority = -1});
}

Ref<TextField> cMarkupView::NewField() const {
  const auto field = New<TextField>();
  field->SetDefaultFormat(ShownFormat());
  field->SetWordWrap(true);
  field->SetMultiline(true);
  field->Resize(options_.width, options_.height);
  return field;
}

TextFormat cMarkupView::ShownFormat() const {
  TextFormat format = format_;
  if (format.size) *format.size -= narrowing_;
  return format;
}

void cMarkupView::TearDown() {
  items_.clear();
  Container::TearDown();
}

cMarkupView::Item& cMarkupView::At(int paragraph) {
  return items_[isNewestFirst_ ? Count() - 1 - paragraph : paragraph];
}

std::int64_t cMarkupView::SerialOf(int paragraph) const {
  return firstSerial_ + (isNewestFirst_ ? Count() - 1 - paragraph : paragraph);
}

int cMarkupView::ParagraphOf(std::int64_t serial) const {
  const int index = static_cast<int>(std::clamp<std::int64_t>(serial - firstSerial_, 0, std::max(Count() - 1, 0)));
  return isNewestFirst_ ? Count() - 1 - index : index;
}

QString cMarkupView::ShownHtml(int paragraph) {
  const QString& html = At(paragraph).html;
  return html.isEmpty() || EndsWithLineBreak(html) ? html : html + "<br>";
}

void cMarkupView::Append(const QString& html) {
  const bool wasAtTop = Count() == 0;
  items_.push_back({html});
  KeepWordsWhole(html);
  if (wasAtTop) top_ = {firstSerial_, 0};
  lastTop_.reset();
  ShowSoon();
}

void cMarkupView::DropOldest() {
  if (items_.empty()) return;
  Forget(items_.front());
  items_.pop_front();
  ++firstSerial_;
  lastTop_.reset();
  ShowSoon();
}

void cMarkupView::Clear() {
  firstSerial_ += Count();
  items_.clear();
  narrowing_ = 0;
  ForgetCounts();
  top_ = {firstSerial_, 0};
  Show();
}

void cMarkupView::SetNewestFirst(bool newestFirst) {
  if (newestFirst == isNewestFirst_) return;
  const Mark top = top_;
  isNewestFirst_ = newestFirst;
  lastTop_.reset();
  shownSerials_.reset();
  top_ = top;
  Show();
}

void cMarkupView::SetFontSize(double size) {
  if (format_.size == size) return;
  format_.size = size;
  narrowing_ = 0;
  ForgetCounts();
  Show();
}

void cMarkupView::Forget(const Item& item) {
  if (item.lines < 0) return;
  countedLines_ -= item.lines;
  countedLength_ -= item.html.size();
}

// Lines counted at another size count for nothing.
void cMarkupView::ForgetCounts() {
  for (Item& item : items_) item.lines = -1;
  countedLines_ = countedLength_ = 0;
  counted_ = 0;
  lastTop_.reset();
  shownSerials_.reset();
  shown_->SetDefaultFormat(ShownFormat());
  measure_->SetDefaultFormat(ShownFormat());
  measure_->SetText(" ");
  pitch_ = measure_->TextHeight();
}

// A paragraph on its own takes the lines that it takes among the others, but for the empty one after its line break.
int cMarkupView::Lines(int paragraph) {
  Item& item = At(paragraph);
  if (item.lines >= 0) return item.lines;
  measure_->SetHtml(ShownHtml(paragraph));
  item.lines = std::max(measure_->LineCount() - 1, 0);
  countedLines_ += item.lines;
  countedLength_ += item.html.size();
  ++counted_;
  return item.lines;
}

double cMarkupView::Estimate(int paragraph) {
  const Item& item = At(paragraph);
  if (item.lines >= 0) return item.lines;
  if (item.html.isEmpty()) return 0;
  const double perCharacter = countedLength_ > 0 ? countedLines_ / countedLength_ : LINES_PER_CHARACTER;
  return std::max(1.0, std::round(item.html.size() * perCharacter));
}

double cMarkupView::EstimatedBefore(LinePlace place) {
  double lines = place.line;
  for (int paragraph = 0; paragraph < place.paragraph; ++paragraph) lines += Estimate(paragraph);
  return lines;
}

LinePlace cMarkupView::Moved(LinePlace from, int by) {
  if (Count() == 0) return {};
  return MovedPlace(from, by, LastParagraph(), [this](int paragraph) { return Lines(paragraph); });
}

LinePlace cMarkupView::Top() {
  if (Count() == 0) return {};
  if (top_.paragraph < firstSerial_) return Moved({ParagraphOf(firstSerial_), 0}, 0);
  const int paragraph = ParagraphOf(top_.paragraph);
  return {paragraph, std::clamp(top_.line, 0, std::max(Lines(paragraph) - 1, 0))};
}

void cMarkupView::SetTop(LinePlace top) { top_ = {Count() > 0 ? SerialOf(top.paragraph) : firstSerial_, top.line}; }

// The farthest the view scrolls, where a field of all the paragraphs would: the paragraphs at the end that fill the
// view are laid out together, and their field tells.
LinePlace cMarkupView::LastTop() {
  if (lastTop_) return *lastTop_;
  if (Count() == 0) return *(lastTop_ = LinePlace());
  int from = LastParagraph();
  const double room = options_.height - 2 * GUTTER + pitch_;
  for (double lines = Lines(from); from > 0 && lines * pitch_ <= room;) lines += Lines(--from);
  QString html;
  for (int paragraph = from; paragraph <= LastParagraph(); ++paragraph) html += ShownHtml(paragraph);
  measure_->SetHtml(html);
  return *(lastTop_ = Moved({from, 0}, measure_->MaxScrollLine() - 1));
}

cMarkupView::Mark cMarkupView::TopMark() {
  SetTop(std::min(Top(), LastTop()));
  return top_;
}

void cMarkupView::ScrollToMark(const Mark& mark) {
  top_ = mark;
  Show();
}

void cMarkupView::ScrollToTop() { ScrollTo(Moved({}, 0)); }

void cMarkupView::ScrollToEnd() { ScrollTo(LastTop()); }

void cMarkupView::ScrollBy(int lines) { ScrollTo(Moved(Top(), lines)); }

void cMarkupView::ScrollTo(LinePlace top) {
  SetTop(std::min(top, LastTop()));
  Show();
}

double cMarkupView::ScrolledShare() {
  const double end = EstimatedBefore(LastTop());
  return end > 0 ? std::clamp(EstimatedBefore(std::min(Top(), LastTop())) / end, 0.0, 1.0) : 0;
}

void cMarkupView::ScrollToShare(double share) {
  if (share >= 1) return ScrollToEnd();
  const double wanted = std::max(share, 0.0) * EstimatedBefore(LastTop());
  int paragraph = 0;
  double before = 0;
  for (; paragraph < LastParagraph() && before + Estimate(paragraph) <= wanted; ++paragraph)
    before += Estimate(paragraph);
  ScrollTo(Moved({paragraph, 0}, static_cast<int>(std::floor(wanted - before))));
}

int cMarkupView::LinesPerPage() const {
  return pitch_ > 0 ? static_cast<int>(std::floor((options_.height - 2 * GUTTER) / pitch_)) : 0;
}

// The text takes the size that it has elsewhere, and then a point less at a time, while a word of a paragraph that
// comes breaks across two lines. A paragraph whose words are all short is not laid out for it.
void cMarkupView::KeepWordsWhole(const QString& html) {
  if (!options_.keepWordsWhole || !format_.size) return;
  const double size = *format_.size, elsewhere = size - *options_.keepWordsWhole;
  const double least = elsewhere - MOST_NARROWING;
  double shown = size - narrowing_;
  const double room = options_.width - 2 * GUTTER;
  if (shown <= least || !HasWordOf(html, static_cast<int>(room / (WIDEST_LETTER * shown)) + 1)) return;
  const QString paragraph = html.isEmpty() || EndsWithLineBreak(html) ? html : html + "<br>";
  const auto breaks = [&](double at) {
    TextFormat format = format_;
    format.size = at;
    measure_->SetDefaultFormat(format);
    measure_->SetHtml(paragraph);
    return !measure_->BrokenWord().isEmpty();
  };
  if (breaks(shown)) {
    shown = std::min(shown, elsewhere);
    while (shown > least && breaks(shown)) --shown;
  }
  measure_->SetDefaultFormat(ShownFormat());
  if (size - shown == narrowing_) return;
  narrowing_ = size - shown;
  ForgetCounts();
}

// A burst of paragraphs is shown once, when the present work is done.
void cMarkupView::ShowSoon() {
  if (std::exchange(isShowDue_, true)) return;
  Clock::Post(Weak([this] {
    isShowDue_ = false;
    Show();
  }));
}

// The field holds the paragraphs from the top line's to the first that begins a line below the view, scrolled to the
// top line, so that it paints what a field of all of them would. A selection keeps to its letters where they are still
// held.
void cMarkupView::Show() {
  isShowDue_ = false;
  const LinePlace top = std::min(Top(), LastTop());
  SetTop(top);
  const std::optional<std::pair<std::int64_t, std::int64_t>> before = shownSerials_;
  isShowing_ = true;
  if (Count() == 0) {
    shownSerials_.reset();
    shown_->SetHtml({});
  } else {
    int last = top.paragraph;
    for (double y = (Lines(last) - top.line) * pitch_; y < options_.height + pitch_ && last < LastParagraph();)
      y += Lines(++last) * pitch_;
    const std::pair serials(SerialOf(top.paragraph), SerialOf(last));
    if (serials != shownSerials_) {
      QString html;
      for (int paragraph = top.paragraph; paragraph <= last; ++paragraph) html += ShownHtml(paragraph);
      const bool keepsSelection = before && before->first == serials.first;
      const int anchor = shown_->SelectionBegin(), caret = shown_->SelectionEnd();
      shown_->SetHtml(html);
      shown_->SetSelection(keepsSelection ? anchor : 0, keepsSelection ? caret : 0);
      shownSerials_ = serials;
    }
    shown_->SetScrollLine(top.line + 1);
  }
  isShowing_ = false;
  Dispatch(Event::SCROLL);
}

// The field scrolls itself as its caret moves, by the keys or a drag that selects: the view follows it.
void cMarkupView::FollowField() {
  if (isShowing_ || !shownSerials_) return;
  SetTop(Moved({ParagraphOf(shownSerials_->first), 0}, shown_->ScrollLine() - 1));
  Show();
}
