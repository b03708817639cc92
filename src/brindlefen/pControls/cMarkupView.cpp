#include "brindlefen/pControls/cMarkupView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/system/Clipboard.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "platform/text/TextMoves.h"

namespace {

// The lines are held as the markup that each came in as, and so are any of them joined.
Markup Held(const QString& html) { return Markup::Own(html); }

constexpr double GUTTER = TextField::GUTTER;
// How far words are made smaller to keep them whole, below the size that the text has elsewhere.
constexpr double MOST_NARROWING = 2;
// No letter of a text is wider than this share of its size, bold ones too: a shorter word never breaks.
constexpr double WIDEST_LETTER = 1.25;
// The estimate of a paragraph's lines before any has been counted.
constexpr double LINES_PER_CHARACTER = 1.0 / 60;

// A line end in the markup's text breaks the line as a <br> does, and tags that close after the break leave it last.
bool EndsWithLineBreak(const QString& html) {
  QStringView rest(html);
  while (rest.endsWith(u'>')) {
    const qsizetype tag = rest.lastIndexOf(u'<');
    if (tag < 0 || !rest.sliced(tag).startsWith(u"</")) break;
    rest.truncate(tag);
  }
  return rest.endsWith(u"<br>", Qt::CaseInsensitive) || rest.endsWith(u'\n') || rest.endsWith(u'\r');
}

// The letters of the chat's two alphabets are told at once; the rest as Unicode has them.
bool IsLetter(QChar c) {
  const char16_t code = c.unicode();
  if (code < 0x80) return (code | 0x20) >= u'a' && (code | 0x20) <= u'z';
  if ((code >= 0x410 && code <= 0x44F) || code == 0x401 || code == 0x451) return true;
  return c.isLetter();
}

// The letters of the longest run of them in the markup's text, which word wrap might break.
int LongestWord(const QString& html) {
  int run = 0, longest = 0;
  bool isInTag = false;
  for (const QChar c : html) {
    if (isInTag) {
      isInTag = c != u'>';
    } else if (c == u'<') {
      isInTag = true;
      run = 0;
    } else if (IsLetter(c)) {
      longest = std::max(longest, ++run);
    } else {
      run = 0;
    }
  }
  return longest;
}

// The name of the tag that begins there, lower case, and whether it closes one.
std::pair<QString, bool> TagName(QStringView tag) {
  qsizetype at = 1;
  const bool closes = at < tag.size() && tag[at] == u'/';
  if (closes) ++at;
  qsizetype end = at;
  while (end < tag.size() && tag[end].isLetterOrNumber()) ++end;
  return {tag.mid(at, end - at).toString().toLower(), closes};
}

}  // namespace

MarkupList cMarkupView::Paragraphs(const Markup& markup) {
  const QString& html = markup.Html();
  // Each paragraph is a piece of the markup given, with the tags open at its ends closed and opened again.
  MarkupList paragraphs;
  std::vector<std::pair<QString, QString>> open;  // the tags open here, by name, as they were written
  QString paragraph;
  bool holdsText = false;
  const auto cut = [&] {
    for (auto tag = open.rbegin(); tag != open.rend(); ++tag) paragraph += "</" + tag->first + ">";
    paragraphs << Markup::Own(paragraph);
    paragraph.clear();
    for (const auto& [name, written] : open) paragraph += written;
    holdsText = false;
  };
  for (qsizetype at = 0; at < html.size();) {
    const qsizetype end = html[at] == u'<' ? html.indexOf(u'>', at) : -1;
    if (end < 0) {
      paragraph += html[at];
      holdsText = true;
      if (html[at] == u'\n' || html[at] == u'\r') cut();
      ++at;
      continue;
    }
    const QStringView tag = QStringView(html).mid(at, end + 1 - at);
    const auto [name, closes] = TagName(tag);
    paragraph += tag;
    if (name == "br") {
      holdsText = true;
      cut();
    } else if (closes) {
      const auto opened = std::find_if(open.rbegin(), open.rend(), [&](const auto& one) { return one.first == name; });
      if (opened != open.rend()) open.erase(std::next(opened).base(), open.end());
    } else if (!name.isEmpty() && name != "img" && name != "hr" && !tag.endsWith(u"/>")) {
      open.emplace_back(name, tag.toString());
    } else if (name == "img" || name == "hr") {
      holdsText = true;
    }
    at = end + 1;
  }
  // What follows the last line break shows nothing unless it holds a text.
  if (holdsText) paragraphs << Markup::Own(paragraph);
  return paragraphs;
}

