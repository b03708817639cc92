/*
 * Animates display objects frame by frame. Each public method works out its start and end values,
 * wraps the change in a step function and hands it to Run, or to RunSteps when the number of steps
 * is known beforehand. Run passes it to one shared Ticker, which calls every step once per frame
 * event until the step reports its end, and then calls onEnd. Tweens on the same object do not
 * replace one another, so several can run side by side.
 */
#include "brindlefen/pGraphics/cAnimation.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cModel.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/display/Stage.h"

namespace {

// Keeps the error of a sum of steps from costing one step more.
constexpr double SLACK = 1e-9;
constexpr double DEFAULT_FADE_DELTA = 0.05;

constexpr bool ENDED = true;
constexpr bool GOES_ON = false;

// Makes one frame's change and tells whether the tween has ended.
using TweenStep = std::function<bool(DisplayObject&)>;

// Steps the running tweens, and keeps their objects alive so that every callback comes.
class Ticker : public Object {
 public:
  // The first step comes with a later frame event, not within this call. The frame subscription
  // exists only while there are tweens: it is made here on demand and dropped by Tick.
  void Add(const Ref<DisplayObject>& target, TweenStep step, const Callback<>& onEnd) {
    tweens_.push_back({target, std::move(step), onEnd});
    if (!frames_) frames_ = Stage::Get().Listen(Event::FRAME, Weak([this] { Tick(); }));
  }

 private:
  struct Tween {
    Ref<DisplayObject> target;
    TweenStep step;
    Callback<> onEnd;
  };

  void Tick() {
    // The list is taken out before the loop, so a tween started from a step or an onEnd goes into
    // the fresh list without disturbing the iteration, and has its first step on the next frame.
    for (Tween& tween : std::exchange(tweens_, {})) {
      // Guarded separately, so one failing tween does not stop the others. A step that throws
      // never reaches the push_back below, which drops its tween.
      Guarded([&] {
        if (tween.target->IsDestroyed()) return;
        if (tween.step(*tween.target) == ENDED) return tween.onEnd();
        tweens_.push_back(std::move(tween));
      });
    }
    // Checked after the loop, so that an onEnd which starts a follow-up tween keeps the
    // subscription.
    if (tweens_.empty()) frames_ = {};
  }

  std::vector<Tween> tweens_;
  Subscription frames_;
};

void Run(cAnimation::Target target, const Callback<>& onEnd, TweenStep step) {
  PerRun<Ticker>().Add(target, std::move(step), onEnd);
}

// The change is told the number of its step, from 1.
void RunSteps(cAnimation::Target target, int count, const Callback<>& onEnd,
              std::function<void(DisplayObject&, int)> change, std::function<void(DisplayObject&)> finish = {}) {
  // The end takes a frame of its own: with a count of 3, frames 1 to 3 make the changes and frame
  // 4 runs finish and onEnd. With a count of 0 the first frame ends it.
  Run(target, onEnd, [=, done = 0](DisplayObject& object) mutable {
    if (done < count) {
      change(object, ++done);
      return GOES_ON;
    }
    if (finish) finish(object);
    return ENDED;
  });
}

// A distance of 1 in steps of 0.3 takes 4 steps, while a quotient of 3.0000000001 still counts as
// 3.
int StepsToCover(double distance, double delta) { return CeilToInt(distance / delta - SLACK); }

template <class T>
T NonZeroOr(T value, T fallback) {
  return value != 0 ? value : fallback;
}

Filters With(Filters filters, const Filter& topmost) {
  filters.push_back(topmost);
  return filters;
}

// Turns an angle by 90 degrees and folds it into -179 to 180: 0 gives 90, 90 gives 180, 91 gives
// -179 and 270 gives 0. Values outside 0 to 360 pass unchanged.
double EndRotation(int angle) {
  if (angle < 0 || angle > 360) return angle;
  return angle <= 90 ? angle + 90 : angle - 270;
}

// `sign` is 1 for a rising alpha and -1 for a falling one.
void Fade(cAnimation::Target target, int sign, double delta, const Callback<>& onEnd, double from, double to) {
  target->SetAlpha(from);
  Run(target, onEnd, [=](DisplayObject& object) {
    // The sign lets one test serve both directions; delta itself is a positive size. The last
    // frame sets exactly `to`, so an uneven delta leaves no remainder.
    const bool isThere = sign * (to - object.Alpha()) <= SLACK;
    object.SetAlpha(isThere ? to : object.Alpha() + sign * NonZeroOr(delta, DEFAULT_FADE_DELTA));
    return isThere;
  });
}

void ShiftOtherChannels(cAnimation::Target target, const QString& kept, double delta, int steps,
                        const Callback<>& onEnd) {
  // Each step is worked out from the colours at the start, so rounding errors do not pile up.
  // Keeping "red" shifts green and blue; any name other than "red" or "green" keeps blue.
  RunSteps(target, steps, onEnd, [=, start = target->Colors()](DisplayObject& object, int step) {
    ColorTransform colors = start;
    if (kept != "red") colors.red += delta * step;
    if (kept != "green") colors.green += delta * step;
    if (kept == "red" || kept == "green") colors.blue += delta * step;
    object.SetColors(colors);
  });
}

class MoveStep {
 public:
  MoveStep(const DisplayObject& object, const cAnimation::MoveOptions& options)
      : start_(object.Position()),
        end_(options.x, options.y),
        arrival_(end_ - Point(options.centerX, options.centerY)),
        way_(arrival_ - start_),
        velocity_(way_ / way_.Length() * (options.speed > 0 ? options.speed : 1)),
        parabola_(way_.x != 0 && start_.x != end_.x ? options.parabola : 0),
        baseFps_(options.baseFps.value_or(Stage::Get().FrameRate())) {}

