/*
 * Turns markup into styled text and back. AppendMarkup runs a MarkupReader, which takes tags and
 * stretches of text in turn from the front of the markup: a tag changes the stack of open styles,
 * and text is decoded and appended in the style on top. ToMarkup goes through the document's
 * spans, wraps each in font and style tags of its own, and puts paragraph tags around them where
 * the shape calls for it.
 */
#include "platform/text/Markup.h"

#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// Counts the base style at the bottom of the stack too, so 63 tags can be open.
constexpr std::size_t MAX_OPEN_TAGS = 64;
// From the ampersand to the semicolon, both included: "&#1114111;", the highest code point in
// decimal, just fits.
constexpr int MAX_REFERENCE_LENGTH = 10;
constexpr double MAX_PICTURE_SIDE = 2000;

constexpr std::pair<const char*, char32_t> NAMED_REFERENCES[] = {
    {"lt", u'<'},    {"gt", u'>'},    {"amp", u'&'},   {"quot", u'"'},  {"apos", u'\''}, {"nbsp", u'\u00A0'},
    {"laquo", u'«'}, {"raquo", u'»'}, {"mdash", u'—'}, {"ndash", u'–'}, {"bull", u'•'},  {"copy", u'©'},
};

// Read in both directions: by name in FormatOf, by value in ParagraphTags.
constexpr std::pair<const char*, Align> ALIGNMENTS[] = {
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};

// 0 when the name means nothing.
char32_t ReferencedCharacter(QStringView name) {
  if (name.startsWith(u'#')) {
    const bool isHex = name.mid(1).startsWith(u'x', Qt::CaseInsensitive);
    // A malformed or overflowing number gives 0, which counts as unknown: "#x41" is 65, "#zz" is
    // 0.
    const uint code = name.mid(isHex ? 2 : 1).toUInt(nullptr, isHex ? 16 : 10);
    return code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code) ? code : 0;
  }
  for (const auto& [known, character] : NAMED_REFERENCES) {
    if (name == QLatin1String(known)) return character;
  }
  return 0;
}

// Each round deals with one ampersand. An unknown reference keeps its ampersand and the search
// goes on right behind it, so "&&lt;" becomes "&<". Decoded characters are not looked at again:
// "&amp;lt;" becomes "&lt;".
QString DecodeReferences(QStringView text) {
  QString decoded;
  for (qsizetype at; (at = text.indexOf(u'&')) >= 0;) {
    const qsizetype end = text.mid(at, MAX_REFERENCE_LENGTH).indexOf(u';');
    const char32_t character = end > 0 ? ReferencedCharacter(text.mid(at + 1, end - 1)) : 0;
    decoded += text.first(at);
    decoded += character ? QString::fromUcs4(&character, 1) : QString("&");
    text = text.mid(at + (character ? end : 0) + 1);
  }
  return decoded += text;
}

// A tag's names are compared with lowercase ASCII literals, and a tag has but a few attributes: a list is quicker
// than a table, and the last of two that share a name holds.
struct Tag {
  QString name;
  bool isClosing = false;
  std::vector<std::pair<QString, QString>> attributes;

  bool Is(const char* tagName) const { return name == QLatin1StringView(tagName); }

  QString Value(const char* attribute) const {
    const auto found = std::find_if(attributes.rbegin(), attributes.rend(),
                                    [&](const auto& entry) { return entry.first == QLatin1StringView(attribute); });
    return found == attributes.rend() ? QString() : found->second;
  }

  std::optional<double> Number(const char* attribute) const {
    const double number = ParseLeadingDecimal(Value(attribute));
    return std::isnan(number) ? std::nullopt : std::optional(number);
  }
};

// Each step takes characters off the front of rest_, and each round of Read takes at least one, so
// reading ends on malformed markup too.
class MarkupReader {
 public:
  MarkupReader(TextDocument& document, QStringView markup, const TextStyle& base)
      : document_(document), rest_(markup), open_{{QString(), base}} {}

  void Read() {
    while (!rest_.isEmpty()) {
      if (StartsTag(rest_)) {
        Apply(ReadTag());
        continue;
      }
      qsizetype end = 0;
      // The search starts at the second character, as the first is known to start no tag. In "1 <
      // 2<b>" it passes the bracket at 2, which a blank follows, and stops at 5.
      do {
        end = rest_.indexOf(u'<', end + 1);
      } while (end >= 0 && !StartsTag(rest_.mid(end)));
      Write(DecodeReferences(Take(end < 0 ? rest_.size() : end)), Style());
    }
  }

 private:
  // A comment or doctype counts as a tag as well, so that it adds no text.
  static bool StartsTag(QStringView text) {
    if (text.size() < 2 || text[0] != u'<') return false;
    return text[1] == u'/' || text[1] == u'!' || (text[1].isLetter() && text[1].unicode() < 128);
  }

