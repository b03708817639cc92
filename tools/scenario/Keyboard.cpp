/*
 * Turns key names, combinations and characters into keystrokes and sends them to the stage.
 * Combinations are split into names, each looked up on its own, and a single character goes
 * through KeyOf instead of the table. The caller owns the modifier state: pressing and releasing
 * update it before the event goes out, so the same object must be passed along a whole sequence.
 */
#include "tools/scenario/Keyboard.h"

#include "platform/display/Stage.h"
#include "tools/scenario/Forms.h"
#include "tools/scenario/StepFailure.h"

namespace scenario {
namespace {

constexpr int FUNCTION_KEY_COUNT = 12;

const std::map<QString, Keystroke> NAMED_KEYS = {
    {"enter", {KEY_ENTER, u'\r'}},
    {"esc", {KEY_ESCAPE, u'\x1B'}},
    {"tab", {KEY_TAB, u'\t'}},
    {"backspace", {KEY_BACKSPACE, u'\b'}},
    {"space", {KEY_SPACE, u' '}},
    {"delete", {KEY_DELETE, u'\x7F'}},
    {"up", {KEY_UP}},
    {"down", {KEY_DOWN}},
    {"left", {KEY_LEFT}},
    {"right", {KEY_RIGHT}},
    {"home", {KEY_HOME}},
    {"end", {KEY_END}},
    {"pageup", {KEY_PAGE_UP}},
    {"pagedown", {KEY_PAGE_DOWN}},
    {"insert", {KEY_INSERT}},
    {"multiply", {KEY_NUMPAD_MULTIPLY, u'*'}},
    {"ctrl", {KEY_CONTROL}},
    {"shift", {KEY_SHIFT}},
    {"alt", {KEY_ALT}},
};

Keystroke KeyNamed(const QString& name) {
  // Comes first, so "f" is the letter and not a function key without a number.
  if (name.size() == 1) return KeyOf(name[0]);
  if (NAMED_KEYS.contains(name)) return NAMED_KEYS.at(name);
  // A tail that is no number gives 0, so "foo" ends in the throw below; "f5" gives KEY_F1 + 4.
  const int number = name.startsWith('f') ? name.mid(1).toInt() : 0;
  if (number >= 1 && number <= FUNCTION_KEY_COUNT) return {KEY_F1 + number - 1};
  throw StepFailure("unknown key " + Quoted(name));
}

// False for a key that is no modifier.
bool SetModifier(Modifiers& keys, int code, bool isDown) {
  if (code == KEY_CONTROL) keys.ctrl = isDown;
  if (code == KEY_SHIFT) keys.shift = isDown;
  if (code == KEY_ALT) keys.alt = isDown;
  return code == KEY_CONTROL || code == KEY_SHIFT || code == KEY_ALT;
}

QChar CharacterOf(Keystroke key, Modifiers held) { return held.shift ? key.character.toUpper() : key.character; }

}  // namespace

Keystroke KeyOf(QChar character) {
  if (character == '\n') return KeyNamed("enter");
  if (character == '\t') return KeyNamed("tab");
  // Other characters, such as "/" or "é", get code 0 and are told apart by their character alone.
  const bool hasCode = character.unicode() < 0x80 && (character.isLetterOrNumber() || character == ' ');
  return {hasCode ? character.toUpper().unicode() : 0, character};
}

std::vector<Keystroke> KeysOf(const QString& combination) {
  // A plus sign separates only after something other than a plus: "ctrl++" gives "ctrl" and "+",
  // and "+" alone stays whole.
  static const QRegularExpression joint(R"((?<=[^+])\+)");
  std::vector<Keystroke> keys;
  for (const QString& name : combination.split(joint)) keys.push_back(KeyNamed(name));
  return keys;
}

std::vector<Keystroke> KeysOf(Modifiers keys) {
  std::vector<Keystroke> strokes;
  if (keys.ctrl) strokes.push_back({KEY_CONTROL});
  if (keys.shift) strokes.push_back({KEY_SHIFT});
  if (keys.alt) strokes.push_back({KEY_ALT});
  return strokes;
}

Modifiers ModifiersOf(const QString& combination) {
  Modifiers keys;
  for (const Keystroke key : KeysOf(combination)) {
    if (!SetModifier(keys, key.code, true)) throw StepFailure(Quoted(combination) + " is more than modifiers");
  }
  return keys;
}

void PressKey(Keystroke key, Modifiers& held, bool isRepeat) {
  SetModifier(held, key.code, true);
  const QChar character = CharacterOf(key, held);
  // A surrogate is half of a character and not printable by itself, yet must reach the text.
  // Enter's '\r' and the arrows' null character give none.
  const bool types = (character.isPrint() || character.isSurrogate()) && !held.ctrl && !held.alt;
  Stage::Get().InputKeyPress(key.code, character, held, types ? QString(character) : QString(), isRepeat);
}

void ReleaseKey(Keystroke key, Modifiers& held) {
  SetModifier(held, key.code, false);
  Stage::Get().InputKeyRelease(key.code, CharacterOf(key, held), held);
}

}  // namespace scenario
