/*
 * Keeps the one list of hot key actions and spells combinations out for the player.
 */
#include "brindlefen/pUtils/HotKeyActions.h"

#include "platform/base/PerRun.h"

namespace {

struct HotKeyList {
  std::vector<HotKeyAction> actions;
};

}  // namespace

// The reference stays on the same list, but SetHotKeyActions replaces its elements, so do not hold
// on to one across that call.
const std::vector<HotKeyAction>& GetHotKeyActions() { return PerRun<HotKeyList>().actions; }

void SetHotKeyActions(std::vector<HotKeyAction> actions) { PerRun<HotKeyList>().actions = std::move(actions); }

QString ShownCombination(const QString& combination) {
  QString shown;
  for (const QChar character : combination) {
    if (character == u'\t') {
      shown += "tab";
    } else if (character == u'\x1b') {
      shown += "esc";
    } else if (character.isPrint()) {
      shown += character;
    }
  }
  return shown;
}