cMarkupView::cMarkupView(Options options) : options_(std::move(options)), format_(options_.format) {
  shown_ = AddChild(NewField());
  shown_->SetSelectable(false);
  shown_->SetMouseEnabled(false);
  shown_->SetSelectionAlwaysShown(true);
  shown_->SetBackground(options_.background);
  shown_->SetBorder(options_.border);
  measure_ = NewField();
  measure_->SetText(" ");
  pitch_ = measure_->TextHeight();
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
  makers_.clear();
  Container::TearDown();
}

cMarkupView::Item& cMarkupView::At(int paragraph) {
  return items_[isNewestFirst_ ? Count() - 1 - paragraph : paragraph];
}

cMarkupView::Item& cMarkupView::Made(int paragraph) {
  Item& item = At(paragraph);
  if (item.isMade) return item;
  item.isMade = true;
  const std::int64_t serial = SerialOf(paragraph);
  const auto after = std::ranges::upper_bound(makers_, serial, {}, &Maker::first);
  if (after != makers_.begin()) {
    const Maker& maker = *std::prev(after);
    if (serial < maker.first + maker.count) item.html = maker.make(static_cast<int>(serial - maker.first)).Html();
  }
  KeepWordsWhole(item);
  return item;
}

std::int64_t cMarkupView::SerialOf(int paragraph) const {
  return firstSerial_ + (isNewestFirst_ ? Count() - 1 - paragraph : paragraph);
}

int cMarkupView::ParagraphOf(std::int64_t serial) const {
  const int index = static_cast<int>(std::clamp<std::int64_t>(serial - firstSerial_, 0, std::max(Count() - 1, 0)));
  return isNewestFirst_ ? Count() - 1 - index : index;
}

QString cMarkupView::ShownHtml(int paragraph) {
  const QString& html = Made(paragraph).html;
  return html.isEmpty() || EndsWithLineBreak(html) ? html : html + "<br>";
}

// The paragraph's text as the field shows it, read from its markup without laying it out.
QString cMarkupView::PlainText(int paragraph) {
  TextDocument document;
  AppendMarkup(document, ShownHtml(paragraph), TextStyle().With(ShownFormat()));
  return document.Text();
}

int cMarkupView::Length(int paragraph) {
  Item& item = At(paragraph);
  if (item.length < 0) item.length = static_cast<int>(PlainText(paragraph).size());
  return item.length;
}

// The paragraph laid out on its own, as the field of all of them lays it out: it takes the lines that it takes among
// the others, but for the empty one after its line break.
TextField& cMarkupView::LaidAlone(int paragraph) {
  if (const std::int64_t serial = SerialOf(paragraph); std::exchange(measured_, serial) != serial)
    measure_->SetHtml(Held(ShownHtml(paragraph)));
  Item& item = At(paragraph);
  item.length = measure_->Length();
  if (item.lines < 0) {
    item.lines = std::max(measure_->LineCount() - 1, 0);
    countedLines_ += item.lines;
    countedLength_ += item.html.size();
    ++countedItems_;
    ++counted_;
  }
  return *measure_;
}

void cMarkupView::Append(const Markup& markup) {
  const QString& html = markup.Html();
  const bool wasAtTop = Count() == 0;
  items_.push_back({html});
  KeepWordsWhole(items_.back());
  if (wasAtTop) top_ = {firstSerial_, 0};
  lastTop_.reset();
  ShowSoon();
}

