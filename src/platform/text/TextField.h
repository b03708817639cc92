#pragma once

#include <QString>
#include <algorithm>
#include <optional>

#include "platform/base/Clock.h"
#include "platform/base/Html.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Picture.h"
#include "platform/text/TextFormat.h"

class TextDocument;
class TextLayout;

// Plain text or the runtime's small HTML dialect, shown or edited. A new field is 100 × 100, black, 12 pixels, one
// line, selectable, and keeps a gutter of 2 pixels around its text. Lines end in CR when they are read back.
class TextField : public DisplayObject {
 public:
  // Fetches the picture of an <img>, or refuses it by never calling back. Without one no pictures are shown.
  using PictureLoader = Callback<const QString&, Callback<const Picture&>>;
  static void SetPictureLoader(PictureLoader loader);

  TextField();
  ~TextField() override;

  QString Text() const;
  void SetText(const QString& text);
  void AppendText(const QString& text);
  Markup Html() const;
  void SetHtml(const Markup& html);
  // Lays out only what is added.
  void AppendHtml(const Markup& html);
  int Length() const;

  // The format of text that is set later, and of the text that is there (all of it, or a range).
  const TextFormat& DefaultFormat() const { return defaultFormat_; }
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
  // The first word of letters that word wrap has broken across two lines, as a word too wide for a line is; empty when
  // there is none. An address or a number that breaks does not count.
  QString BrokenWord() const;
  // -1 beside the text.
  int CharIndexAt(Point local) const;
  Rect CharBounds(int index) const;
  // The line, from 0, that holds the character, and the range of a line's characters.
  int LineOf(int index) const;
  std::pair<int, int> LineRange(int line) const;
  // The place between two characters nearest to the point, where a press puts the caret.
  int CaretIndexAt(Point local) const;
  // The length of the paragraph that the text begins with, as a field with word wrap lays it out: up to its line end,
  // or shorter where an absurdly long one is cut into several.
  static int ParagraphLength(QStringView text);
  // The target of the link at that point; empty when there is none.
  QString LinkAt(Point local) const;
  // What a click at the event's point does to a link there: one to "event:" raises Event::LINK with the rest of its
  // target, and another opens in the browser.
  void FollowLink(const Event& click);

  // Lines count from 1.
  int ScrollLine() const;
  int MaxScrollLine() const;
  int BottomLine() const;
  void SetScrollLine(int line);
  void SetWheelEnabled(bool enabled);

  bool IsEditable() const { return isEditable_; }
  void SetEditable(bool editable);
  void SetSelectable(bool selectable);
  void SetMasked(bool masked);
  // These two limit typing and pasting only. 0 is no limit; the characters are listed with ranges, as in "0-9a-f",
  // and those after a "^" are refused.
  void SetMaxLength(int length);
  void SetAllowedCharacters(const QString& characters);
  int CaretIndex() const { return caret_; }
  int SelectionBegin() const { return std::min(anchor_, caret_); }
  int SelectionEnd() const { return std::max(anchor_, caret_); }
  void SetSelection(int begin, int end);
  // Paints the selection also while the field has not the focus: for a part of a longer text that holds it.
  void SetSelectionAlwaysShown(bool shown);
  void ReplaceSelection(const QString& text);

  // What tests find words by: the text as it is shown, and the links as ranges of it.
  QString ShownText() const;
  std::vector<std::pair<int, int>> LinkRanges() const;

  // The room kept around the text.
  static constexpr double GUTTER = 2;

 protected:
  Rect ContentBounds() const override;
  void PaintContent(QPainter& painter) const override;
  void HandleEvent(Event& event) override;
  bool IsFocusable() const override { return isEditable_ || isSelectable_; }
  bool AcceptsText() const override { return isEditable_; }
  Rect CaretBounds() const override { return CharBounds(caret_); }
  Rect PaintedBounds() const override { return ContentBounds().Inflated(1, 1); }
  PointerShape PointerShapeAt(Point local) const override;

 private:
  const TextLayout& Layout() const;
  double InnerWidth() const;
  // Where the corner of the scrolled text lies in the field.
  Point TextOrigin() const;
  // Where the caret is painted, from that corner.
  Rect CaretLine() const;
  // Called around every change of the text or its looks.
  void BeginChange();
  void EndChange(int from);
  void KeepInText();
  // A short text that was shown before, laid out, and the markup that it was set with.
  struct Former;
  void ShowFormer();
  void PutCaretAfterText();
  void FollowText();
  void RequestPictures(int from);

  void HandlePointer(Event& event);
  void HandleKey(const Event& event);
  void HandleShortcut(int keyCode);
  std::optional<int> CaretAfterMove(const Event& event) const;
  void MoveCaret(int index, bool extend);
  void Type(QString text);
  void Compose(const QString& text);
  void ShowCaret();

  std::unique_ptr<TextDocument> document_;
  std::unique_ptr<TextLayout> layout_;
  // The markup, when short, that the text was set with, while nothing else has changed the text or its format since:
  // setting it again costs nothing.
  std::optional<QString> html_;
  // So a text that goes back and forth between two, as a blinking colon does, is laid out once for each.
  std::unique_ptr<Former> former_;
  TextFormat defaultFormat_;
  Point size_{100, 100};
  AutoSize autoSize_ = AutoSize::None;
  std::optional<Color> background_;
  std::optional<Color> border_;
  bool isWrapping_ = false;
  bool isMultiline_ = false;
  bool isEditable_ = false;
  bool isSelectable_ = true;
  bool isMasked_ = false;
  bool isSelectionAlwaysShown_ = false;
  bool isWheelEnabled_ = true;
  int maxLength_ = 0;
  QString allowedCharacters_;

  int scrollLine_ = 1;
  double scrollX_ = 0;
  int anchor_ = 0;
  int caret_ = 0;
  int composedLength_ = 0;  // of an input method's unfinished text, which ends at the caret
  bool isCaretLit_ = false;
  mutable Rect caretShown_;  // where the caret was last painted
  bool isSelecting_ = false;
  Timer blink_;
};