  // False too for an end point that is no number, which could never be reached.
  bool HasWayToGo() const { return way_.Length() > SLACK && std::isfinite(way_.Length()); }

  bool operator()(DisplayObject& object) {
    // The fraction lost at the last position is added back, otherwise a slow object could have its
    // whole step cut off on every frame and never advance.
    Point next = object.Position() + rounding_ + velocity_ * FrameRateCoefficient(object);
    if (Reaches(next)) {
      object.MoveTo(arrival_);
      return ENDED;
    }
    if (parabola_ != 0) next.y = ArcY(next.x);
    object.MoveTo(next);
    rounding_ = next - object.Position();
    return GOES_ON;
  }

 private:
  double FrameRateCoefficient(const DisplayObject& object) const {
    const auto* model = dynamic_cast<const cModel*>(&object);
    if (!model) return 1;
    // Makes up for a low frame rate: a base of 30 at 15 frames per second doubles the step, at 60
    // it halves it. The floor of 1 limits the step when the rate is close to zero.
    const double fps = model->GetMain().GetFps();
    return std::isnan(fps) || !(baseFps_ > 0) ? 1 : baseFps_ / std::max(fps, 1.0);
  }

  bool Reaches(Point next) const {
    // The product with the way turns zero or negative once the arrival point is reached or passed,
    // so a step that jumps over it still ends the move. On an arc only x is compared, since y
    // leaves the straight line.
    const Point left = arrival_ - next;
    if (parabola_ != 0) return left.x * way_.x <= SLACK;
    return left.x * way_.x + left.y * way_.y <= SLACK;
  }

  // The parabola through both ends and the top between them.
  double ArcY(double x) const {
    // With ends at y 100 and 120, a parabola of 50 puts the top at 100 - 50 = 50, and one of -50
    // puts it at 120 + 50 = 170. Halfway, at t = 0.5, the formula yields exactly this value.
    const double top = (parabola_ > 0 ? std::min(start_.y, end_.y) : std::max(start_.y, end_.y)) - parabola_;
    const double t = Clamp((x - start_.x) / (end_.x - start_.x), 0, 1);
    return start_.y * (1 - t) * (1 - 2 * t) + top * 4 * t * (1 - t) + end_.y * t * (2 * t - 1);
  }

  // Members are initialised in the order of declaration, and arrival_, way_, velocity_ and
  // parabola_ are each computed from ones above them, so the order must stay.
  Point start_;
  Point end_;
  Point arrival_;  // the object's position when its centre is on the end point
  Point way_;
  Point velocity_;
  double parabola_;
  double baseFps_;
  Point rounding_;  // what the display has cut off the last position
};

}  // namespace

void cAnimation::Rotate(Target target, const RotateOptions& options) {
  const RotateOptions defaults;
  const int speed = NonZeroOr(options.speed, defaults.speed);
  if (options.type != ROTATION_TYPE_TO_ANGLE) {
    return RunSteps(target, NonZeroOr(options.counts, defaults.counts), options.onEnd,
                    [speed](DisplayObject& object, int) { object.SetRotation(object.Rotation() + speed); });
  }
  const double end = options.to_angle ? EndRotation(*options.to_angle) : target->Rotation();
  Run(target, options.onEnd, [speed, end](DisplayObject& object) {
    // From 80 towards 90 at a speed of 15, next is 95; the object is set to 90 and the tween ends.
    const double next = object.Rotation() + speed;
    object.SetRotation(std::min(next, end));
    return next >= end;
  });
}

