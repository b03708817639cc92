#include "platform/text/TextLayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/text/TextPainting.h"

namespace {

// The typeface's line, as a multiple of its size; the ascent is the size itself.
constexpr double LINE_HEIGHT = 1.207;
constexpr double TAB_WIDTH = 36;
// Breaking a paragraph costs more than in proportion to its length, so an absurdly long one is cut into several.
// So is one with an absurdly long word, which is measured to its end again for every line that it fills.
constexpr int MAX_PARAGRAPH_LENGTH = 8000;
constexpr int MAX_WRAPPED_WORD_LENGTH = 256;

// A line measured for its width alone is kept shaped up to this length.
constexpr int MAX_KEPT_MEASURED_LENGTH = 1000;

// A shorter text is laid out anew at little cost.
constexpr std::size_t MIN_RECYCLED_LINES = 16;

std::int64_t paragraphsLaidOut = 0;

// What kerning may add to a character's own advance at most: a share of the type size, and at least a pixel. The
// face adds at most 0.09 of the size to any two of its letters, digits and signs from 11 pixels up, and 0.91 of a pixel
// at 8 pixels, so a paragraph whose characters' own advances leave that much room for each, and room for the farthest
// that one of them reaches past its advance, takes one line.
constexpr double MAX_KERNING = 0.125, MIN_KERNING_PIXELS = 1;

// Whether a character is as wide in a line as on its own, but for kerning: neither a mark, a control nor a letter of a
// script that is joined or written from the right.
bool HasOwnAdvance(QChar c) {
  if (c.isSurrogate() || c.direction() == QChar::DirR || c.direction() == QChar::DirAL) return false;
  switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
      return false;
    default:
      break;
  }
  const QChar::Script script = c.script();
  return script == QChar::Script_Common || script == QChar::Script_Latin || script == QChar::Script_Cyrillic ||
         script == QChar::Script_Greek;
}

QTextOption OptionFor(bool isWrapping) {
  QTextOption option;
  option.setWrapMode(isWrapping ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option.setTabStopDistance(TAB_WIDTH);
  option.setUseDesignMetrics(true);
  return option;
}

class Fonts {
 public:
  const QFont& For(const TextStyle& style) {
    static const QString family =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(":/text.ttf")).value(0);
    const int size = RoundToInt(style.size);
    const auto [entry, isNew] = fonts_.try_emplace({size, style.bold, style.italic, style.underline}, family);
    QFont& font = entry->second;
    if (isNew) {
      font.setPixelSize(size);
      font.setBold(style.bold);
      font.setItalic(style.italic);
      font.setUnderline(style.underline);
      // Unhinted widths are the same at every pixel ratio, so a layout never depends on the screen.
      font.setHintingPreference(QFont::PreferVerticalHinting);
      font.setStyleStrategy(
          QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias | QFont::ForceOutline));
    }
    return font;
  }

  const QTextCharFormat& FormatFor(const TextStyle& style) {
    if (formats_.size() > MAX_FORMATS) formats_.clear();
    const QFont& font = For(style);
    const auto [entry, isNew] = formats_.try_emplace({&font, style.color});
    if (isNew) {
      // Only what was set: the rest is the paragraph's, and a short format is quicker to lay out.
      entry->second.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
      entry->second.setForeground(InkOf(style.color));
    }
    return entry->second;
  }

  // A character of the face on its own, as a line would have it: its advance, not a number where only shaping can
  // tell or where another face stands in for a missing letter, and how far its ink reaches past that advance, as a
  // slanted or accented letter does. A line keeps room for the latter after its last letter.
  struct Glyph {
    double advance = qQNaN();
    double overhang = 0;
  };

  class Advances {
   public:
    explicit Advances(const QFont& font) : font_(font), face_(QRawFont::fromFont(font)), metrics_(font) {}

    Glyph Of(QChar c) {
      const auto known = byCharacter_.constFind(c.unicode());
      return known != byCharacter_.cend() ? *known : Measure(c);
    }

   private:
    Glyph Measure(QChar c) {
      Glyph glyph;
      if (HasOwnAdvance(c) && face_.supportsCharacter(c)) {
        QTextLayout alone(QString(c), font_);
        alone.setTextOption(OptionFor(false));
        alone.beginLayout();
        QTextLine line = alone.createLine();
        line.setLineWidth(MAX_TEXT_EXTENT);
        alone.endLayout();
        glyph = {line.cursorToX(1), std::max(-metrics_.rightBearing(c), 0.0)};
      }
      byCharacter_.insert(c.unicode(), glyph);
      return glyph;
    }

    const QFont& font_;
    QRawFont face_;
    QFontMetricsF metrics_;
    QHash<char16_t, Glyph> byCharacter_;
  };

  Advances& AdvancesOf(const QFont& font) { return advances_.try_emplace(&font, font).first->second; }

 private:
  static constexpr std::size_t MAX_FORMATS = 1000;

  std::map<std::tuple<int, bool, bool, bool>, QFont> fonts_;  // never erased: their addresses key the advances
  std::map<std::pair<const QFont*, Color>, QTextCharFormat> formats_;
  std::map<const QFont*, Advances> advances_;
};

