#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cCheckBoxGroup;
class cGamesManager;

// The form in which a hero opens a game of the shown type.
class cGameCreateWindow : public cWindow {
 public:
  using WorksFor = cGamesManager;

  cGameCreateWindow(cMain& main, cGamesManager& games, const Value& gameType);

 private:
  void Confirm();

  cGamesManager& games_;
  Value gameType_;
  Ref<cTextF> bet_, heroes_;
  Ref<cCheckBoxGroup> betType_;
};
