#pragma once

#include <QString>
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

}  // namespace text_moves
