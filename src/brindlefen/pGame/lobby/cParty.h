/*
 * Keeps the members by hero id and a weak reference to the panel, which may therefore vanish and
 * is tested before use.
 */
#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/cTimer.h"

// The party panel.
class cParty : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_PARTY;

  using cModuleBase::cModuleBase;

  // A panel that is visible but off the stage counts as closed.
  bool GetPartyWindowVisible() const { return panel_ && panel_->IsOnStage() && panel_->IsVisible(); }
  void Destroy();
  bool IsHeroInParty(const Value& id) const { return members_.Has(id); }
  void KickHero(const Value& id) { members_.Remove(id); }

 private:
  cTimer::Entry refresh_;
  Value members_;  // by hero id
  WeakRef<Container> panel_;
};