// Calls back with the range and the style of each span's part between the two indexes.
template <class Visit>
void ForEachSpan(const TextDocument& document, int begin, int end, Visit visit) {
  for (int index = document.SpanAt(begin); begin < end; ++index) {
    const TextDocument::Span& span = document.Spans()[index];
    visit(begin, std::min(span.end, end), span.style);
    begin = span.end;
  }
}

const Picture* PictureOf(const TextDocument& document, const TextStyle& style) {
  const auto found = style.picture.isEmpty() ? document.pictures.end() : document.pictures.find(style.picture);
  return found == document.pictures.end() ? nullptr : &found->second;
}

Point PictureSize(const TextDocument& document, const TextStyle& style) {
  const Picture* picture = PictureOf(document, style);
  if (!picture) return {};
  return {style.pictureSize.x > 0 ? style.pictureSize.x : picture->Width(),
          style.pictureSize.y > 0 ? style.pictureSize.y : picture->Height()};
}

// A part that looks like the paragraph's first character needs none: it takes the paragraph's font and the pen.
QList<QTextLayout::FormatRange> FormatsOf(const TextDocument& document, int begin, int end, const TextStyle& first) {
  QList<QTextLayout::FormatRange> formats;
  const QFont* firstFont = &PerRun<Fonts>().For(first);
  ForEachSpan(document, begin, end, [&](int from, int to, const TextStyle& style) {
    const double width = PictureSize(document, style).x;
    if (width <= 0 && style.color == first.color && &PerRun<Fonts>().For(style) == firstFont) return;
    QTextCharFormat format = PerRun<Fonts>().FormatFor(style);
    if (width > 0) {
      format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
      format.setFontLetterSpacing(width);
    }
    formats.append({from - begin, to - from, format});
  });
  return formats;
}

}  // namespace

int TextLayout::ParagraphLength(QStringView text, bool isWrapping) {
  int length = 0;
  for (int wordLength = 0; length < text.size() && text[length] != TextDocument::LINE_END; ++length) {
    wordLength = text[length] == u' ' ? 0 : wordLength + 1;
    const bool isTooLong = length >= MAX_PARAGRAPH_LENGTH || (isWrapping && wordLength > MAX_WRAPPED_WORD_LENGTH);
    if (isTooLong) return text[length].isLowSurrogate() ? length - 1 : length;
  }
  return length;
}

