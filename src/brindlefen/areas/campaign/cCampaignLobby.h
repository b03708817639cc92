#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTavern;
class cTextF;

// A campaign's applications: the hero's standing, applying alone or with a partner, cancelling, the countdown to the
// next start, and the applications of others, whose pairs the hero may join.
class cCampaignLobby : public cControlBase {
 public:
  using WorksFor = cTavern;

  // `hdata`, `bdata`, `start`, `lobbies`.
  cCampaignLobby(cMain& main, const Value& params);

 private:
  Ref<cControlBase> MakeLobbyLine(const Value& params);
  Ref<DisplayObject> CreateCampaignJoinButton(Callback<> callBack);
  void StartCountdown(double start);
  void ShowTitle(double seconds);

  Value ebid_;
  Ref<cTextF> title_;
};
