#include "platform/display/Keys.h"

#include <QKeyEvent>

namespace display {
namespace {

struct NamedKey {
  int qtKey;
  int code;
  bool isCharacter = false;  // its code is also its character
};

constexpr NamedKey NAMED_KEYS[] = {
    {Qt::Key_Backspace, KEY_BACKSPACE, true},
    {Qt::Key_Tab, KEY_TAB, true},
    {Qt::Key_Backtab, KEY_TAB, true},
    {Qt::Key_Return, KEY_ENTER, true},
    {Qt::Key_Enter, KEY_ENTER, true},
    {Qt::Key_Escape, KEY_ESCAPE, true},
    {Qt::Key_Space, KEY_SPACE, true},
    {Qt::Key_Shift, KEY_SHIFT},
    {Qt::Key_Control, KEY_CONTROL},
    {Qt::Key_Alt, KEY_ALT},
    {Qt::Key_PageUp, KEY_PAGE_UP},
    {Qt::Key_PageDown, KEY_PAGE_DOWN},
    {Qt::Key_End, KEY_END},
    {Qt::Key_Home, KEY_HOME},
    {Qt::Key_Left, KEY_LEFT},
    {Qt::Key_Up, KEY_UP},
    {Qt::Key_Right, KEY_RIGHT},
    {Qt::Key_Down, KEY_DOWN},
    {Qt::Key_Insert, KEY_INSERT},
    {Qt::Key_Delete, KEY_DELETE},
};

// The keypad's keys in the order of their codes; the blank stands for a code that has no key.
constexpr QStringView KEYPAD = u"0123456789*+ -./";

// The same keys of the main block: plain, with Shift, and under the Russian layout.
constexpr QStringView PLAIN = u"`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./";
constexpr QStringView SHIFTED = u"~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?";
constexpr QStringView RUSSIAN = u"ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю.";

// The signs in the order of their codes, which come in two runs.
constexpr QStringView FIRST_SIGNS = u";=,-./`";
constexpr QStringView SECOND_SIGNS = u"[\\]'";
constexpr int FIRST_SIGN_CODE = 186;
constexpr int SECOND_SIGN_CODE = 219;

// The digit row by its place on the keyboard, as X11 and Wayland number it: with Shift, layouts disagree about it.
constexpr quint32 SCAN_CODE_OF_1 = 10;

qsizetype PlaceInMainBlock(const QKeyEvent& event) {
  if (event.key() <= 0 || event.key() > 0xFFFF) return -1;
  const QChar symbol = QChar(event.key()).toLower();
#ifdef Q_OS_LINUX
  const quint32 digit = event.nativeScanCode() - SCAN_CODE_OF_1;
  if (digit < 10 && !symbol.isLetter()) return digit + 1;
#endif
  for (const QStringView layout : {PLAIN, SHIFTED, RUSSIAN}) {
    if (layout.contains(symbol)) return layout.indexOf(symbol);
  }
  return -1;
}

int CodeOf(QChar plain) {
  if (FIRST_SIGNS.contains(plain)) return FIRST_SIGN_CODE + FIRST_SIGNS.indexOf(plain);
  if (SECOND_SIGNS.contains(plain)) return SECOND_SIGN_CODE + SECOND_SIGNS.indexOf(plain);
  return plain.toUpper().unicode();
}

}  // namespace

Modifiers ReadModifiers(Qt::KeyboardModifiers modifiers) {
  return {.ctrl = modifiers.testFlag(Qt::ControlModifier),
          .shift = modifiers.testFlag(Qt::ShiftModifier),
          .alt = modifiers.testFlag(Qt::AltModifier)};
}

KeyStroke ReadKey(const QKeyEvent& event) {
  KeyStroke stroke{.keys = ReadModifiers(event.modifiers())};
  const bool isHotKey = stroke.keys.ctrl || stroke.keys.alt;
  const QString text = event.text();
  if (!isHotKey && !text.isEmpty() && text.front().category() != QChar::Other_Control) {
    stroke.text = text;
    stroke.character = text.front();
  }

  const int key = event.key();
  if (const auto named = std::ranges::find(NAMED_KEYS, key, &NamedKey::qtKey); named != std::end(NAMED_KEYS)) {
    stroke.code = named->code;
    if (named->isCharacter) stroke.character = QChar(named->code);
  } else if (key >= Qt::Key_F1 && key <= Qt::Key_F15) {
    stroke.code = KEY_F1 + key - Qt::Key_F1;
  } else if (event.modifiers().testFlag(Qt::KeypadModifier) && key > 0 && key < 128 && KEYPAD.contains(QChar(key))) {
    stroke.code = KEY_NUMPAD_0 + KEYPAD.indexOf(QChar(key));
    stroke.character = QChar(key);
  } else if (const qsizetype place = PlaceInMainBlock(event); place >= 0) {
    stroke.code = CodeOf(PLAIN[place]);
    if (isHotKey) stroke.character = (stroke.keys.shift ? SHIFTED : PLAIN)[place];
  }
  return stroke;
}

}  // namespace display
