// How a text field answers the pointer and the keyboard.

#include "platform/base/Numbers.h"
#include "platform/system/Browser.h"
#include "platform/system/Clipboard.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextMoves.h"

namespace {

constexpr int BLINK_MS = 500;
constexpr QLatin1String EVENT_SCHEME("event:");

// The range around an index whose characters all belong together.
template <class Belongs>
std::pair<int, int> RunAround(const QString& text, int index, Belongs belongs) {
  int begin = index;
  int end = index;
  while (begin > 0 && belongs(text[begin - 1])) --begin;
  while (end < text.size() && belongs(text[end])) ++end;
  return {begin, end};
}

bool IsAllowed(QChar character, const QString& allowed) {
  // "0-9a-f" lists two ranges. A "^" reverses the effect of what follows it and the last match
  // decides, so "A-Z^Q" takes the capitals but Q. A list that begins with "^" starts from
  // everything.
  bool isListed = allowed.isEmpty() || allowed.startsWith(u'^');
  bool accepts = true;
  for (qsizetype at = 0; at < allowed.size(); ++at) {
    if (allowed[at] == u'^') {
      accepts = !accepts;
      continue;
    }
    if (allowed[at] == u'\\' && at + 1 < allowed.size()) ++at;
    const QChar low = allowed[at];
    // A hyphen makes a range only with a character after it; in "a-" it stands for itself.
    if (at + 2 < allowed.size() && allowed[at + 1] == u'-') at += 2;
    if (character >= low && character <= allowed[at]) isListed = accepts;
  }
  return isListed;
}

// A copied line often brings its line end along, and that must not become a blank behind a password.
QString AsOneLine(const QString& text) { return text.split(u'\r', Qt::SkipEmptyParts).join(u' '); }

// The button has come up over a link only because a selection that began elsewhere ends there.
bool IsSelectedIntoLink(const TextField& field, int anchor, int index) {
  if (field.SelectionBegin() == field.SelectionEnd()) return false;
  // Both ends must lie within one link for the click to count: with a link at 5 to 10, a drag from
  // 6 to 9 follows it and one from 2 to 7 does not. Beside the text the index is -1, which no link
  // holds.
  return std::ranges::none_of(field.LinkRanges(), [&](const auto& link) {
    return link.first <= std::min(anchor, index) && std::max(anchor, index) <= link.second;
  });
}

}  // namespace

namespace text_moves {

// By word, it passes what is not a word and then the word itself: in "one two", 0 goes forward to
// 3, and 7 goes back to 4.
int Step(const QString& text, int from, int direction, bool byWord) {
  const auto passed = [&](int at) { return text[direction < 0 ? at - 1 : at]; };
  const auto canGoOn = [&](int at) { return direction < 0 ? at > 0 : at < text.size(); };
  int at = from;
  if (byWord) {
    while (canGoOn(at) && !passed(at).isLetterOrNumber()) at += direction;
    while (canGoOn(at) && passed(at).isLetterOrNumber()) at += direction;
  } else if (canGoOn(at)) {
    at += direction;
    // A step that lands between the halves of a surrogate pair goes on past the second one.
    if (canGoOn(at) && text[at].isLowSurrogate()) at += direction;
  }
  return at;
}

std::pair<int, int> WordAround(const QString& text, int index) {
  return RunAround(text, index, [](QChar c) { return c.isLetterOrNumber(); });
}

std::pair<int, int> ParagraphAround(const QString& text, int index) {
  return RunAround(text, index, [](QChar c) { return c != TextDocument::LINE_END; });
}

// Gives 0 for no shortcut. Ctrl+Insert, Shift+Insert and Shift+Delete become C, V and X, so
// HandleShortcut has to know only letters.
int ShortcutOf(const Event& event) {
  if (event.keys.alt) return 0;
  if (event.keyCode == KEY_INSERT) return event.keys.ctrl ? 'C' : event.keys.shift ? 'V' : 0;
  if (event.keyCode == KEY_DELETE && event.keys.shift) return 'X';
  return event.keys.ctrl ? event.keyCode : 0;
}

}  // namespace text_moves

void TextField::SetEditable(bool editable) {
  // An empty auto-sized field is a line high only while it is editable, so its box may change
  // here.
  BeginChange();
  isEditable_ = editable;
}

void TextField::SetSelectable(bool selectable) {
  if (std::exchange(isSelectable_, selectable) != selectable) InvalidatePointerShape();
}

void TextField::SetWheelEnabled(bool enabled) { isWheelEnabled_ = enabled; }

void TextField::SetMaxLength(int length) { maxLength_ = length; }