  // A count past the end takes what is left. The result is a view into the markup, not a copy.
  QStringView Take(qsizetype count) { return std::exchange(rest_, rest_.mid(count)).left(count); }

  template <class Belongs>
  QStringView TakeWhile(Belongs belongs) {
    return Take(std::find_if_not(rest_.begin(), rest_.end(), belongs) - rest_.begin());
  }

  // Tells whether the character came next, and takes it if so; the Take is there for its effect.
  bool Skip(char16_t character) { return rest_.startsWith(character) && !Take(1).isEmpty(); }

  QString ReadName() {
    // Dropping slashes lets "<br/>" read as br without attributes.
    TakeWhile([](QChar c) { return c.isSpace() || c == u'/'; });
    return TakeWhile([](QChar c) { return !c.isSpace() && c != u'>' && c != u'=' && c != u'/'; }).toString().toLower();
  }

  // A quoted value may hold the other quote and ">"; without its closing quote it runs to the end
  // of the markup. An unquoted one ends at a blank or ">", so "src=a/b.png" keeps its slash.
  QString ReadValue() {
    TakeWhile([](QChar c) { return c.isSpace(); });
    for (const char16_t quote : {u'"', u'\''}) {
      if (!Skip(quote)) continue;
      const QStringView value = TakeWhile([quote](QChar c) { return c != quote; });
      Skip(quote);
      return DecodeReferences(value);
    }
    return DecodeReferences(TakeWhile([](QChar c) { return !c.isSpace() && c != u'>'; }));
  }

  Tag ReadTag() {
    Skip(u'<');
    // The slash has to be taken before ReadName, which would swallow it.
    Tag tag{.isClosing = Skip(u'/')};
    tag.name = ReadName();
    // Every round takes something, even for a stray "=", and a tag cut off by the end of the
    // markup still counts. An attribute without "=" is dropped.
    while (!rest_.isEmpty() && !Skip(u'>')) {
      const QString name = ReadName();
      TakeWhile([](QChar c) { return c.isSpace(); });
      if (Skip(u'=')) tag.attributes.emplace_back(name, ReadValue());
    }
    return tag;
  }

  const TextStyle& Style() const { return open_.back().second; }

  void Write(const QString& text, const TextStyle& style) {
    if (std::exchange(endsParagraph_, false)) {
      TextStyle last = document_.Spans().back().style;
      // The break belongs to the paragraph it ends, so it takes that one's last style, but without
      // the picture: otherwise it would become a second picture.
      last.picture.clear();
      document_.Append(QString(TextDocument::LINE_END), last);
    }
    document_.Append(text, style);
  }

  // The break is written only if more text follows, so that a last paragraph leaves no empty line.
  void EndParagraph() {
    // "<p>a</p><p>b</p>" asks for a break at three of its tags and gets one: "a", LINE_END, "b".
    endsParagraph_ = endsParagraph_ || (document_.Length() > 0 && !document_.Text().endsWith(TextDocument::LINE_END));
  }

  void Apply(const Tag& tag) {
    if (tag.Is("br")) return Write(QString(TextDocument::LINE_END), Style());
    // Comes before the check for closing tags, since both "<p>" and "</p>" end the paragraph
    // before them.
    if (tag.Is("p") || tag.Is("hr")) EndParagraph();
    if (tag.isClosing) return Close(tag.name);

    // Built on the enclosing style, so nested tags add up.
    TextStyle style = Style().With(FormatOf(tag));
    if (tag.Is("a")) style.link = tag.Value("href");
    if (!tag.Is("img") && !tag.Is("hr")) {
      // The oldest is forgotten, so that a long text that never closes its tags keeps its colours and links to the end.
      if (open_.size() == MAX_OPEN_TAGS) open_.erase(open_.begin() + 1);
      open_.emplace_back(tag.name, style);
      return;
    }
    // From here the style serves for the placeholder alone; img and hr are never put on the stack.
    style.isRule = tag.Is("hr");
    style.picture = tag.Value("src");
    style.pictureSize = {Clamp(tag.Number("width").value_or(0), 0, MAX_PICTURE_SIDE),
                         Clamp(tag.Number("height").value_or(0), 0, MAX_PICTURE_SIDE)};
    Write(QString(TextDocument::PLACEHOLDER), style);
    if (style.isRule) EndParagraph();
  }

  // Closes the innermost tag of that name with everything opened inside it: in "<b>x<i>y</b>z" the
  // z is plain. A name that is not open changes nothing.
  void Close(const QString& name) {
    for (std::size_t index = open_.size() - 1; index > 0; --index) {
      if (open_[index].first == name) return open_.resize(index);
    }
  }

