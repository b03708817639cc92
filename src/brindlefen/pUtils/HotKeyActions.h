#pragma once

#include <QString>
#include <vector>

#include "platform/base/Callback.h"

class cMain;

// Something that a key combination, or the side menu's quick list, can do.
struct HotKeyAction {
  QString name;
  QString combination;  // by default
  bool isInQuickList;   // by default
  int quickListPlace;
  QString label;  // untranslated
  Callback<cMain&> run;
};

// In the order of the options window's list. The client's start-up, which knows what each action reaches, hands the
// list in before the options are read; until then it is empty.
const std::vector<HotKeyAction>& GetHotKeyActions();
void SetHotKeyActions(std::vector<HotKeyAction> actions);

// A combination as the player reads it: Tab and Esc, which a combination holds as the characters they give, by
// their names, and any other key that prints nothing left out.
QString ShownCombination(const QString& combination);
