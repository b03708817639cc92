#pragma once

#include <QString>
#include <optional>

#include "platform/base/Callback.h"
#include "platform/display/Filter.h"

class DisplayObject;

// Tweens: each changes one property a little on every frame and calls back on the frame after its last step. Any
// number may run on one object, on the display or not. Destroying the object ends them without their callbacks.
class cAnimation {
 public:
  static constexpr int ROTATION_TYPE_STEPS = 0;
  static constexpr int ROTATION_TYPE_TO_ANGLE = 1;
  static constexpr int TREMOR_SCROLLRECT = 0;
  static constexpr int TREMOR_SIMPLE = 1;
  static constexpr int SCALE_DIMENSION_X = 1;
  static constexpr int SCALE_DIMENSION_Y = 2;

  // In all options, 0 for a speed, a count or a range stands for its default.
  struct RotateOptions {
    int type = ROTATION_TYPE_STEPS;
    int speed = 1;  // degrees per frame
    int counts = 360;
    std::optional<int> to_angle;  // from 0 to 360 it is a quarter turn short of the rotation
    Callback<> onEnd;
  };

  struct TremorOptions {
    int type = TREMOR_SCROLLRECT;
    double maxX = 10;
    double maxY = 10;
    int counts = 100;
    Callback<> onEnd;
  };

  struct MoveOptions {
    double x = 0;
    double y = 0;
    double centerX = 0;  // from the object's position to the point that must arrive
    double centerY = 0;
    double speed = 1;               // pixels per frame
    double parabola = 0;            // the height of the arc
    std::optional<double> baseFps;  // the rate at which the speed holds; the nominal one when absent
    Callback<> onEnd;
  };

  struct StretchOptions {
    double targetHeight = 0;  // the height that the object has now
    std::optional<double> maxHeight;
    int step = 10;  // frames
    Callback<> onEnd;
  };

  using Target = const Ref<DisplayObject>&;

  static void Rotate(Target target, const RotateOptions& options);
  static void Tremor(Target target, const TremorOptions& options);
  // A model keeps its pace when frames come late. An object that is there already calls back within the call.
  static void Move(Target target, const MoveOptions& options);
  static void Stretch(Target target, const StretchOptions& options);
  // A delta of 0 stands for 0.05.
  static void FadeOut(Target target, double delta = 0, Callback<> onEnd = {}, double from = 1, double to = 0);
  static void FadeIn(Target target, double delta = 0, Callback<> onEnd = {}, double from = 0, double to = 1);
  // Ends by the horizontal scale alone. A stop value of -1 stands for 1 when growing and for 0 when shrinking.
  static void ChangeScale(Target target, int dimensions, double delta = 0, Callback<> onEnd = {},
                          double stopValue = -1);
  // Change the two channels other than `color`; `from` and `to` only tell how far.
  static void ColorMultiplierDown(Target target, double delta = 0.025, const QString& color = "red",
                                  Callback<> onEnd = {}, double from = 1, double to = 0.5);
  static void ColorMultiplierUp(Target target, double delta = 0.025, const QString& color = "red",
                                Callback<> onEnd = {}, double from = 0.5, double to = 1);
  static void GlowFilterBlur(Target target, Callback<> onEnd = {}, Color color = 0xFF0000, double delta = 0.25,
                             double from = 0.5, double to = 10);
  static void MakeGreyscale(Target target, int steps = 30, Callback<> onEnd = {});

  // The darkened grey that MakeGreyscale ends with.
  static constexpr ColorMatrixFilter GREY{{0.1543, 0.3047, 0.041, 0, 56.75,  //
                                           0.1543, 0.3047, 0.041, 0, 56.75,  //
                                           0.1543, 0.3047, 0.041, 0, 56.75,  //
                                           0,      0,      0,     1, 0}};
};
