/*
 * Declares the module for the clan mines, identified by cMain's id and constructed as cModuleBase
 * is.
 */
#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/NotBuiltYet.h"

// Clan mines.
class cMine : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MINE;

  using cModuleBase::cModuleBase;

  void ShowMine(const Value&) { NotBuiltYet("the mine window"); }
};
