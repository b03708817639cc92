/*
 * Keeps the text and its spans in step. The spans are in order and without gaps, each beginning
 * where the one before ends, and Append maintains this. Replace and Restyle empty the document and
 * build it again from parts of the old one.
 */
#include "platform/text/TextDocument.h"

#include "platform/base/Numbers.h"

namespace {

constexpr double MAX_SIZE = 127;
constexpr double MAX_SPACING = 1000;

}  // namespace

TextStyle TextStyle::With(const TextFormat& format) const {
  TextStyle style = *this;
  style.size = Clamp(format.size.value_or(size), 1, MAX_SIZE);
  style.color = format.color.value_or(color) & 0xFFFFFF;
  style.bold = format.bold.value_or(bold);
  style.italic = format.italic.value_or(italic);
  style.underline = format.underline.value_or(underline);
  style.align = format.align.value_or(align);
  // Uses the size just clamped: at size 12 the leading goes down to -12.
  style.leading = Clamp(format.leading.value_or(leading), -style.size, MAX_SPACING);
  style.indent = Clamp(format.indent.value_or(indent), -MAX_SPACING, MAX_SPACING);
  style.leftMargin = Clamp(format.leftMargin.value_or(leftMargin), 0, MAX_SPACING);
  style.rightMargin = Clamp(format.rightMargin.value_or(rightMargin), 0, MAX_SPACING);
  return style;
}

int TextDocument::SpanAt(int index) const {
  // The first span that ends behind the index: with ends 3 and 5, index 3 lies in span 1.
  return static_cast<int>(std::ranges::upper_bound(spans_, index, {}, &Span::end) - spans_.begin());
}

void TextDocument::Append(QString text, const TextStyle& style) {
  if (text.isEmpty()) return;
  // The pair goes first, or it would become two breaks.
  if (text.contains(u'\n')) text.replace(QLatin1String("\r\n"), QLatin1String("\r")).replace(u'\n', LINE_END);
  text_ += text;
  // A picture gets a span of its own, so two equal ones in a row stay two.
  if (spans_.empty() || spans_.back().style != style || !style.picture.isEmpty()) spans_.push_back({0, style});
  spans_.back().end = Length();
}

void TextDocument::AppendPart(const TextDocument& source, int begin, int end, const TextFormat& format) {
  for (int index = source.SpanAt(begin); begin < end; ++index) {
    const Span& span = source.spans_[index];
    const int stop = std::min(span.end, end);
    Append(source.text_.mid(begin, stop - begin), span.style.With(format));
    begin = stop;
  }
}

void TextDocument::Replace(int begin, int end, const QString& text, const TextStyle& style) {
  const TextDocument old = std::exchange(*this, {});
  // The exchange emptied the pictures too.
  pictures = old.pictures;
  AppendPart(old, 0, begin);
  Append(text, style);
  AppendPart(old, end, old.Length());
}

void TextDocument::Restyle(int begin, int end, const TextFormat& format) {
  const TextDocument old = std::exchange(*this, {});
  pictures = old.pictures;
  AppendPart(old, 0, begin);
  AppendPart(old, begin, end, format);
  AppendPart(old, end, old.Length());
}
