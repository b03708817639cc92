#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "platform/display/Event.h"

// How the caret and the selection move over a text: shared by a text field and by what shows one text in several.
namespace text_moves {

// The next place of the caret in that direction, -1 or 1: past one character, or past one word.
int Step(const QString& text, int from, int direction, bool byWord);
// The letters and digits around the index, as a double click selects them, and the paragraph, as a triple click does.
std::pair<int, int> WordAround(const QString& text, int index);
std::pair<int, int> ParagraphAround(const QString& text, int index);
// The letter that does the same together with Ctrl; 0 for a key that is no shortcut.
int ShortcutOf(const Event& event);

// Where a key sends the caret over a text shown in lines, or none for a key that moves nothing. The places are of the
// text's own kind, and the text tells of them: `IsBefore(one, other)`; `Stepped(from, direction, byWord)`, the next
// place past one character or one word; `LinesAway(count)`, the place that many lines down, or up, from the caret;
// `Page()`, the lines that a page passes; `LineEnds()`, the caret's line's first place and the place that End takes it
// to; `Begin()` and `End()`, of the whole text. Each is asked only for the key that needs it.
template <class Place, class Text>
std::optional<Place> CaretAfterKey(const Event& event, const Place& anchor, const Place& caret, Text& text) {
  const bool collapses = anchor != caret && !event.keys.shift;
  switch (event.keyCode) {
    case KEY_LEFT:
      if (collapses) return text.IsBefore(caret, anchor) ? caret : anchor;
      return text.Stepped(caret, -1, event.keys.ctrl);
    case KEY_RIGHT:
      if (collapses) return text.IsBefore(caret, anchor) ? anchor : caret;
      return text.Stepped(caret, 1, event.keys.ctrl);
    case KEY_UP:
      return text.LinesAway(-1);
    case KEY_DOWN:
      return text.LinesAway(1);
    case KEY_PAGE_UP:
      return text.LinesAway(-text.Page());
    case KEY_PAGE_DOWN:
      return text.LinesAway(text.Page());
    case KEY_HOME:
      return event.keys.ctrl ? text.Begin() : text.LineEnds().first;
    case KEY_END:
      return event.keys.ctrl ? text.End() : text.LineEnds().second;
    default:
      return {};
  }
}

// The same over one string, whose places are its indexes. `line` is the caret's line's first place and the place
// that End takes it to, `page` the lines that a page passes, and `linesAway(count)` the place that many lines down, or
// up, from the caret.
template <class Away>
std::optional<int> CaretAfterKey(const Event& event, const QString& text, int anchor, int caret,
                                 std::pair<int, int> line, int page, Away linesAway) {
  struct Plain {
    const QString& text;
    std::pair<int, int> line;
    int page;
    Away& linesAway;
    static bool IsBefore(int one, int other) { return one < other; }
    int Stepped(int from, int direction, bool byWord) const { return Step(text, from, direction, byWord); }
    int LinesAway(int count) const { return linesAway(count); }
    int Page() const { return page; }
    std::pair<int, int> LineEnds() const { return line; }
    static int Begin() { return 0; }
    int End() const { return static_cast<int>(text.size()); }
  } plain{text, line, page, linesAway};
  return CaretAfterKey(event, anchor, caret, plain);
}

}  // namespace text_moves
