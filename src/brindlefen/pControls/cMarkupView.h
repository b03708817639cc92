#pragma once

#include <QStringList>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "brindlefen/pControls/LinePlaces.h"
#include "platform/base/Callback.h"
#include "platform/base/Html.h"
#include "platform/display/Container.h"
#include "platform/text/TextFormat.h"

class TextField;

// A list of paragraphs of markup, of any length, newest last: shown as one text field with word wrap shows them one
// under the other, each from a line of its own, but laid out only where it is seen. The view is one such field that
// holds only the paragraphs in sight; the others are laid out only to count their lines as the view scrolls past
// them, and until then a scroll bar counts them by an estimate from the lines of those counted. So a chat of a
// hundred thousand lines takes the next one as fast as a chat of twenty. Paragraphs may also be given by a maker, which
// makes each only when it is first needed, so that a text of a hundred thousand paragraphs opens as fast as one of
// twenty. Its links raise Event::LINK, and its text is selected and copied as in that field, over all the paragraphs:
// the text of those out of sight is read from their markup only when it is copied.
class cMarkupView : public Container {
 public:
  struct Options {
    double width = 100;
    double height = 100;
    TextFormat format;  // its size is the size shown on this device
    std::optional<Color> background;
    std::optional<Color> border;
    // Keeps words whole as cTextF::KeepWordsWhole does, for a text that has grown by that many points on this device:
    // each paragraph is looked at once, as it comes, so that the size never changes as the view scrolls.
    std::optional<double> keepWordsWhole;
  };
  // A line of a paragraph, which stays that paragraph's while others come and go.
  struct Mark {
    std::int64_t paragraph = 0;
    int line = 0;
  };

  // What a field of the whole text needs to show what the view shows: where the two ends of the selection stand in
  // the text of all the paragraphs, and the top line, as the paragraph's beginning in that text and a line within it.
  struct Places {
    int anchor = 0, caret = 0;
    int topBegin = 0, topLine = 0;
  };

  explicit cMarkupView(Options options);

  // One text of markup cut at its line breaks into paragraphs, each whole in its tags, that shown one under the other
  // show what the text shows.
  static MarkupList Paragraphs(const Markup& html);

  int Count() const { return static_cast<int>(items_.size()); }
  // A paragraph that does not end with a line break (a <br> or a line end of its text, before any closing tags) is
  // shown as if it did.
  void Append(const Markup& html);
  // That many paragraphs more, each made by the maker, from its index among them, only when it is shown, laid out,
  // read or copied; what the maker gives stays that paragraph's.
  void AppendMade(int count, Function<Markup(int)> make);
  // The paragraph of that place from the oldest takes other markup; a paragraph out of the list is left alone.
  void Replace(int index, const Markup& html);
  void DropOldest();
  void Clear();
  bool IsNewestFirst() const { return isNewestFirst_; }
  void SetNewestFirst(bool newestFirst);
  // The size of the text as this device shows it, before words are kept whole.
  double FontSize() const { return format_.size.value_or(0); }
  void SetFontSize(double size);

  Mark TopMark();
  void ScrollToMark(const Mark& mark);
  void ScrollToTop();
  void ScrollToEnd();
  // Down for a positive count.
  void ScrollBy(int lines);
  // How far the view is scrolled, from 0 at the top to 1 at the end, with the lines of paragraphs not laid out yet
  // estimated; and the other way round, for a scroll bar's thumb.
  double ScrolledShare();
  void ScrollToShare(double share);
  int LinesPerPage() const;
  // The text of the paragraphs before those places is read from their markup for it.
  Places PlacesInText();

  // How many paragraphs have been laid out since the view was made or its size changed: what tests count work by.
  int CountedCount() const { return counted_; }

 protected:
  void HandleEvent(Event& event) override;
  bool IsFocusable() const override { return true; }
  PointerShape PointerShapeAt(Point local) const override;
  void TearDown() override;

