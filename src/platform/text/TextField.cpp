/*
 * Keeps styled text beside its laid-out lines, and works out the box, the scroll position, hit
 * tests and painting from the two. An edit of the document runs between BeginChange and EndChange;
 * the latter drops the lines from an index on and pulls the caret and the selection back into the
 * text. Those that measure or paint go through Layout(), which first fills in whatever lines are
 * missing. SetHtml avoids that work for a text that is set again, by the remembered markup, by the
 * former text or by comparing the parsed spans.
 */
#include "platform/text/TextField.h"

#include <QPainter>
#include <QRegularExpression>

#include "platform/base/Html.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextPainting.h"

namespace {

constexpr Color SELECTION_COLOR = 0x3F6FB5;
// The longest text that a field keeps laid out once another has taken its place.
constexpr int LONGEST_FORMER = 64;
// The longest markup that a field keeps to compare with what it is set to next; a longer one, which is seldom set
// again, is read again, so that the field does not hold the markup beside its text.
constexpr int LONGEST_REMEMBERED = 1024;

struct PictureSource {
  TextField::PictureLoader loader;
};

// A text with pictures is not put aside as the former one: the callback in RequestPictures puts a
// late picture into the document in use at that moment, so one put aside would miss it.
bool HasPictures(const TextDocument& document) {
  return std::ranges::any_of(document.Spans(), [](const auto& span) { return !span.style.picture.isEmpty(); });
}

double Extent(double length) { return length > 0 ? std::min(length, MAX_TEXT_EXTENT) : 0; }

}  // namespace

void TextField::SetPictureLoader(PictureLoader loader) { PerRun<PictureSource>().loader = std::move(loader); }

TextField::TextField() : document_(std::make_unique<TextDocument>()), layout_(std::make_unique<TextLayout>()) {}

// The document and its layout move together and by pointer, because the layout keeps the address
// of the document that it was last updated with and reads from it when it shapes a line later.
struct TextField::Former {
  QString html;
  std::unique_ptr<TextDocument> document;
  std::unique_ptr<TextLayout> layout;
};

TextField::~TextField() = default;

// Cheap when nothing has changed: Update returns at once if the wrap width and the mask are as
// before and no line was dropped. A field 100 wide wraps at 96.
const TextLayout& TextField::Layout() const {
  const std::optional<double> wrapWidth = isWrapping_ ? std::optional(size_.x - 2 * GUTTER) : std::nullopt;
  layout_->Update(*document_, TextStyle().With(defaultFormat_), {wrapWidth, isMasked_});
  return *layout_;
}

Rect TextField::ContentBounds() const {
  if (autoSize_ == AutoSize::None) return {0, 0, size_.x, size_.y};
  return {0, 0, isWrapping_ ? size_.x : TextWidth() + 2 * GUTTER, TextHeight() + 2 * GUTTER};
}

// Runs before the change, while ContentBounds still gives the old box. It forgets the markup, so a
// caller that needs html_ afterwards copies it first.
void TextField::BeginChange() {
  html_.reset();
  autoSize_ == AutoSize::None ? Invalidate() : InvalidateBounds();
}

void TextField::EndChange(int from) {
  layout_->InvalidateFrom(from);
  KeepInText();
}

void TextField::KeepInText() {
  anchor_ = std::min(anchor_, Length());
  caret_ = std::min(caret_, Length());
  FollowText();
}

// A field that takes the width of its text keeps its middle or its right edge in place.
void TextField::FollowText() {
  if (isWrapping_ || (autoSize_ != AutoSize::Center && autoSize_ != AutoSize::Right)) return;
  // size_.x holds the last width to compare with. If the width goes from 60 to 40 at scale 1, a
  // centered field moves right by 10 and a right-aligned one by 20.
  const double shrinkage = std::exchange(size_.x, ContentBounds().width) - ContentBounds().width;
  SetX(X() + shrinkage * ScaleX() / (autoSize_ == AutoSize::Center ? 2 : 1));
}

void TextField::RequestPictures(int from) {
  QStringList addresses;
  for (const auto& span : std::span(document_->Spans()).subspan(document_->SpanAt(from))) {
    if (!span.style.picture.isEmpty()) addresses << span.style.picture;
  }
  addresses.removeDuplicates();
  for (const QString& address : addresses) {
    PerRun<PictureSource>().loader(address, Weak([this, address](const Picture& picture) {
                                     BeginChange();
                                     document_->pictures[address] = picture;
                                     EndChange(0);
                                     Dispatch(Event::SCROLL);
                                   }));
  }
}

