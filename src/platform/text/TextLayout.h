#pragma once

#include <QMultiHash>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/text/TextDocument.h"

// A document broken into lines. Coordinates start at the text's own corner, inside the field's gutter. A paragraph that
// surely takes one line is placed without being shaped, and is shaped when it is first painted or measured, so that a
// long text in a small field costs little more than the lines that it shows.
class TextLayout {
 public:
  struct Line {
    mutable std::shared_ptr<QTextLayout> paragraph;  // empty until shaped
    int number = 0;                                  // within the paragraph
    int paragraphBegin = 0;                          // the index of the paragraph's first character
    int begin = 0;
    int end = 0;
    double y = 0;
    mutable std::optional<double> width;  // known once shaped
    double ascent = 0;
    double height = 0;
    double leading = 0;
    double left = 0;   // margin and indent
    double right = 0;  // margin
    Align align = Align::Left;
    Color ink = 0;  // of the parts that have no format of their own
  };

  struct Frame {
    std::optional<double> wrapWidth;
    bool isMasked = false;
    bool operator==(const Frame&) const = default;
  };

  // The length of the paragraph that the text begins with: up to its line end, or shorter where an absurdly long one,
  // or one with an absurdly long word, is cut into several.
  static int ParagraphLength(QStringView text, bool isWrapping);

  // Forgets the paragraph that holds the character, and all after it.
  void InvalidateFrom(int index);
  // Forgets everything, but lets the next Update take over the paragraphs that a long text shares with this former one.
  void Recycle(TextDocument former);
  // Lays out what is missing. `empty` is the style of a field without text.
  void Update(const TextDocument& document, const TextStyle& empty, const Frame& frame);
  // How many paragraphs all layouts have laid out since the program started: what tests count work by.
  static std::int64_t ParagraphsLaidOut();

  // The lines of the document last given to Update, which must live on unchanged until the next.
  const std::vector<Line>& Lines() const { return lines_; }
  double Width() const;
  double Height() const { return lines_.back().y + lines_.back().height; }

  // `boxWidth` is the width within which the lines are aligned.
  double LineWidth(const Line& line) const;
  double LineX(const Line& line, double boxWidth) const;
  double CharX(const Line& line, int index, double boxWidth) const;
  int IndexAt(const Line& line, double x, double boxWidth, bool betweenCharacters) const;
  int LineOf(int index) const;
  int LineAt(double y) const;
  void Paint(QPainter& painter, const Line& line, double boxWidth) const;

 private:
  struct Spares {
    TextDocument document;
    std::vector<Line> lines;
    QMultiHash<QStringView, std::size_t> firstLines;                      // by the paragraph's text
    std::set<std::pair<const TextStyle*, const TextStyle*>> alikeStyles;  // of the new document and of this one
  };

  void AddLine(Line line);
  bool ReuseParagraph(const TextDocument& document, int begin, int end);
  void AddParagraph(const TextDocument& document, int begin, int end, const TextStyle& first);
  bool TakesOneLine(const TextDocument& document, int begin, int end, const TextStyle& first) const;
  std::shared_ptr<QTextLayout> NewParagraph(const TextDocument& document, int begin, int end,
                                            const TextStyle& first) const;
  static Line LineOfParagraph(int begin, const TextStyle& first);
  static void Measure(const TextDocument& document, Line& line, const TextStyle& first);
  QTextLine Shaped(const Line& line) const;

  std::vector<Line> lines_;
  std::unique_ptr<Spares> spares_;
  const TextDocument* document_ = nullptr;
  TextStyle empty_;
  Frame frame_;
  mutable double width_ = 0;
  mutable bool isWidthPartial_ = false;  // some line is not shaped yet
  bool isWhole_ = false;
};
