#pragma once

#include <QString>
#include <optional>

#include "platform/display/DisplayObject.h"

// Unset is for option structs, where it stands for "by default"; a field reads it as Left.
enum class Align { Unset, Left, Center, Right };
// The side that stays in place when a field takes the size of its text.
enum class AutoSize { None, Left, Center, Right };

// What is not set stays as it is.
struct TextFormat {
  std::optional<QString> font;
  std::optional<double> size;
  std::optional<Color> color;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<Align> align;
  std::optional<double> leading;
  std::optional<double> indent;
  std::optional<double> leftMargin;
  std::optional<double> rightMargin;
};

// Plain text or the runtime's small HTML dialect, shown or edited. A new field is 100 × 100, black, 12 pixels, one
// line, selectable, and keeps a gutter of 2 pixels around its text. Lines end in CR when they are read back.
class TextField : public DisplayObject {
 public:
  TextField();
  ~TextField() override;

  QString Text() const;
  void SetText(const QString& text);
  void AppendText(const QString& text);
  QString Html() const;
  void SetHtml(const QString& html);
  // Lays out only what is added.
  void AppendHtml(const QString& html);
  int Length() const;

  // The format of text that is set later, and of the text that is there (all of it, or a range).
  TextFormat DefaultFormat() const;
  void SetDefaultFormat(const TextFormat& format);
  void ApplyFormat(const TextFormat& format, int begin = -1, int end = -1);
  void SetTextColor(Color color);

  // These change the field's box, never the size of its letters.
  void SetFieldWidth(double width);
  void SetFieldHeight(double height);
  void Resize(double width, double height);
  void SetAutoSize(AutoSize mode);
  void SetWordWrap(bool wrap);
  void SetMultiline(bool multiline);
  void SetBackground(std::optional<Color> color);
  void SetBorder(std::optional<Color> color);

  double TextWidth() const;
  double TextHeight() const;
  int LineCount() const;
  // -1 beside the text.
  int CharIndexAt(Point local) const;
  Rect CharBounds(int index) const;
  // The target of the link at that point; empty when there is none.
  QString LinkAt(Point local) const;

  // Lines count from 1.
  int ScrollLine() const;
  int MaxScrollLine() const;
  int BottomLine() const;
  void SetScrollLine(int line);
  void SetWheelEnabled(bool enabled);

  bool IsEditable() const;
  void SetEditable(bool editable);
  void SetSelectable(bool selectable);
  void SetMasked(bool masked);
  // These two limit typing and pasting only. 0 is no limit; the characters are listed with ranges, as in "0-9a-f",
  // and those after a "^" are refused.
  void SetMaxLength(int length);
  void SetAllowedCharacters(const QString& characters);
  int CaretIndex() const;
  int SelectionBegin() const;
  int SelectionEnd() const;
  void SetSelection(int begin, int end);
  void ReplaceSelection(const QString& text);
};
