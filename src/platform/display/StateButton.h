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
  Ref<DisplayObject> ShownState() const;
  // Those of everything in the shown state.
  QStringList PicturePaths() const override;

 protected:
  void TearDown() override;
  bool HitsContent(Point local) const override;
  void HandleEvent(Event& event) override;
  PointerShape PointerShapeAt(Point local) const override;

 private:
  void ShowState();

  Options states_;
  bool isEnabled_ = true;
  bool isHovered_ = false;
  bool isPressed_ = false;
};
