#include "brindlefen/cMain.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/HotKeyActions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cLogWindow.h"

// The main object's parts that use the utilities, the translation and the log window, which stand above it.

namespace {

QString KeyName(const cMain* main, QChar character) {
  if (character == u' ') return _(main, "Пробел");
  if (character == u'\r') return _(main, "Ввод");
  if (character == u'\b') return _(main, "Бэкспейс");
  return character.isNull() || character == u'\n' || character == QChar(235) ? QString() : QString(character);
}

}  // namespace

bool cMain::mobileCtrlKey() const { return cUtils::ctrlKey(); }

bool cMain::mobileAltKey() const { return cUtils::altKey(); }

bool cMain::mobileShiftKey() const { return cUtils::shiftKey(); }

QString cMain::KeysToString(const Event& event, bool anyKeys) const {
  QStringList parts;
  if (event.keys.shift) parts << "shift";
  if (event.keys.ctrl) parts << "ctrl";
  if (event.keys.alt) parts << "alt";
  const QString key = KeyName(this, event.character).toLower();
  if (!anyKeys && (parts.isEmpty() || key.isEmpty())) return {};
  if (!key.isEmpty()) parts << key;
  // What is shown of a press names Tab and Esc, which the stored form holds as their characters.
  return anyKeys ? ShownCombination(parts.join(u'+')) : parts.join(u'+');
}

void cMain::MakeKeyboardEvent(const QString& action) {
  for (const HotKeyAction& known : GetHotKeyActions()) {
    if (known.name == action) known.run(*this);
  }
}

void cMain::AppendLogText(const QString& text) { log_->Append(text); }

void cMain::ShowLogText() { log_->Toggle(); }

void cMain::ClearLogText() { log_->Clear(); }