void cMarkupView::AppendMade(int count, Function<Markup(int)> make) {
  if (count <= 0) return;
  const bool wasAtTop = Count() == 0;
  makers_.push_back({firstSerial_ + Count(), count, std::move(make)});
  items_.resize(items_.size() + static_cast<std::size_t>(count), Item{.isMade = false});
  if (wasAtTop) top_ = {firstSerial_, 0};
  lastTop_.reset();
  ShowSoon();
}

void cMarkupView::Replace(int index, const Markup& markup) {
  const QString& html = markup.Html();
  if (index < 0 || index >= Count()) return;
  Item& item = items_[static_cast<std::size_t>(index)];
  Forget(item);
  item = {html};
  KeepWordsWhole(item);
  const std::int64_t serial = firstSerial_ + index;
  if (measured_ == serial) measured_.reset();
  // An end of the selection in it keeps within its new text.
  for (Spot* spot : {&anchor_, &caret_}) {
    if (spot->serial == serial) spot->offset = std::min(spot->offset, Length(ParagraphOf(serial)));
  }
  lastTop_.reset();
  shownSerials_.reset();
  ShowSoon();
}

void cMarkupView::DropOldest() {
  if (items_.empty()) return;
  Forget(items_.front());
  items_.pop_front();
  ++firstSerial_;
  if (!makers_.empty() && makers_.front().first + makers_.front().count <= firstSerial_) makers_.erase(makers_.begin());
  // An end of the selection in the paragraph that goes keeps to the nearest place that stays.
  for (Spot* spot : {&anchor_, &caret_}) {
    if (spot->serial >= firstSerial_) continue;
    *spot = {firstSerial_, isNewestFirst_ && Count() > 0 ? Length(ParagraphOf(firstSerial_)) : 0};
  }
  lastTop_.reset();
  ShowSoon();
}

void cMarkupView::Clear() {
  firstSerial_ += Count();
  clearedBefore_ = firstSerial_;
  items_.clear();
  makers_.clear();
  narrowing_ = 0;
  ForgetCounts();
  top_ = {firstSerial_, 0};
  anchor_ = caret_ = {firstSerial_, 0};
  Show();
}

void cMarkupView::SetNewestFirst(bool newestFirst) {
  if (newestFirst == isNewestFirst_) return;
  const Mark top = top_;
  isNewestFirst_ = newestFirst;
  // The letters between the two ends of a selection are others in the other order.
  anchor_ = caret_;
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
  // A word that fitted at the former size may not at this one; a paragraph not made yet is looked at when it is.
  for (Item& item : items_) {
    if (item.isMade) KeepWordsWhole(item);
  }
  Show();
}

void cMarkupView::Forget(const Item& item) {
  if (item.lines < 0) return;
  countedLines_ -= item.lines;
  countedLength_ -= item.html.size();
  --countedItems_;
}

// Lines counted at another size count for nothing.
void cMarkupView::ForgetCounts() {
  for (Item& item : items_) item.lines = -1;
  countedLines_ = countedLength_ = countedItems_ = 0;
  counted_ = 0;
  lastTop_.reset();
  shownSerials_.reset();
  shown_->SetDefaultFormat(ShownFormat());
  measure_->SetDefaultFormat(ShownFormat());
  measure_->SetText(" ");
  measured_.reset();
  pitch_ = measure_->TextHeight();
}

int cMarkupView::Lines(int paragraph) {
  const Item& item = At(paragraph);
  if (item.lines < 0) LaidAlone(paragraph);
  return item.lines;
}

