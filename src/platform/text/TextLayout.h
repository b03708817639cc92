#pragma once

#include <QMultiHash>
#include <QTextLayout>
#include <memory>
#include <set>
#include <vector>

#include "platform/text/TextDocument.h"

// A document broken into lines. Coordinates start at the text's own corner, inside the field's gutter.
class TextLayout {
 public:
  struct Line {
    std::shared_ptr<QTextLayout> paragraph;
    int number = 0;          // within the paragraph
    int paragraphBegin = 0;  // the index of the paragraph's first character
    int begin = 0;
    int end = 0;
    double y = 0;
    double width = 0;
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

  // Forgets the paragraph that holds the character, and all after it.
  void InvalidateFrom(int index);
  // Forgets everything, but lets the next Update take over the paragraphs that a long text shares with this former one.
  void Recycle(TextDocument former);
  // Lays out what is missing. `empty` is the style of a field without text.
  void Update(const TextDocument& document, const TextStyle& empty, const Frame& frame);

  const std::vector<Line>& Lines() const { return lines_; }
  double Width() const { return width_; }
  double Height() const { return lines_.back().y + lines_.back().height; }

  // `boxWidth` is the width within which the lines are aligned.
  static double LineX(const Line& line, double boxWidth);
  static double CharX(const Line& line, int index, double boxWidth);
  static int IndexAt(const Line& line, double x, double boxWidth, bool betweenCharacters);
  int LineOf(int index) const;
  int LineAt(double y) const;
  static void Paint(QPainter& painter, const TextDocument& document, const Line& line, double boxWidth);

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

  std::vector<Line> lines_;
  std::unique_ptr<Spares> spares_;
  Frame frame_;
  double width_ = 0;
  bool isWhole_ = false;
};