void TextField::SetAllowedCharacters(const QString& characters) { allowedCharacters_ = characters; }

void TextField::SetSelectionAlwaysShown(bool shown) {
  if (std::exchange(isSelectionAlwaysShown_, shown) != shown && anchor_ != caret_) Invalidate();
}

void TextField::SetSelection(int begin, int end) {
  anchor_ = Clamp(begin, 0, Length());
  MoveCaret(end, true);
}

void TextField::ReplaceSelection(const QString& text) {
  const int begin = SelectionBegin();
  // The caret is found from the end: with 2 to 4 of "abcdef" replaced by "XYZ", the tail is 2, the
  // new length 7, and the caret goes to 5.
  const int tail = Length() - SelectionEnd();
  BeginChange();
  document_->Replace(begin, SelectionEnd(), text, TextStyle().With(defaultFormat_));
  EndChange(0);
  MoveCaret(Length() - tail, false);
  Dispatch(Event::SCROLL);
}

void TextField::MoveCaret(int index, bool extend) {
  caret_ = Clamp(index, 0, Length());
  if (!extend) anchor_ = caret_;
  const int line = Layout().LineOf(caret_) + 1;
  // Going down takes a loop, because lines may differ in height and scrolling by the missing count
  // may not yet bring the line into view.
  if (line < ScrollLine()) SetScrollLine(line);
  while (line > BottomLine() && ScrollLine() < MaxScrollLine()) SetScrollLine(ScrollLine() + line - BottomLine());
  if (!isWrapping_) {
    // Takes the scrolling out again, which leaves the caret's place in the text. With 96 inside
    // and no scrolling so far, a caret at 150 gives 54, just enough to show it.
    const double x = CharBounds(caret_).x - GUTTER + scrollX_;
    scrollX_ =
        Round(Clamp(Clamp(scrollX_, x - InnerWidth(), x), 0, std::max(TextWidth() + 4 * GUTTER - InnerWidth(), 0.0)));
  }
  ShowCaret();
}

// Runs after a caret move or a focus change: it lights the caret at once and starts the blinking
// from there, so the caret is seen where it arrives.
void TextField::ShowCaret() {
  Invalidate();
  isCaretLit_ = isEditable_ && HasFocus();
  if (!isCaretLit_) return blink_.Stop();
  // A caret that goes out is painted over where it was last painted: any change that moves it paints the field again
  // whole.
  blink_.Start(BLINK_MS, Weak([this] {
                 InvalidatePart(isCaretLit_ ? caretShown_ : CaretLine().Translated(TextOrigin()));
                 isCaretLit_ = !isCaretLit_;
               }),
               Timer::Waking::Shared);
}

void TextField::Type(QString text) {
  // Noted before the filters below: text of which no character is allowed must not delete the
  // selection, as an empty request does.
  const bool isDeletion = text.isEmpty();
  text.replace("\r\n", "\r").replace(u'\n', u'\r');
  if (!isMultiline_) text = AsOneLine(text);
  text.removeIf([this](QChar c) { return c != u'\r' && !IsAllowed(c, allowedCharacters_); });
  // The selection is about to go, so its length counts as room: with a limit of 10, 9 characters
  // and 3 of them selected, 4 may come in.
  if (maxLength_ > 0) text.truncate(std::max(maxLength_ - Length() + SelectionEnd() - SelectionBegin(), 0));
  // The limit may have cut a surrogate pair, whose first half means nothing alone.
  if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
  if (text.isEmpty() && (!isDeletion || anchor_ == caret_)) return;
  ReplaceSelection(text);
  Dispatch(Event::CHANGE, true);
}

void TextField::Compose(const QString& text) {
  if (composedLength_ == 0 && text.isEmpty()) return;
  // Selects the earlier unfinished text so that the new one replaces it: with 2 such characters
  // before a caret at 5, the anchor goes to 3.
  if (composedLength_ > 0) anchor_ = std::max(caret_ - composedLength_, 0);
  composedLength_ = static_cast<int>(text.size());
  ReplaceSelection(text);
}

void TextField::HandleEvent(Event& event) {
  if (event.type == Event::FOCUS_IN || event.type == Event::FOCUS_OUT) {
    Compose({});
    if (event.keyCode == KEY_TAB && !isMultiline_) SetSelection(0, Length());
    ShowCaret();
  } else if (event.type == Event::PREEDIT) {
    if (isEditable_) Compose(event.text);
  } else if (event.type == Event::KEY_PRESS) {
    if (IsFocusable()) HandleKey(event);
  } else if (event.type != Event::SCROLL) {
    HandlePointer(event);
  }
}