QString TextField::Text() const { return document_->Text(); }

QString TextField::ShownText() const { return isMasked_ ? QString(Length(), u'*') : Text(); }

// What the field holds was markup when it came in, and the document writes it back as such.
Markup TextField::Html() const { return Markup::Own(ToMarkup(*document_)); }

int TextField::Length() const { return document_->Length(); }

void TextField::SetText(const QString& text) { SetHtml(Markup::Escaped(text)); }

void TextField::AppendText(const QString& text) { AppendHtml(Markup::Escaped(text)); }

void TextField::SetHtml(const Markup& markup) {
  const QString& html = markup.Html();
  if (html_ == html) return;
  if (former_ && former_->html == html) return ShowFormer();
  TextDocument document;
  AppendMarkup(document, html, TextStyle().With(defaultFormat_));
  // Different markup may read as the same text and styles. The present document then stays, with
  // its lines and loaded pictures, and only the markup is remembered.
  if (document.Text() == Text() && document.Spans() == document_->Spans()) {
    if (html.size() <= LONGEST_REMEMBERED) html_ = html;
    return;
  }
  const std::optional<QString> present = html_;
  BeginChange();
  if (present && Length() <= LONGEST_FORMER && !HasPictures(*document_)) {
    auto layout = former_ ? std::move(former_->layout) : std::make_unique<TextLayout>();
    *layout = TextLayout();
    // The old document changes owner without being copied, so the address that its layout holds
    // stays valid.
    former_.reset(new Former{*present, std::exchange(document_, std::make_unique<TextDocument>(std::move(document))),
                             std::exchange(layout_, std::move(layout))});
  } else {
    layout_->Recycle(std::exchange(*document_, std::move(document)));
  }
  if (html.size() <= LONGEST_REMEMBERED) html_ = html;
  scrollX_ = 0;
  // Otherwise the next Compose would take that many characters before the caret for unfinished
  // input and replace them in the new text.
  composedLength_ = 0;
  PutCaretAfterText();
  EndChange(0);
  RequestPictures(0);
  Dispatch(Event::SCROLL);
}

// The text shown before takes the place of the present one, with its lines as they were laid out; the present one is
// kept in its turn where it may be.
void TextField::ShowFormer() {
  const std::optional<QString> present = html_;
  BeginChange();
  std::swap(document_, former_->document);
  std::swap(layout_, former_->layout);
  html_ = std::exchange(former_->html, present.value_or(QString()));
  // The text now put aside must meet the conditions of SetHtml: known markup, at most 64
  // characters, no pictures. So "12:00" and "12 00" can take turns.
  if (!present || former_->document->Length() > LONGEST_FORMER || HasPictures(*former_->document)) former_.reset();
  scrollX_ = 0;
  composedLength_ = 0;
  PutCaretAfterText();
  // Not EndChange, which would drop the lines that have just been brought back.
  KeepInText();
  Dispatch(Event::SCROLL);
}

// What the player types into a field that was given its text follows the text, as if they had typed it; where the
// field has the keys, its caret stays in place.
void TextField::PutCaretAfterText() {
  if (isEditable_ && !HasFocus()) anchor_ = caret_ = Length();
}

void TextField::AppendHtml(const Markup& html) {
  // Taken before the markup is added: EndChange lays out again from the paragraph that holds this
  // index, as the new text may continue it, and keeps the lines above.
  const int from = Length();
  BeginChange();
  AppendMarkup(*document_, html.Html(), TextStyle().With(defaultFormat_));
  EndChange(from);
  RequestPictures(from);
  Dispatch(Event::SCROLL);
}

void TextField::SetDefaultFormat(const TextFormat& format) {
  BeginChange();
  // The former text was read with the old default format, so showing it again would bring back the
  // old looks.
  former_.reset();
  defaultFormat_ = format;
  EndChange(Length());
}

void TextField::ApplyFormat(const TextFormat& format, int begin, int end) {
  begin = Clamp(begin, 0, Length());
  BeginChange();
  document_->Restyle(begin, end < 0 ? Length() : Clamp(end, begin, Length()), format);
  EndChange(0);
}

void TextField::SetTextColor(Color color) {
  former_.reset();
  defaultFormat_.color = color;
  ApplyFormat({.color = color});
}

void TextField::SetFieldWidth(double width) { Resize(width, size_.y); }

