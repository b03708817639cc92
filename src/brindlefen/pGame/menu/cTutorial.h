/*
 * Declares a control with two show methods that take no arguments.
 */
#pragma once

#include "brindlefen/pControls/cControlBase.h"

// The adviser panel.
class cTutorial : public cControlBase {
 public:
  using cControlBase::cControlBase;

  void ShowTutorial();
  void Show();
};