 private:
  struct Item {
    QString html;
    int lines = -1;              // until it is laid out
    int length = -1;             // of its text as shown, until it is read
    int longestWord = -1;        // the letters of its longest run of them, until it is looked at
    std::int8_t holdsWord = -1;  // whether its text holds a letter or a digit, until it is looked at
    bool isMade = true;          // false until its maker has made its markup
    // The largest size of the text found to keep its words whole, and the least found to break one.
    double wholeAt = 0, brokenAt = 0;
  };
  // A place between two characters: of a paragraph, by its serial, and within its text as shown.
  struct Spot {
    std::int64_t serial = 0;
    int offset = 0;
    bool operator==(const Spot&) const = default;
  };

  Item& At(int paragraph);
  // The paragraph, its markup made first where it has a maker.
  Item& Made(int paragraph);
  std::int64_t SerialOf(int paragraph) const;
  int ParagraphOf(std::int64_t serial) const;
  QString ShownHtml(int paragraph);
  // The paragraph taken after those the field holds, where its text begins.
  void HoldShown(int paragraph);
  QString PlainText(int paragraph);
  int Length(int paragraph);
  TextField& LaidAlone(int paragraph);
  int LastParagraph() const { return Count() - 1; }
  int Lines(int paragraph);
  double Estimate(int paragraph);
  double EstimatedBefore(LinePlace place);
  void Forget(const Item& item);
  void ForgetCounts();
  LinePlace Moved(LinePlace from, int by);
  LinePlace Top();
  LinePlace LastTop();
  void ScrollTo(LinePlace top);
  void SetTop(LinePlace top);
  void KeepWordsWhole(Item& item);
  Ref<TextField> NewField() const;
  TextFormat ShownFormat() const;
  void ShowSoon();
  void Show();

  bool IsBefore(const Spot& one, const Spot& other) const;
  Spot SelectionBegin() const { return IsBefore(caret_, anchor_) ? caret_ : anchor_; }
  Spot SelectionEnd() const { return IsBefore(caret_, anchor_) ? anchor_ : caret_; }
  int FieldIndexOf(const Spot& spot) const;
  LinePlace PlaceOf(const Spot& spot);
  Spot SpotOnLine(LinePlace line, double x);
  Spot SpotAt(Point local);
  Spot End();
  LinePlace Bottom();
  void HandlePointer(const Event& event);
  void FollowLink(const Event& click);
  void HandleKey(const Event& event);
  struct CaretText;
  std::optional<Spot> CaretAfterKey(const Event& event);
  Spot Stepped(const Spot& from, int direction, bool byWord);
  bool HoldsWord(int paragraph, int from, int to);
  void MoveCaret(const Spot& spot, bool extend);
  void Select(const Spot& begin, const Spot& end);
  QString SelectedText();

  const Options options_;
  TextFormat format_;
  double narrowing_ = 0;  // points below the size, to keep words whole
  double pitch_ = 0;      // of a line
  std::deque<Item> items_;
  // Of the paragraphs given by a maker: the serial of the first that each makes, how many, and the maker.
  struct Maker {
    std::int64_t first = 0;
    int count = 0;
    Function<Markup(int)> make;
  };
  std::vector<Maker> makers_;
  std::int64_t firstSerial_ = 0;    // of the oldest paragraph
  std::int64_t clearedBefore_ = 0;  // the serials that the last Clear took away
  bool isNewestFirst_ = false;
  Mark top_;
  std::optional<LinePlace> lastTop_;
  // Of the paragraphs counted: their lines, their markup's length and their number.
  double countedLines_ = 0, countedLength_ = 0, countedItems_ = 0;
  int counted_ = 0;
  Ref<TextField> shown_;
  Ref<TextField> measure_;                // laid out anew for each paragraph that is only counted
  std::optional<std::int64_t> measured_;  // the paragraph that it holds, if it holds one alone
  // The paragraphs that the field holds, by their serials, from the top; empty when it holds none. And where the text
  // of each begins in the field's.
  std::optional<std::pair<std::int64_t, std::int64_t>> shownSerials_;
  std::vector<int> shownBegins_;
  QString shownHtml_;  // the markup that the field holds
  Spot anchor_, caret_;
  bool isSelecting_ = false;
  bool isShowDue_ = false;
};
