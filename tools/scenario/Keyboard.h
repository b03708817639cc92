#pragma once

#include <vector>

#include "platform/display/Event.h"

namespace scenario {

struct Keystroke {
  int code = 0;
  QChar character;
};

// The key that types the character.
Keystroke KeyOf(QChar character);
// The keys of "ctrl+alt+w", in that order; an unknown name throws.
std::vector<Keystroke> KeysOf(const QString& combination);
std::vector<Keystroke> KeysOf(Modifiers keys);
Modifiers ModifiersOf(const QString& combination);

// Send the key to the stage; `held` follows the modifiers.
void PressKey(Keystroke key, Modifiers& held, bool isRepeat = false);
void ReleaseKey(Keystroke key, Modifiers& held);

}  // namespace scenario
