#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// An invitation into another hero's party, with two minutes to answer; or the notice that a hero refused one.
class cPartyInviteWindow : public cWindow {
 public:
  using WorksFor = cHero;

  enum Kind { INVITATION, REFUSAL };

  cPartyInviteWindow(cMain& main, const Value& params, Kind kind);

  // The inviting hero's name as a link that opens the menu of that hero.
  static Ref<cTextF> HeroLink(cControlBase& parent, const Value& hero, double y, double width);
};