void TextField::SetFieldHeight(double height) { Resize(size_.x, height); }

void TextField::Resize(double width, double height) {
  const Point size(Extent(width), Extent(height));
  if (size == size_) return;
  InvalidateBounds();
  // The layout need not be told: Update sees that the wrap width differs and drops the lines
  // itself.
  size_ = size;
  FollowText();
}

void TextField::SetAutoSize(AutoSize mode) {
  if (mode == autoSize_) return;
  InvalidateBounds();
  // Read while the old mode still holds, because with None ContentBounds gives back size_ itself.
  // The box thus freezes at the size its text had.
  if (mode == AutoSize::None) size_ = {ContentBounds().width, ContentBounds().height};
  autoSize_ = mode;
  FollowText();
}

void TextField::SetWordWrap(bool wrap) {
  InvalidateBounds();
  isWrapping_ = wrap;
}

void TextField::SetMultiline(bool multiline) { isMultiline_ = multiline; }

void TextField::SetBackground(std::optional<Color> color) {
  Invalidate();
  background_ = color;
}

void TextField::SetBorder(std::optional<Color> color) {
  Invalidate();
  border_ = color;
}

void TextField::SetMasked(bool masked) {
  BeginChange();
  isMasked_ = masked;
}

double TextField::TextWidth() const { return std::ceil(Layout().Width()); }

// An empty field that can be typed into keeps the height of a line for its caret; any other empty
// field has none.
double TextField::TextHeight() const { return Length() > 0 || isEditable_ ? Layout().Height() : 0; }

int TextField::LineCount() const { return static_cast<int>(Layout().Lines().size()); }

