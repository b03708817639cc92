#pragma once

#include <QString>
#include <map>
#include <vector>

#include "platform/display/Picture.h"
#include "platform/text/TextFormat.h"

// How a stretch of text looks. A paragraph takes its alignment, leading and margins from its first character.
struct TextStyle {
  TextStyle With(const TextFormat& format) const;
  bool operator==(const TextStyle&) const = default;

  double size = 12;
  Color color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Align align = Align::Left;
  double leading = 0;
  double indent = 0;
  double leftMargin = 0;
  double rightMargin = 0;
  QString link;
  // These stand for one placeholder character: a picture of that size, or a line across the field.
  QString picture;
  Point pictureSize;
  bool isRule = false;
};

// A field's characters with their styles.
class TextDocument {
 public:
  static constexpr char16_t LINE_END = u'\r';
  static constexpr char16_t PLACEHOLDER = u'\u00A0';

  struct Span {
    int end;
    TextStyle style;
    bool operator==(const Span&) const = default;
  };

  const QString& Text() const { return text_; }
  int Length() const { return static_cast<int>(text_.size()); }
  const std::vector<Span>& Spans() const { return spans_; }
  // The index of the span that holds the character.
  int SpanAt(int index) const;

  // Every kind of line end becomes LINE_END.
  void Append(QString text, const TextStyle& style);
  void Replace(int begin, int end, const QString& text, const TextStyle& style);
  void Restyle(int begin, int end, const TextFormat& format);
  void Clear() { *this = {}; }

  // The loaded pictures, by address.
  std::map<QString, Picture> pictures;

 private:
  void AppendPart(const TextDocument& source, int begin, int end, const TextFormat& format = {});

  QString text_;
  std::vector<Span> spans_;
};