void cAnimation::Tremor(Target target, const TremorOptions& options) {
  const TremorOptions defaults;
  const Point range(NonZeroOr(options.maxX, defaults.maxX), NonZeroOr(options.maxY, defaults.maxY));
  // A target without a clip leaves this empty, and the tremor then moves the object itself.
  const std::optional<Rect> clip = options.type == TREMOR_SCROLLRECT ? target->Clip() : std::nullopt;
  const auto displace = [clip, position = target->Position()](DisplayObject& object, Point offset) {
    clip ? object.SetClip(clip->Translated(offset)) : object.MoveTo(position + offset);
  };
  const auto shake = [displace, range](DisplayObject& object, int) {
    Random& random = Random::Shared();
    displace(object, {range.x * (2 * random.Next() - 1), range.y * (2 * random.Next() - 1)});
  };
  // Offsets are taken from the place saved at the start, so the shaking does not drift, and the
  // final zero offset puts the object back.
  RunSteps(target, NonZeroOr(options.counts, defaults.counts), options.onEnd, shake,
           [displace](DisplayObject& object) { displace(object, {}); });
}

void cAnimation::Move(Target target, const MoveOptions& options) {
  const MoveStep step(*target, options);
  // Without a way to go, onEnd is called at once, inside this call, and not on a later frame.
  step.HasWayToGo() ? Run(target, options.onEnd, step) : options.onEnd();
}

void cAnimation::Stretch(Target target, const StretchOptions& options) {
  const int steps = NonZeroOr(options.step, StretchOptions().step);
  const double height = options.targetHeight;
  const double growth = (options.maxHeight.value_or(target->Height()) - height) / steps;
  RunSteps(target, steps, options.onEnd, [height, growth](DisplayObject& object, int step) {
    // Each step scales by the ratio of the new height to the one before: from 10 to 110 in 10
    // steps, the first factor is 20 / 10 = 2. From a height of 0 there is no ratio, so that step
    // changes nothing.
    const double before = height + growth * (step - 1);
    if (before != 0) object.SetTransform(Matrix::Scaling(1, (before + growth) / before).Then(object.Transform()));
  });
}

void cAnimation::FadeOut(Target target, double delta, Callback<> onEnd, double from, double to) {
  Fade(target, -1, delta, onEnd, from, to);
}

void cAnimation::FadeIn(Target target, double delta, Callback<> onEnd, double from, double to) {
  Fade(target, 1, delta, onEnd, from, to);
}

void cAnimation::ChangeScale(Target target, int dimensions, double delta, Callback<> onEnd, double stopValue) {
  // -1 stands for the default stop, full size when growing and zero when shrinking, so it cannot
  // be used as a real stop value.
  if (stopValue == -1) stopValue = delta > 0 ? 1 : 0;
  Run(target, onEnd, [=](DisplayObject& object) {
    const double left = stopValue - object.ScaleX();
    if ((delta > 0 && left <= SLACK) || (delta < 0 && left >= -SLACK)) return ENDED;
    object.SetScale(object.ScaleX() + (dimensions & SCALE_DIMENSION_X ? delta : 0),
                    object.ScaleY() + (dimensions & SCALE_DIMENSION_Y ? delta : 0));
    return GOES_ON;
  });
}

void cAnimation::ColorMultiplierDown(Target target, double delta, const QString& color, Callback<> onEnd, double from,
                                     double to) {
  // The range only sets the number of steps; the colours themselves start from what the target has
  // now.
  ShiftOtherChannels(target, color, -delta, StepsToCover(from - to, delta), onEnd);
}

void cAnimation::ColorMultiplierUp(Target target, double delta, const QString& color, Callback<> onEnd, double from,
                                   double to) {
  ShiftOtherChannels(target, color, delta, StepsToCover(to - from, delta), onEnd);
}

void cAnimation::GlowFilterBlur(Target target, Callback<> onEnd, Color color, double delta, double from, double to) {
  // Saved before the glow is added, because every step sets these filters plus one new glow
  // instead of stacking glows. From 2 to 10 by 2, the blur goes 4, 6, 8, 10, and the fifth frame
  // restores the saved filters.
  const Filters own = target->GetFilters();
  target->AddFilter(GlowFilter{.color = color, .blurX = from, .blurY = from, .strength = 2});
  const auto grow = [=](DisplayObject& object, int step) {
    const double blur = from + delta * step;
    object.SetFilters(With(own, GlowFilter{.color = color, .alpha = 0.5, .blurX = blur, .blurY = blur, .strength = 4}));
  };
  RunSteps(target, StepsToCover(to - from, delta), onEnd, grow,
           [own](DisplayObject& object) { object.SetFilters(own); });
}

void cAnimation::MakeGreyscale(Target target, int steps, Callback<> onEnd) {
  RunSteps(target, steps, onEnd, [steps, own = target->GetFilters()](DisplayObject& object, int step) {
    ColorMatrixFilter shade;
    for (size_t i = 0; i < shade.matrix.size(); ++i) {
      // Blends from a fresh filter's matrix on every step: with 4 steps the shares are 0.25, 0.5,
      // 0.75 and 1. There is no finish, so the last shade stays on the object.
      shade.matrix[i] = std::lerp(shade.matrix[i], GREY.matrix[i], static_cast<double>(step) / steps);
    }
    object.SetFilters(With(own, shade));
  });
}
