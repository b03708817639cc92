#pragma once

#include <map>

#include "brindlefen/pControls/cControlBase.h"

class cTextF;
class cUser;

// Every action that a key combination can run, with its combination.
class cHotkeysTab : public cControlBase {
 public:
  using WorksFor = cUser;

  explicit cHotkeysTab(cMain& main);

  // Shows what the store holds now.
  void UpdateHotKeysData();

 private:
  std::map<QString, Ref<cTextF>> combinations_;  // by action
};