namespace {

// Whether the range looks like the one of the same length that begins at that index of the other document. Styles
// found alike are remembered: a span may run over many paragraphs, and its link may be as long as its text.
bool HasSameStyles(const TextDocument& document, int begin, int end, const TextDocument& other, int otherBegin,
                   std::set<std::pair<const TextStyle*, const TextStyle*>>& alike) {
  bool isSame = true;
  const int shift = otherBegin - begin;
  ForEachSpan(document, begin, end, [&](int from, int to, const TextStyle& style) {
    if (!isSame) return;
    const TextDocument::Span& span = other.Spans()[other.SpanAt(from + shift)];
    isSame = span.end >= to + shift && style.picture.isEmpty();
    if (isSame && !alike.contains({&style, &span.style})) {
      isSame = span.style == style;
      if (isSame) alike.insert({&style, &span.style});
    }
  });
  return isSame;
}

// The style of a paragraph is that of its first character; an empty one at the end takes the last one's.
const TextStyle& FirstStyle(const TextDocument& document, int begin, const TextStyle& empty) {
  const int styled = std::min(begin, document.Length() - 1);
  return styled < 0 ? empty : document.Spans()[document.SpanAt(styled)].style;
}

}  // namespace

void TextLayout::Recycle(TextDocument former) {
  if (isWhole_ && lines_.size() >= MIN_RECYCLED_LINES) {
    spares_.reset(new Spares{std::move(former), std::exchange(lines_, {}), {}});
    const std::vector<Line>& lines = spares_->lines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
      const Line& line = lines[index];
      if (index + 1 < lines.size() && lines[index + 1].number > 0) continue;
      const QStringView text =
          QStringView(spares_->document.Text()).mid(line.paragraphBegin, line.end - line.paragraphBegin);
      if (!text.isEmpty()) spares_->firstLines.insert(text, index - line.number);
    }
    width_ = 0;
    isWidthPartial_ = false;
  }
  InvalidateFrom(0);
}

bool TextLayout::ReuseParagraph(const TextDocument& document, int begin, int end) {
  if (!spares_) return false;
  const std::vector<Line>& spare = spares_->lines;
  const auto found = spares_->firstLines.constFind(QStringView(document.Text()).mid(begin, end - begin));
  if (found == spares_->firstLines.cend()) return false;
  const Line& first = spare[*found];
  if (!HasSameStyles(document, begin, end, spares_->document, first.paragraphBegin, spares_->alikeStyles)) return false;

  for (std::size_t index = *found; index < spare.size() && spare[index].number == static_cast<int>(index - *found);
       ++index) {
    Line line = spare[index];
    line.paragraphBegin = begin;
    line.begin += begin - first.paragraphBegin;
    line.end += begin - first.paragraphBegin;
    AddLine(std::move(line));
  }
  return true;
}

void TextLayout::AddLine(Line line) {
  line.y = lines_.empty() ? 0 : Height() + lines_.back().leading;
  if (line.width)
    width_ = std::max(width_, line.left + *line.width);
  else
    isWidthPartial_ = true;
  lines_.push_back(std::move(line));
}

void TextLayout::InvalidateFrom(int index) {
  isWhole_ = false;
  if (lines_.empty()) return;
  const int paragraphBegin = lines_[LineOf(index)].paragraphBegin;
  while (!lines_.empty() && lines_.back().paragraphBegin >= paragraphBegin) lines_.pop_back();
  if (lines_.empty()) {
    width_ = 0;
    isWidthPartial_ = false;
  }
}

void TextLayout::Update(const TextDocument& document, const TextStyle& empty, const Frame& frame) {
  if (frame != frame_) {
    InvalidateFrom(0);
    spares_.reset();
  }
  document_ = &document;
  empty_ = empty;
  if (std::exchange(isWhole_, true)) return;
  frame_ = frame;

  const QString& text = document.Text();
  const auto afterBreak = [&text](int end) {
    return end < text.size() && text[end] != TextDocument::LINE_END ? end : end + 1;
  };
  for (int begin = lines_.empty() ? 0 : afterBreak(lines_.back().end); begin <= document.Length();) {
    const int end = begin + ParagraphLength(QStringView(text).mid(begin), frame.wrapWidth.has_value());
    if (!ReuseParagraph(document, begin, end)) AddParagraph(document, begin, end, FirstStyle(document, begin, empty));
    begin = afterBreak(end);
  }
  spares_.reset();
}

