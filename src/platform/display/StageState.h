#pragma once

#include "platform/display/KeyboardFocus.h"
#include "platform/display/PointerInput.h"
#include "platform/display/TouchInput.h"
#include "platform/display/View.h"

namespace display {

// The parts of the stage, and what its window needs of it.
struct StageState {
  explicit StageState(Stage& stage) : pointer(stage, view, focus), touches(stage, pointer), focus(stage) {}

  // Something on the display has changed.
  void NoteChange();

  View view;
  PointerInput pointer;
  TouchInput touches;
  KeyboardFocus focus;
  bool isSystemCursorVisible = true;
  bool needsRender = true;
  // Called once when a painted stage needs painting again.
  Callback<> onNeedsRender;
};

}  // namespace display
