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

// Where a key sends the caret, or none for a key that moves nothing. `line` is the caret's line's first place and the
// place that End takes it to, `page` the lines that a page passes, and `linesAway(count)` the place that many lines
// down, or up, from the caret.
template <class LinesAway>
std::optional<int> CaretAfterKey(const Event& event, const QString& text, int anchor, int caret,
                                 std::pair<int, int> line, int page, LinesAway linesAway) {
  const bool collapses = anchor != caret && !event.keys.shift;
  switch (event.keyCode) {
    case KEY_LEFT:
      return collapses ? std::min(anchor, caret) : Step(text, caret, -1, event.keys.ctrl);
    case KEY_RIGHT:
      return collapses ? std::max(anchor, caret) : Step(text, caret, 1, event.keys.ctrl);
    case KEY_UP:
      return linesAway(-1);
    case KEY_DOWN:
      return linesAway(1);
    case KEY_PAGE_UP:
      return linesAway(-page);
    case KEY_PAGE_DOWN:
      return linesAway(page);
    case KEY_HOME:
      return event.keys.ctrl ? 0 : line.first;
    case KEY_END:
      return event.keys.ctrl ? static_cast<int>(text.size()) : line.second;
    default:
      return {};
  }
}

}  // namespace text_moves