bool TextLayout::TakesOneLine(const TextDocument& document, int begin, int end, const TextStyle& first) const {
  const QStringView text = QStringView(document.Text()).mid(begin, end - begin);
  // These break a line wherever they stand, and an object's width is the shaper's.
  for (const QChar c :
       {QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator), QChar(QChar::ObjectReplacementCharacter)}) {
    if (text.contains(c)) return false;
  }
  if (!frame_.wrapWidth) return true;

  const double room = *frame_.wrapWidth - first.leftMargin - first.indent - first.rightMargin - 1;
  double width = 0, overhang = 0;
  ForEachSpan(document, begin, end, [&](int from, int to, const TextStyle& style) {
    if (!style.picture.isEmpty()) width = qQNaN();
    if (!(width + overhang <= room)) return;
    const QFont& font = PerRun<Fonts>().For(style);
    Fonts::Advances& advances = PerRun<Fonts>().AdvancesOf(font);
    const double kerning = std::max(MAX_KERNING * font.pixelSize(), MIN_KERNING_PIXELS);
    for (int index = from; index < to && width + overhang <= room; ++index) {
      const Fonts::Glyph glyph = advances.Of(frame_.isMasked ? QChar(u'*') : document.Text()[index]);
      width += glyph.advance + kerning;
      overhang = std::max(overhang, glyph.overhang);
    }
  });
  return width + overhang <= room;
}

std::shared_ptr<QTextLayout> TextLayout::NewParagraph(const TextDocument& document, int begin, int end,
                                                      const TextStyle& first) const {
  const QString text = frame_.isMasked ? QString(end - begin, u'*') : document.Text().mid(begin, end - begin);
  const auto paragraph = std::make_shared<QTextLayout>(text, PerRun<Fonts>().For(first));
  paragraph->setTextOption(OptionFor(frame_.wrapWidth.has_value()));
  paragraph->setCacheEnabled(true);
  // A paragraph of one style, as most labels are, is painted with the pen and needs no formats.
  const bool isPlain = begin == end || (document.SpanAt(begin) == document.SpanAt(end - 1) && first.picture.isEmpty());
  if (!isPlain) paragraph->setFormats(FormatsOf(document, begin, end, first));
  return paragraph;
}

TextLayout::Line TextLayout::LineOfParagraph(int begin, const TextStyle& first) {
  return {.paragraphBegin = begin,
          .begin = begin,
          .end = begin,
          .leading = first.leading,
          .left = first.leftMargin + first.indent,
          .right = first.rightMargin,
          .align = first.align,
          .ink = first.color};
}

void TextLayout::Measure(const TextDocument& document, Line& line, const TextStyle& first) {
  double size = line.begin == line.end ? first.size : 0;
  ForEachSpan(document, line.begin, line.end, [&](int, int, const TextStyle& style) {
    size = std::max(size, style.size);
    line.ascent = std::max(line.ascent, PictureSize(document, style).y);
  });
  line.ascent = std::max(line.ascent, Round(size));
  line.height = line.ascent + Round(size * LINE_HEIGHT) - Round(size);
}

std::int64_t TextLayout::ParagraphsLaidOut() { return paragraphsLaidOut; }

void TextLayout::AddParagraph(const TextDocument& document, int begin, int end, const TextStyle& first) {
  ++paragraphsLaidOut;
  if (TakesOneLine(document, begin, end, first)) {
    Line line = LineOfParagraph(begin, first);
    line.end = end;
    Measure(document, line, first);
    return AddLine(std::move(line));
  }
  const auto paragraph = NewParagraph(document, begin, end, first);
  paragraph->beginLayout();
  for (QTextLine shaped = paragraph->createLine(); shaped.isValid(); shaped = paragraph->createLine()) {
    Line line = LineOfParagraph(begin, first);
    line.paragraph = paragraph;
    line.number = shaped.lineNumber();
    if (line.number > 0) line.left = first.leftMargin;
    shaped.setLineWidth(std::max(frame_.wrapWidth.value_or(MAX_TEXT_EXTENT) - line.left - line.right, 1.0));
    line.begin = begin + shaped.textStart();
    line.end = line.begin + shaped.textLength();
    line.width = shaped.naturalTextWidth();
    Measure(document, line, first);
    AddLine(std::move(line));
  }
  paragraph->endLayout();
}

