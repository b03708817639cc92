#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cLobby;

// The hunt tab: eight regions, and the dialog that asks for the prey.
class cLobbyHunt : public cControlBase {
 public:
  using WorksFor = cLobby;

  explicit cLobbyHunt(cMain& main);

 private:
  Ref<cControlBase> MakeRegion(int id);
  void CreatHunterDialogWindow(int id);
};
