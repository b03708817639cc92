/*
 * Wraps the clan requests in SendCommand with the keys they need; only CommandClanMapTo checks the
 * hero's state before it sends.
 */
#pragma once

#include "brindlefen/cModuleBase.h"

// Clans.
class cClan : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_CLAN;

  using cModuleBase::cModuleBase;

  void CommandClanOpen() { SendCommand("ClanOpen"); }
  void CommandClanInvite(const QString& heroName) { SendCommand("ClanInvite", {{"h", heroName}}); }
  void CommandClanMapTo();
  void CommandClanGetInfo(const Value& id) { SendCommand("ClanGetInfo", {{"id", id}}); }
};