  // Fields that the tag does not set stay absent, and With then keeps the enclosing style's
  // values.
  TextFormat FormatOf(const Tag& tag) const {
    TextFormat format;
    if (tag.Is("b")) format.bold = true;
    if (tag.Is("i")) format.italic = true;
    if (tag.Is("u")) format.underline = true;
    if (tag.Is("p")) {
      const QString alignment = tag.Value("align").toLower();
      for (const auto& [name, align] : ALIGNMENTS) {
        if (alignment == QLatin1StringView(name)) format.align = align;
      }
    }
    if (tag.Is("font")) {
      const QString size = tag.Value("size").trimmed();
      format.size = tag.Number("size");
      // A signed size is relative: "-2" within size 12 gives 10.
      if (format.size && (size.startsWith(u'+') || size.startsWith(u'-'))) *format.size += Style().size;
      const double color = ParseLeadingInt("0x" + tag.Value("color").remove(u'#').remove("0x"));
      if (!std::isnan(color)) format.color = static_cast<Color>(ToLong(color));
    }
    if (tag.Is("textformat")) {
      format.leading = tag.Number("leading");
      format.indent = tag.Number("indent");
      // A block indent adds to the margin around it: 20 within a left margin of 10 gives 30.
      format.leftMargin = tag.Number("leftmargin").value_or(Style().leftMargin) + tag.Number("blockindent").value_or(0);
      format.rightMargin = tag.Number("rightmargin");
    }
    return format;
  }

  TextDocument& document_;
  // A view, so the caller's string must outlive the reader.
  QStringView rest_;
  // The open tags' names and styles, the innermost last. The first entry is the base style, which
  // is never removed, so Style() always finds one.
  std::vector<std::pair<QString, TextStyle>> open_;
  bool endsParagraph_ = false;
};

QString SpanMarkup(const QString& text, const TextStyle& style) {
  // Escaping comes first, or the brackets of "<br>" would be escaped too.
  QString markup = QString(EscapeHtml(text).Html()).replace(TextDocument::LINE_END, "<br>");
  // Replaces the whole text, including a break that shares the rule's span: reading an hr ends the
  // paragraph anyway.
  if (style.isRule) markup = "<hr>";
  if (!style.picture.isEmpty()) {
    markup =
        QString("<img src='%1' width='%2' height='%3'>")
            .arg(EscapeHtml(style.picture).Html(), NumberText(style.pictureSize.x), NumberText(style.pictureSize.y));
  }
  if (style.bold) markup = "<b>" + markup + "</b>";
  if (style.italic) markup = "<i>" + markup + "</i>";
  if (style.underline) markup = "<u>" + markup + "</u>";
  if (!style.link.isEmpty()) markup = "<a href='" + EscapeHtml(style.link).Html() + "'>" + markup + "</a>";
  // Padded to six digits: 0xFF becomes "0000FF".
  const QString color = QString::number(style.color, 16).toUpper().rightJustified(6, u'0');
  return "<font size='" + NumberText(style.size) + "' color='#" + color + "'>" + markup + "</font>";
}

// The tags that give a paragraph its shape; none for a plain one.
QString ParagraphTags(const TextStyle& style) {
  const bool hasSpacing = style.leading != 0 || style.indent != 0 || style.leftMargin != 0 || style.rightMargin != 0;
  const auto alignment = std::ranges::find(ALIGNMENTS, style.align, &std::pair<const char*, Align>::second);
  const bool isAligned = style.align != Align::Left && alignment != std::end(ALIGNMENTS);
  if (!hasSpacing && !isAligned) return {};
  return QString("<p align='%1'><textformat leading='%2' indent='%3' leftmargin='%4' rightmargin='%5'>")
      .arg(isAligned ? alignment->first : "left", NumberText(style.leading), NumberText(style.indent),
           NumberText(style.leftMargin), NumberText(style.rightMargin));
}

}  // namespace

void AppendMarkup(TextDocument& document, const QString& markup, const TextStyle& base) {
  MarkupReader(document, markup, base).Read();
}

QString ToMarkup(const TextDocument& document) {
  QString markup;
  QString openTags;
  const auto changeTags = [&](const QString& tags) {
    if (tags == openTags) return;
    // Tags change only where a paragraph begins, so the text before already ends in a break, and
    // reading this "</p>" adds no second one.
    if (!openTags.isEmpty()) markup += "</textformat></p>";
    markup += openTags = tags;
  };
  int begin = 0;
  for (const auto& [end, style] : document.Spans()) {
    // A span stores only its end; begin is carried over from the one before.
    if (begin == 0 || document.Text()[begin - 1] == TextDocument::LINE_END) changeTags(ParagraphTags(style));
    markup += SpanMarkup(document.Text().mid(begin, end - begin), style);
    begin = end;
  }
  // Closes what the last paragraph left open.
  changeTags({});
  return markup;
}
