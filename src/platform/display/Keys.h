#pragma once

#include <QString>

#include "platform/display/Event.h"

class QKeyEvent;

namespace display {

struct KeyStroke {
  int code = 0;
  // With Ctrl or Alt held, what the key gives on a Latin layout.
  QChar character;
  Modifiers keys;
  // What it types; nothing for a hot key or a key that edits.
  QString text;
};

Modifiers ReadModifiers(Qt::KeyboardModifiers modifiers);
KeyStroke ReadKey(const QKeyEvent& event);

}  // namespace display
