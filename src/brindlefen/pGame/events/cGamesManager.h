/*
 * Sends the request to join a bet game, passing the caller's parameters on unchanged.
 */
#pragma once

#include "brindlefen/cModuleBase.h"

// Bet games between heroes.
class cGamesManager : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_GAMES_MANAGER;

  using cModuleBase::cModuleBase;

  void CommandGameJoin(const Value& params) { SendCommand("GameJoin", params); }
};
