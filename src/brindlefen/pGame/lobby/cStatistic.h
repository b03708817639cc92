/*
 * Refers to the ratings window only weakly, so this module does not keep it alive.
 */
#pragma once

#include "brindlefen/cModuleBase.h"

// The rating tables.
class cStatistic : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_STATISTIC;

  using cModuleBase::cModuleBase;

  void Hide();
  void DestroyStatistic();

 private:
  WeakRef<Container> window_;
};
