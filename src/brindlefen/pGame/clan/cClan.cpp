/*
 * Sends ClanMapTo only when the hero is on the map and standing still, after clearing walk
 * parameters.
 */
#include "brindlefen/pGame/clan/cClan.h"

#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pMap/cMap.h"

void cClan::CommandClanMapTo() {
  cMap& map = main_.Module<cMap>();
  if (main_.Module<cHero>().GetHeroStatus() != cHero::HERO_STATUS_ON_MAP || map.IsHeroMoving()) return;
  map.DropWalkParams();
  map.HideCover();
  SendCommand("ClanMapTo");
}
