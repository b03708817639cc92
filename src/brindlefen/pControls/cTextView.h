#pragma once

#include <map>
#include <optional>
#include <vector>

#include "brindlefen/pControls/LinePlaces.h"
#include "platform/display/Container.h"
#include "platform/text/TextFormat.h"

class TextField;

// A read-only plain text of any length in one format, shown as a text field with word wrap and several lines shows
// it, but laid out only where it is seen: the view is one such field that holds only the paragraphs in sight, and
// finds how many lines the others take only as it scrolls past them. So a log of a hundred thousand long lines opens
// as fast as one of twenty. It scrolls by lines with the wheel and the keys, and selects and copies, as the field of
// the whole text would; a text that grows leaves the view where it was.
class cTextView : public Container {
 public:
  struct Options {
    double width = 100;
    double height = 100;
    TextFormat format;
    std::optional<Color> background;
  };

  explicit cTextView(Options options);

  // Line ends are kept as CR, as a text field keeps them.
  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  void AppendText(const QString& text);
  // Down for a positive count.
  void ScrollBy(int lines);
  void ScrollToEnd();

  // How many paragraphs are laid out now, those in sight among them.
  int LaidOutCount() const { return shownTo_ - shownFrom_ + static_cast<int>(laid_.size()); }

 protected:
  void HandleEvent(Event& event) override;
  bool IsFocusable() const override { return true; }
  PointerShape PointerShapeAt(Point) const override { return PointerShape::Text; }
  void TearDown() override;

 private:
  using Place = LinePlace;
  struct Paragraph {
    int begin = 0;
    int end = 0;    // before its line end
    int lines = 0;  // 0 until it is laid out
  };

  void Split(int from);
  // The paragraph laid out on its own, as the field of the whole text lays it out.
  Ref<TextField> Laid(int paragraph);
  Ref<TextField> LayOut(int paragraph);
  Ref<TextField> NewField() const;
  int Lines(int paragraph) {
    return paragraphs_[paragraph].lines > 0 ? paragraphs_[paragraph].lines : Measure(paragraph);
  }
  int Measure(int paragraph);
  int ParagraphOf(int index) const;
  Place PlaceOf(int index);
  Place Moved(Place from, int by);
  int Distance(Place from, Place to);
  Place Last() { return {LastParagraph(), Lines(LastParagraph()) - 1}; }
  int LastParagraph() const { return static_cast<int>(paragraphs_.size()) - 1; }
  int Fitting() const;
  Place LastTop();
  Place Bottom();
  int IndexAt(Point local);
  int IndexOnLine(Place line, double x);
  void ScrollTo(Place top);
  void Show();

  void HandlePointer(const Event& event);
  void HandleKey(const Event& event);
  std::optional<int> CaretAfterMove(const Event& event);
  void MoveCaret(int index, bool extend);
  void Select(int begin, int end);
  int SelectionBegin() const { return std::min(anchor_, caret_); }
  int SelectionEnd() const { return std::max(anchor_, caret_); }

  const Options options_;
  double pitch_ = 0;  // of a line
  QString text_;
  std::vector<Paragraph> paragraphs_;
  std::map<int, Ref<TextField>> laid_;
  Ref<TextField> shown_;
  Ref<TextField> measure_;           // laid out anew for each paragraph that is only measured
  int shownFrom_ = 0, shownTo_ = 0;  // the paragraphs that it holds
  Place top_;
  int anchor_ = 0;
  int caret_ = 0;
  bool isSelecting_ = false;
  bool isShowDue_ = false;
};