QTextLine TextLayout::Shaped(const Line& line) const {
  if (!line.paragraph) {
    const TextDocument& document = *document_;
    line.paragraph =
        NewParagraph(document, line.paragraphBegin, line.end, FirstStyle(document, line.paragraphBegin, empty_));
    line.paragraph->beginLayout();
    QTextLine shaped = line.paragraph->createLine();
    shaped.setLineWidth(std::max(frame_.wrapWidth.value_or(MAX_TEXT_EXTENT) - line.left - line.right, 1.0));
    // Never so, as the paragraph was found to fit; were it so, the line would run on rather than lose its end.
    if (shaped.textLength() < line.end - line.begin) shaped.setLineWidth(MAX_TEXT_EXTENT);
    line.paragraph->endLayout();
    line.width = shaped.naturalTextWidth();
  }
  return line.paragraph->lineAt(line.number);
}

double TextLayout::Width() const {
  if (std::exchange(isWidthPartial_, false)) {
    for (const Line& line : lines_) width_ = std::max(width_, line.left + LineWidth(line));
  }
  return width_;
}

double TextLayout::LineWidth(const Line& line) const {
  if (!line.width) {
    Shaped(line);
    // A line longer than any box shows keeps only its width: it is shaped again if it comes into sight, and so a text
    // of many such lines holds the glyphs of those it shows rather than of all.
    if (line.end - line.begin > MAX_KEPT_MEASURED_LENGTH) line.paragraph.reset();
  }
  return *line.width;
}

double TextLayout::LineX(const Line& line, double boxWidth) const {
  if (line.align != Align::Center && line.align != Align::Right) return Round(line.left);
  const double spare = std::max(boxWidth - line.left - line.right - LineWidth(line), 0.0);
  return Round(line.left + (line.align == Align::Center ? spare / 2 : spare));
}

double TextLayout::CharX(const Line& line, int index, double boxWidth) const {
  const int inParagraph = Clamp(index, line.begin, line.end) - line.paragraphBegin;
  return LineX(line, boxWidth) + Shaped(line).cursorToX(inParagraph);
}

int TextLayout::IndexAt(const Line& line, double x, double boxWidth, bool betweenCharacters) const {
  const auto mode = betweenCharacters ? QTextLine::CursorBetweenCharacters : QTextLine::CursorOnCharacter;
  return line.paragraphBegin + Shaped(line).xToCursor(x - LineX(line, boxWidth), mode);
}

int TextLayout::LineOf(int index) const {
  return std::max(static_cast<int>(std::ranges::upper_bound(lines_, index, {}, &Line::begin) - lines_.begin()) - 1, 0);
}

int TextLayout::LineAt(double y) const {
  return std::max(static_cast<int>(std::ranges::upper_bound(lines_, y, {}, &Line::y) - lines_.begin()) - 1, 0);
}

void TextLayout::Paint(QPainter& painter, const Line& line, double boxWidth) const {
  const TextDocument& document = *document_;
  const double baseline = line.y + line.ascent;
  ForEachSpan(document, line.begin, line.end, [&](int from, int, const TextStyle& style) {
    painter.setPen(InkOf(style.color));
    if (style.isRule)
      painter.fillRect(QRectF(0, Round(line.y + line.height / 2), boxWidth, 1), InkOf(style.color, 128));
    if (const Picture* picture = PictureOf(document, style)) {
      const Point size = PictureSize(document, style);
      painter.drawImage(QRectF(Round(CharX(line, from, boxWidth)), baseline - size.y, size.x, size.y),
                        picture->Image());
    }
  });
  painter.setPen(InkOf(line.ink));
  const QTextLine shaped = Shaped(line);
  shaped.draw(&painter, {LineX(line, boxWidth), baseline - shaped.ascent()});
}