QString TextField::BrokenWord() const {
  if (!isWrapping_) return {};
  const QString text = Text();
  // Letters, with the marks that may close or open them.
  static const QRegularExpression word("^\\W*\\w+\\W*$", QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression blank("\\s");
  for (const TextLayout::Line& line : Layout().Lines()) {
    const int at = line.begin;
    if (line.number == 0 || at <= 0 || at >= text.size() || !text[at - 1].isLetter() || !text[at].isLetter()) continue;
    // Joins both sides of the break up to the nearest blanks: "wonder" and "ful" give "wonderful".
    // The pattern wants a single run of word characters, so "and/or" does not count.
    const QString token = text.left(at).section(blank, -1) + text.mid(at).section(blank, 0, 0);
    if (word.match(token).hasMatch()) return token;
  }
  return {};
}

double TextField::InnerWidth() const { return ContentBounds().width - 2 * GUTTER; }

Point TextField::TextOrigin() const { return {GUTTER - scrollX_, GUTTER - Layout().Lines()[ScrollLine() - 1].y}; }

int TextField::CharIndexAt(Point local) const {
  const Point point = local - TextOrigin();
  const TextLayout::Line& line = Layout().Lines()[Layout().LineAt(point.y)];
  const Rect box(Layout().LineX(line, InnerWidth()), line.y, Layout().LineWidth(line), line.height + line.leading);
  // At the right edge of a broken line the index could be line.end, the next line's first
  // character; the limit keeps it on the line that was hit.
  return box.Contains(point) ? std::min(Layout().IndexAt(line, point.x, InnerWidth(), false), line.end - 1) : -1;
}

Rect TextField::CharBounds(int index) const {
  const TextLayout::Line& line = Layout().Lines()[Layout().LineOf(index)];
  const double left = Layout().CharX(line, index, InnerWidth());
  return Rect(left, line.y, Layout().CharX(line, index + 1, InnerWidth()) - left, line.height).Translated(TextOrigin());
}

QString TextField::LinkAt(Point local) const {
  const int index = CharIndexAt(local);
  return index < 0 ? QString() : document_->Spans()[document_->SpanAt(index)].style.link;
}

std::vector<std::pair<int, int>> TextField::LinkRanges() const {
  std::vector<std::pair<int, int>> ranges;
  QString link;
  int begin = 0;
  for (const auto& [end, style] : document_->Spans()) {
    // Neighbouring spans with one target, as in a partly bold link, make one range: 0 to 3 and 3
    // to 8 give 0 to 8. Plain text between them begins a new one.
    if (!style.link.isEmpty() && style.link != link) ranges.emplace_back(begin, end);
    if (!style.link.isEmpty()) ranges.back().second = end;
    link = style.link;
    begin = end;
  }
  return ranges;
}

int TextField::LineOf(int index) const { return Layout().LineOf(index); }

std::pair<int, int> TextField::LineRange(int line) const {
  const TextLayout::Line& shown = Layout().Lines()[Clamp(line, 0, LineCount() - 1)];
  return {shown.begin, shown.end};
}

int TextField::CaretIndexAt(Point local) const {
  const Point point = local - TextOrigin();
  const TextLayout::Line& line = Layout().Lines()[Layout().LineAt(point.y)];
  return Layout().IndexAt(line, point.x, InnerWidth(), true);
}

int TextField::ParagraphLength(QStringView text) { return TextLayout::ParagraphLength(text, true); }

// scrollLine_ may be left too high when the text gets shorter, so it is limited at each read. At 1
// nothing has to be measured.
int TextField::ScrollLine() const { return scrollLine_ > 1 ? std::min(scrollLine_, MaxScrollLine()) : 1; }

int TextField::MaxScrollLine() const {
  const double overflow = Layout().Height() - (ContentBounds().height - 2 * GUTTER);
  return overflow > 0 ? std::min(Layout().LineAt(overflow - 0.01) + 2, LineCount()) : 1;
}

int TextField::BottomLine() const {
  // LineAt counts from 0, so the index of the line that the lower edge cuts is also the number,
  // from 1, of the last whole line above it.
  const int cutLine = Layout().LineAt(ContentBounds().height - GUTTER - TextOrigin().y);
  return ScrollLine() == MaxScrollLine() ? LineCount() : std::max(cutLine, ScrollLine());
}

void TextField::SetScrollLine(int line) {
  const int before = ScrollLine();
  scrollLine_ = Clamp(line, 1, MaxScrollLine());
  if (scrollLine_ == before) return;
  Invalidate();
  Dispatch(Event::SCROLL);
}

Rect TextField::CaretLine() const {
  // As CharBounds, without the width that costs another look at the shaped line.
  const TextLayout::Line& line = Layout().Lines()[Layout().LineOf(caret_)];
  const Point origin = TextOrigin();
  const double x = Layout().CharX(line, caret_, InnerWidth()) + origin.x, y = line.y + origin.y;
  return {Round(x - origin.x), y - origin.y, 1, line.height};
}

void TextField::PaintContent(QPainter& painter) const {
  const Rect box = ContentBounds();
  // Keeps the border, underlines and the caret sharp; the letters have a hint of their own.
  painter.setRenderHint(QPainter::Antialiasing, painter.transform().isRotating());
  if (background_) painter.fillRect(AreaOf(box), InkOf(*background_));
  if (border_) {
    painter.setPen(InkOf(*border_));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(AreaOf(box));
  }
  if (Length() == 0 && !isCaretLit_) return;

  painter.save();
  painter.setClipRect(AreaOf(box.Inflated(-1, 0)), Qt::IntersectClip);
  const Point origin = TextOrigin();
  painter.translate(origin.x, origin.y);
  // Asked for after the translation, so it is in the text's coordinates and compares with line.y
  // directly.
  const QRectF wanted = painter.clipBoundingRect();
  const double boxWidth = InnerWidth();
  // Glyphs may reach a little beyond their line, so the lines next to the wanted ones are painted too.
  const int first = std::max(Layout().LineAt(wanted.top()) - 1, ScrollLine() - 1);
  const int last = std::min(Layout().LineAt(wanted.bottom()) + 1, LineCount() - 1);
  for (int index = first; index <= last; ++index) {
    const TextLayout::Line& line = Layout().Lines()[index];
    if (anchor_ != caret_ && (HasFocus() || isSelectionAlwaysShown_)) {
      // CharX limits the index to the line, so a line outside the selection gets a bar of no
      // width.
      const double left = Layout().CharX(line, SelectionBegin(), boxWidth);
      const double right = Layout().CharX(line, SelectionEnd(), boxWidth);
      painter.fillRect(QRectF(left, line.y, right - left, line.height), InkOf(SELECTION_COLOR));
    }
    Layout().Paint(painter, line, boxWidth);
  }
  if (isCaretLit_) {
    const Rect caret = CaretLine();
    // Kept in the field's coordinates for ShowCaret, whose timer paints this place again when the
    // caret goes out.
    caretShown_ = caret.Translated(origin);
    painter.fillRect(AreaOf(caret), InkOf(defaultFormat_.color.value_or(0)));
  }
  painter.restore();
}
