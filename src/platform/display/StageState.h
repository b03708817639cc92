#pragma once

#include "platform/display/KeyboardFocus.h"
#include "platform/display/PointerInput.h"
#include "platform/display/TouchInput.h"
#include "platform/display/View.h"

namespace display {

// The parts of the stage, and what its window needs of it.
struct StageState {
  explicit StageState(Stage& stage) : pointer(stage, view, focus), touches(stage, pointer), focus(stage) {}

  // Something on the display has changed; one that the pointer can reach may have changed what it is over.
  void NoteChange(bool isReachable = true);
  // The listeners of a frame have run.
  void EndFrame();
  // What is painted now answers every change noted so far.
  void StartPainting() { needsRender = waitsForFrame = false; }

  View view;
  PointerInput pointer;
  TouchInput touches;
  KeyboardFocus focus;
  bool isSystemCursorVisible = true;
  // The left button works as a finger, and is down now.
  bool doesMouseTouch = false;
  bool isMouseTouching = false;
  bool needsRender = true;
  // While frames come, a change that no input made waits for the end of the next one.
  bool waitsForFrame = false;
  int inputDepth = 0;
  // Called once when a painted stage needs painting again: at once for a change that input made or when no frames
  // come, else with true at the end of the next frame, when the stage may be painted straight away.
  Callback<bool> onNeedsRender;
};

}  // namespace display
