#pragma once

#include "platform/display/Container.h"

// Shows one of three objects as the pointer comes, presses and goes, and takes input where the fourth lies.
class StateButton : public DisplayObject {
 public:
  struct Options {
    Ref<DisplayObject> up;
    Ref<DisplayObject> over;
    Ref<DisplayObject> down;
    Ref<DisplayObject> hitArea;
  };

  explicit StateButton(const Options& states);

  const Options& States() const;
  void SetStates(const Options& states);
  // A disabled button stays in its up state; it still raises events.
  bool IsEnabled() const;
  void SetEnabled(bool enabled);
};