void TextField::HandlePointer(Event& event) {
  if (event.type == Event::WHEEL && isWheelEnabled_) SetScrollLine(ScrollLine() - event.wheel);
  if (event.type == Event::CLICK) {
    if (isSelectable_ && !event.keys.shift && IsSelectedIntoLink(*this, anchor_, CharIndexAt(event.local))) return;
    return FollowLink(event);
  }
  // Comes after the click, so links also work in a field that can be neither edited nor selected.
  if (!IsFocusable()) return;

  isSelecting_ = event.type == Event::PRESS || (isSelecting_ && event.isButtonDown);
  if (isSelecting_ && (event.type == Event::PRESS || event.type == Event::MOVE)) {
    MoveCaret(CaretIndexAt(event.local), event.type == Event::MOVE || event.keys.shift);
  }
  if (event.type == Event::DOUBLE_CLICK) {
    // A mask has no letters, so WordAround would find an empty range in it; a masked field selects
    // all instead.
    const auto [begin, end] = isMasked_ ? std::pair(0, Length()) : text_moves::WordAround(ShownText(), caret_);
    SetSelection(begin, end);
  } else if (event.type == Event::RELEASE && event.clickCount == 3 && LinkAt(event.local).isEmpty()) {
    const auto [begin, end] = text_moves::ParagraphAround(ShownText(), caret_);
    SetSelection(begin, end);
  }
}

void TextField::FollowLink(const Event& click) {
  const QString link = LinkAt(click.local);
  if (!link.startsWith(EVENT_SCHEME)) return static_cast<void>(Browser::Open(link));
  Event followed(Event::LINK, true);
  followed.text = link.mid(EVENT_SCHEME.size());
  followed.stage = click.stage;
  followed.keys = click.keys;
  Dispatch(followed);
}

std::optional<int> TextField::CaretAfterMove(const Event& event) const {
  const int lineIndex = Layout().LineOf(caret_);
  const TextLayout::Line& line = Layout().Lines()[lineIndex];
  const auto linesAway = [&](int count) {
    const TextLayout::Line& other = Layout().Lines()[Clamp(lineIndex + count, 0, LineCount() - 1)];
    return Layout().IndexAt(other, Layout().CharX(line, caret_, InnerWidth()), InnerWidth(), true);
  };
  // Where a line breaks, its end is the next one's beginning.
  const int end = Layout().LineOf(line.end) == lineIndex ? line.end : line.end - 1;
  // Gets the shown text, so that moves by word do not reveal the blanks behind a mask.
  return text_moves::CaretAfterKey(event, ShownText(), anchor_, caret_, {line.begin, end},
                                   BottomLine() - ScrollLine() + 1, linesAway);
}

void TextField::HandleShortcut(int keyCode) {
  if (keyCode == 'A') SetSelection(0, Length());
  if ((keyCode == 'C' || keyCode == 'X') && anchor_ != caret_ && !isMasked_) {
    Clipboard::SetText(Text().mid(SelectionBegin(), SelectionEnd() - SelectionBegin()).replace(u'\r', u'\n'));
    if (keyCode == 'X' && isEditable_) Type({});
  }
  if (keyCode != 'V' || !isEditable_) return;
  // Type takes an empty text for a deletion, so an empty clipboard must not reach it.
  if (const QString pasted = Clipboard::Text(); !pasted.isEmpty()) Type(pasted);
}

void TextField::HandleKey(const Event& event) {
  if (const std::optional<int> caret = CaretAfterMove(event)) return MoveCaret(*caret, event.keys.shift);
  const int shortcut = text_moves::ShortcutOf(event);
  HandleShortcut(shortcut);
  // Shift+Delete is a shortcut and the Delete key at once: without this stop it would cut the
  // selection and then also delete the next character.
  if (!isEditable_ || shortcut == 'X') return;
  if (event.keyCode == KEY_BACKSPACE || event.keyCode == KEY_DELETE) {
    // With nothing selected, the step to delete becomes the selection. At the edge of the text
    // Step stays where it is, and Type then does nothing.
    if (anchor_ == caret_)
      anchor_ = text_moves::Step(ShownText(), caret_, event.keyCode == KEY_DELETE ? 1 : -1, event.keys.ctrl);
    Type({});
  } else if (event.keyCode == KEY_ENTER && isMultiline_) {
    Type("\r");
  } else if (!event.text.isEmpty()) {
    Type(event.text);
  }
}

PointerShape TextField::PointerShapeAt(Point local) const {
  if (!LinkAt(local).isEmpty()) return PointerShape::Hand;
  return IsFocusable() ? PointerShape::Text : PointerShape::Arrow;
}
