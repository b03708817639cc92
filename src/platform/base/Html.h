#pragma once

#include <QString>
#include <cstddef>
#include <vector>

// A field in which the game writes markup on purpose; the program's table of them names each one.
enum class Door : unsigned char;

// A text in the runtime's HTML dialect that the program answers for. It is made of the program's own literals, of its
// translations and catalogue, of any other text only through the escape (Escaped, and markup::Plain for a value), and
// it is joined only with markup. A QString is plain text: nothing turns one into markup but the escape and the two
// named doors below, so that a server's name, count or id can never become a link, a picture or a font.
class Markup {
 public:
  Markup() = default;
  // A literal of the program's own. Only a character array is taken, so that no pointer to a text (a variable, or
  // the bytes of a server's text) becomes markup.
  template <std::size_t N>
  Markup(const char (&literal)[N]) : html_(QString::fromUtf8(literal, Length(literal))) {}
  template <std::size_t N>
  Markup(const char16_t (&literal)[N]) : html_(QStringView(literal, Length(literal)).toString()) {}

#ifdef MARKUP_FIND_CONVERSIONS
  [[deprecated("a text taken as markup")]] Markup(const QString& html) : html_(html) {}
#endif
  // A plain text, such as a player or the server wrote it, shown as it reads; the same as EscapeHtml.
  static Markup Escaped(const QString& text);
  // Markup that the server writes on purpose, where the game says a field holds markup, as a quest's page does: the
  // door names that field in the program's table of them, so that no other field comes in by it.
  static Markup FromServer([[maybe_unused]] Door door, const QString& html) { return Markup(Raw(), html); }
  // Markup that the program wrote and holds only as a text for a while: its translation files and catalogue, the
  // content it ships, a field's own markup read back. Each caller says whose markup it is.
  static Markup Own(const QString& html) { return Markup(Raw(), html); }

  const QString& Html() const { return html_; }
  // Markup read as a text gives its tags too; it is for keys, logs and comparisons, and it never comes back as markup.
  operator const QString&() const { return html_; }
  bool isEmpty() const { return html_.isEmpty(); }
  // Puts markup of the program's own in place of a character or a literal, as "<br>" for each line feed.
  template <std::size_t N, std::size_t M>
  Markup& replace(const char (&from)[N], const char (&to)[M]) {
    html_.replace(QString::fromUtf8(from), Markup(to).html_);
    return *this;
  }
  template <std::size_t M>
  Markup& replace(QChar from, const char (&to)[M]) {
    html_.replace(from, Markup(to).html_);
    return *this;
  }
  template <std::size_t M>
  Markup& replace(char from, const char (&to)[M]) {
    return replace(QChar(from), to);
  }

  Markup& operator+=(const Markup& other) {
    html_ += other.html_;
    return *this;
  }
  template <std::size_t N>
  Markup& operator+=(const char (&literal)[N]) {
    return *this += Markup(literal);
  }
  friend Markup operator+(Markup left, const Markup& right) { return left += right; }
  template <std::size_t N>
  friend Markup operator+(Markup left, const char (&literal)[N]) {
    return left += Markup(literal);
  }
  template <std::size_t N>
  friend Markup operator+(const char (&literal)[N], const Markup& right) {
    return Markup(literal) += right;
  }
  // A character, escaped.
  friend Markup operator+(Markup left, QChar right) { return left += Escaped(QString(right)); }
  friend Markup operator+(QChar left, const Markup& right) { return Escaped(QString(left)) += right; }
  // A text joins markup only through the escape or a door.
  friend QString operator+(const Markup& left, const QString& right) = delete;  // markup + text
  friend QString operator+(const QString& left, const Markup& right) = delete;  // text + markup
  friend bool operator==(const Markup& left, const Markup& right) { return left.html_ == right.html_; }
  template <std::size_t N>
  friend bool operator==(const Markup& left, const char (&literal)[N]) {
    return left == Markup(literal);
  }

 private:
  struct Raw {};
  Markup(Raw, QString html) : html_(std::move(html)) {}
  template <class Char, std::size_t N>
  static qsizetype Length(const Char (&literal)[N]) {
    qsizetype length = 0;
    while (length < qsizetype(N) && literal[length]) ++length;
    return length;
  }

  QString html_;
};

// Makes any text safe inside markup and inside a quoted attribute, where it then reads exactly as it was given; a "%"
// too is written as a reference, so that no template that the text is put into takes it for a placeholder.
Markup EscapeHtml(const QString& text);

// Texts of markup, as a table's titles are.
struct MarkupList : std::vector<Markup> {
  using std::vector<Markup>::vector;
  MarkupList& operator<<(const Markup& markup) {
    push_back(markup);
    return *this;
  }
};

// Joins markup with a separator between each two.
Markup Joined(const std::vector<Markup>& pieces, const Markup& separator);