double cMarkupView::Estimate(int paragraph) {
  const Item& item = At(paragraph);
  if (item.lines >= 0) return item.lines;
  // One not made yet is taken for one of those counted.
  if (!item.isMade) return countedItems_ > 0 ? std::max(1.0, std::round(countedLines_ / countedItems_)) : 1;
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
  // A mark into paragraphs that were all cleared away shows the newest.
  if (top_.paragraph < clearedBefore_) return isNewestFirst_ ? Moved({}, 0) : LastTop();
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
  measure_->SetHtml(Held(html));
  // Lines in a font smaller than the view's take less room than they were counted for: more of them fill it.
  while (from > 0 && measure_->MaxScrollLine() <= 1) {
    html.prepend(ShownHtml(--from));
    measure_->SetHtml(Held(html));
  }
  measured_.reset();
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

cMarkupView::Places cMarkupView::PlacesInText() {
  if (Count() == 0) return {};
  const LinePlace top = std::min(Top(), LastTop());
  const int last = std::max({ParagraphOf(anchor_.serial), ParagraphOf(caret_.serial), top.paragraph});
  Places places{.topLine = top.line};
  for (int paragraph = 0, begin = 0; paragraph <= last; begin += Length(paragraph++)) {
    const std::int64_t serial = SerialOf(paragraph);
    if (serial == anchor_.serial) places.anchor = begin + anchor_.offset;
    if (serial == caret_.serial) places.caret = begin + caret_.offset;
    if (paragraph == top.paragraph) places.topBegin = begin;
  }
  return places;
}

// The text takes the size that it has elsewhere, and then a point less at a time, while a word of a paragraph that
// comes breaks across two lines. A paragraph whose words are all short is not laid out for it.
void cMarkupView::KeepWordsWhole(Item& item) {
  if (!options_.keepWordsWhole || !format_.size) return;
  const double size = *format_.size, elsewhere = size - *options_.keepWordsWhole;
  const double least = elsewhere - MOST_NARROWING;
  double shown = size - narrowing_;
  const double room = options_.width - 2 * GUTTER;
  if (item.longestWord < 0) item.longestWord = LongestWord(item.html);
  if (shown <= least || item.longestWord < static_cast<int>(room / (WIDEST_LETTER * shown)) + 1) return;
  const QString paragraph = item.html.isEmpty() || EndsWithLineBreak(item.html) ? item.html : item.html + "<br>";
  bool isLaidOut = false;
  // What a size showed of the paragraph holds for it at that size and beyond: it is laid out at each size once.
  const auto breaks = [&](double at) {
    if (at <= item.wholeAt) return false;
    if (item.brokenAt > 0 && at >= item.brokenAt) return true;
    TextFormat format = format_;
    format.size = at;
    measure_->SetDefaultFormat(format);
    measure_->SetHtml(Held(paragraph));
    measured_.reset();
    isLaidOut = true;
    const bool isBroken = !measure_->BrokenWord().isEmpty();
    if (isBroken) item.brokenAt = item.brokenAt > 0 ? std::min(item.brokenAt, at) : at;
    if (!isBroken) item.wholeAt = std::max(item.wholeAt, at);
    return isBroken;
  };
  if (breaks(shown)) {
    shown = std::min(shown, elsewhere);
    while (shown > least && breaks(shown)) --shown;
  }
  if (isLaidOut) measure_->SetDefaultFormat(ShownFormat());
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

void cMarkupView::HoldShown(int paragraph) {
  shownBegins_.push_back(shownBegins_.empty() ? 0 : shownBegins_.back() + Length(paragraph - 1));
  shownHtml_ += ShownHtml(paragraph);
}

// The field holds the paragraphs from the top line's to the first that begins a line below the view, scrolled to the
// top line, so that it paints what a field of all of them would; its selection is the part of the view's that it holds,
// shown while the view has the focus.
void cMarkupView::Show() {
  isShowDue_ = false;
  const LinePlace top = std::min(Top(), LastTop());
  SetTop(top);
  if (Count() == 0) {
    shownSerials_.reset();
    shownBegins_.clear();
    shown_->SetHtml({});
  } else {
    int last = top.paragraph;
    for (double y = (Lines(last) - top.line) * pitch_; y < options_.height + pitch_ && last < LastParagraph();)
      y += Lines(++last) * pitch_;
    const int held =
        shownSerials_ && shownSerials_->first == SerialOf(top.paragraph) ? ParagraphOf(shownSerials_->second) : -1;
    if (held >= last && held <= LastParagraph()) {
      last = held;
    } else {
      shownHtml_.clear();
      shownBegins_.clear();
      for (int paragraph = top.paragraph; paragraph <= last; ++paragraph) HoldShown(paragraph);
      shown_->SetHtml(Held(shownHtml_));
    }
    // Lines in a font smaller than the view's take less room than they were counted for: more of them fill it.
    const auto endsBelow = [&] {
      const double topY = shown_->CharBounds(shown_->LineRange(top.line).first).y;
      return shown_->CharBounds(std::max(shown_->Length() - 1, 0)).y - topY >= options_.height;
    };
    while (last < LastParagraph() && !endsBelow()) {
      HoldShown(++last);
      shown_->SetHtml(Held(shownHtml_));
    }
    shownSerials_ = std::pair(SerialOf(top.paragraph), SerialOf(last));
    const bool isSelected = HasFocus() && anchor_ != caret_;
    const int from = isSelected ? FieldIndexOf(SelectionBegin()) : 0,
              to = isSelected ? FieldIndexOf(SelectionEnd()) : 0;
    if (shown_->SelectionBegin() != from || shown_->SelectionEnd() != to) shown_->SetSelection(from, to);
    shown_->SetScrollLine(top.line + 1);
  }
  Dispatch(Event::SCROLL);
}

bool cMarkupView::IsBefore(const Spot& one, const Spot& other) const {
  const int paragraph = ParagraphOf(one.serial), otherParagraph = ParagraphOf(other.serial);
  return paragraph != otherParagraph ? paragraph < otherParagraph : one.offset < other.offset;
}

// A place of the text as the field holds it; one above it is at its beginning, and one below at its end.
int cMarkupView::FieldIndexOf(const Spot& spot) const {
  if (!shownSerials_) return 0;
  const std::int64_t index = isNewestFirst_ ? shownSerials_->first - spot.serial : spot.serial - shownSerials_->first;
  if (index < 0) return 0;
  if (index >= static_cast<int>(shownBegins_.size())) return shown_->Length();
  return std::min(shownBegins_[static_cast<std::size_t>(index)] + spot.offset, shown_->Length());
}

// The end of the text is on the empty line after the last line break, as in a field.
LinePlace cMarkupView::PlaceOf(const Spot& spot) {
  const int paragraph = ParagraphOf(spot.serial);
  const int line = LaidAlone(paragraph).LineOf(spot.offset);
  return {paragraph, std::clamp(line, 0, std::max(Lines(paragraph) - (paragraph == LastParagraph() ? 0 : 1), 0))};
}

cMarkupView::Spot cMarkupView::SpotOnLine(LinePlace line, double x) {
  const TextField& field = LaidAlone(line.paragraph);
  const double y = field.CharBounds(field.LineRange(line.line).first).y + pitch_ / 2;
  return {SerialOf(line.paragraph), field.CaretIndexAt({x, y})};
}

// The place that a press at that point of the view puts the caret at.
cMarkupView::Spot cMarkupView::SpotAt(Point local) {
  return SpotOnLine(Moved(Top(), static_cast<int>(std::floor((local.y - GUTTER) / pitch_))), local.x);
}

cMarkupView::Spot cMarkupView::End() { return {SerialOf(LastParagraph()), Length(LastParagraph())}; }

// The last line that the caret may stand on without the view following it: the last seen whole, and at the end the
// last of all.
LinePlace cMarkupView::Bottom() {
  const LinePlace top = Top();
  if (top == LastTop()) return {LastParagraph(), std::max(Lines(LastParagraph()) - 1, 0)};
  return Moved(top, std::max(LinesPerPage() - 1, 0));
}

void cMarkupView::HandleEvent(Event& event) {
  if (event.type == Event::FOCUS_IN || event.type == Event::FOCUS_OUT) {
    Show();
  } else if (event.type == Event::KEY_PRESS) {
    if (Count() > 0) HandleKey(event);
  } else if (event.type != Event::SCROLL && event.type != Event::PREEDIT && Count() > 0) {
    HandlePointer(event);
  }
}

PointerShape cMarkupView::PointerShapeAt(Point local) const {
  return shown_->LinkAt(local).isEmpty() ? PointerShape::Text : PointerShape::Hand;
}

void cMarkupView::HandlePointer(const Event& event) {
  if (event.type == Event::WHEEL) return ScrollBy(-event.wheel);
  if (event.type == Event::CLICK) return FollowLink(event);
  isSelecting_ = event.type == Event::PRESS || (isSelecting_ && event.isButtonDown);
  if (isSelecting_ && (event.type == Event::PRESS || event.type == Event::MOVE)) {
    MoveCaret(SpotAt(event.local), event.type == Event::MOVE || event.keys.shift);
  }
  if (event.type == Event::DOUBLE_CLICK) {
    const auto [begin, end] = text_moves::WordAround(PlainText(ParagraphOf(caret_.serial)), caret_.offset);
    Select({caret_.serial, begin}, {caret_.serial, end});
  } else if (event.type == Event::RELEASE && event.clickCount == 3 && shown_->LinkAt(event.local).isEmpty()) {
    const auto [begin, end] = text_moves::ParagraphAround(PlainText(ParagraphOf(caret_.serial)), caret_.offset);
    Select({caret_.serial, begin}, {caret_.serial, end});
  }
}

// The button has come up over a link: it is followed unless a selection that began elsewhere ends there.
void cMarkupView::FollowLink(const Event& click) {
  if (!click.keys.shift && anchor_ != caret_) {
    const int anchor = FieldIndexOf(anchor_), caret = FieldIndexOf(caret_);
    const auto holds = [&](const std::pair<int, int>& link) {
      return link.first <= std::min(anchor, caret) && std::max(anchor, caret) <= link.second;
    };
    if (std::ranges::none_of(shown_->LinkRanges(), holds)) return;
  }
  shown_->FollowLink(click);
}

void cMarkupView::HandleKey(const Event& event) {
  if (const std::optional<Spot> caret = CaretAfterKey(event)) return MoveCaret(*caret, event.keys.shift);
  const int shortcut = text_moves::ShortcutOf(event);
  if (shortcut == 'A') Select({SerialOf(0), 0}, End());
  if ((shortcut == 'C' || shortcut == 'X') && anchor_ != caret_)
    Clipboard::SetText(SelectedText().replace(u'\r', u'\n'));
}

// What the caret keys ask of the paragraphs, about the caret's line.
struct cMarkupView::CaretText {
  cMarkupView& view;
  LinePlace line;

  bool IsBefore(const Spot& one, const Spot& other) const { return view.IsBefore(one, other); }
  Spot Stepped(const Spot& from, int direction, bool byWord) const { return view.Stepped(from, direction, byWord); }
  Spot LinesAway(int count) const {
    const auto lines = [this](int paragraph) { return view.Lines(paragraph); };
    const LinePlace last{view.LastParagraph(), view.Lines(view.LastParagraph())};
    if (count > 0 && LinesBetween(line, last, lines) <= count) return view.End();
    return view.SpotOnLine(view.Moved(line, count), view.LaidAlone(line.paragraph).CharBounds(view.caret_.offset).x);
  }
  int Page() const {
    return LinesBetween(view.Top(), view.Bottom(), [this](int paragraph) { return view.Lines(paragraph); }) + 1;
  }
  std::pair<Spot, Spot> LineEnds() const {
    const TextField& field = view.LaidAlone(line.paragraph);
    const auto [begin, end] = field.LineRange(field.LineOf(view.caret_.offset));
    // Where a line breaks, its end is the next one's beginning.
    const int shownEnd = field.LineOf(end) == field.LineOf(begin) ? end : end - 1;
    return {{view.caret_.serial, begin}, {view.caret_.serial, shownEnd}};
  }
  Spot Begin() const { return {view.SerialOf(0), 0}; }
  Spot End() const { return view.End(); }
};

// Where a key sends the caret, as in a field of all the paragraphs; none for a key that moves nothing.
std::optional<cMarkupView::Spot> cMarkupView::CaretAfterKey(const Event& event) {
  CaretText text{*this, PlaceOf(caret_)};
  return text_moves::CaretAfterKey(event, anchor_, caret_, text);
}

// One character or one word on, into the paragraph next to it at either end; empty ones are passed over.
cMarkupView::Spot cMarkupView::Stepped(const Spot& from, int direction, bool byWord) {
  int paragraph = ParagraphOf(from.serial);
  int offset = from.offset;
  while (direction < 0 && offset == 0 && paragraph > 0) offset = Length(--paragraph);
  while (direction > 0 && offset >= Length(paragraph) && paragraph < LastParagraph()) {
    offset = 0;
    ++paragraph;
  }
  // A step by word passes the paragraphs that hold none on that side, as in one field of them all; -1 stands for the
  // end of a paragraph, whose text need not be read to know whether it holds a word.
  while (byWord && direction < 0 && paragraph > 0 && !HoldsWord(paragraph, 0, offset)) {
    --paragraph;
    offset = -1;
  }
  while (byWord && direction > 0 && paragraph < LastParagraph() && !HoldsWord(paragraph, offset, -1)) {
    offset = 0;
    ++paragraph;
  }
  if (offset < 0) offset = Length(paragraph);
  const int length = Length(paragraph);
  if (direction < 0 ? offset == 0 : offset >= length) return from;
  offset = text_moves::Step(PlainText(paragraph), offset, direction, byWord);
  if (offset >= length && paragraph < LastParagraph()) return {SerialOf(paragraph + 1), 0};
  return {SerialOf(paragraph), offset};
}

// Whether the paragraph's text holds a letter or a digit between those places; -1 for its end. Of a whole paragraph it
// is found once, and from its markup alone where that has no letter, digit or character reference outside its tags.
bool cMarkupView::HoldsWord(int paragraph, int from, int to) {
  const auto holds = [](QStringView text) {
    return std::ranges::any_of(text, [](QChar c) { return c.isLetterOrNumber(); });
  };
  Item& item = Made(paragraph);
  if (from > 0 || (to >= 0 && to < Length(paragraph))) {
    if (item.holdsWord == 0) return false;
    const QString text = PlainText(paragraph);
    return holds(QStringView(text).mid(from, (to < 0 ? text.size() : to) - from));
  }
  if (item.holdsWord < 0) {
    const QString& html = item.html;
    bool isInTag = false, mayHold = false;
    for (qsizetype at = 0; at < html.size() && !mayHold; ++at) {
      const QChar c = html[at];
      if (isInTag) {
        isInTag = c != u'>';
      } else if (c == u'<') {
        // A "<" that begins no tag may be the markup's text, and what follows it too.
        isInTag = true;
        mayHold = at + 1 >= html.size() || !(html[at + 1].isLetter() || html[at + 1] == u'/');
      } else {
        mayHold = c == u'&' || c.isLetterOrNumber();
      }
    }
    mayHold = mayHold || isInTag;
    item.holdsWord = mayHold && holds(PlainText(paragraph)) ? 1 : 0;
  }
  return item.holdsWord == 1;
}

// The view follows the caret, as a field does, though the caret is not shown.
void cMarkupView::MoveCaret(const Spot& spot, bool extend) {
  const int paragraph = ParagraphOf(spot.serial);
  caret_ = {SerialOf(paragraph), std::clamp(spot.offset, 0, Length(paragraph))};
  if (!extend) anchor_ = caret_;
  const LinePlace line = PlaceOf(caret_);
  if (line < Top()) SetTop(line);
  if (line > Bottom()) SetTop(std::min(Moved(line, -std::max(LinesPerPage() - 1, 0)), LastTop()));
  Show();
}

void cMarkupView::Select(const Spot& begin, const Spot& end) {
  anchor_ = begin;
  MoveCaret(end, true);
}

// The text of the paragraphs that the selection spans, read from their markup only now.
QString cMarkupView::SelectedText() {
  const Spot begin = SelectionBegin(), end = SelectionEnd();
  const int first = ParagraphOf(begin.serial), last = ParagraphOf(end.serial);
  QString text;
  for (int paragraph = first; paragraph <= last; ++paragraph) {
    const QString plain = PlainText(paragraph);
    const int from = paragraph == first ? begin.offset : 0;
    text += QStringView(plain).mid(from, (paragraph == last ? end.offset : plain.size()) - from);
  }
  return text;
}
