/*
 * Shows one animated model with its shadow. SetImage asks the store for the file, whose answers
 * bring measures for TakeInfo and frames for TakeFrames. StartAnimation then picks a movie, and a
 * timer steps it through ShowNextFrame, ShowFrame and EndPass; given a path, the movie loops while
 * Walk moves the model from point to point. The set in frames_ is shared with other models of the
 * file, so mirrors and shadows stored there serve them all. Remove can raise detachments_, which
 * silences load answers and path steps still under way.
 */
#include "brindlefen/pGraphics/cModel.h"

#include <numbers>

#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cFuncQueue.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Guard.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr double MIN_SHADOW_SCALE_Y = 0.01;
constexpr ColorTransform SHADOW_COLORS{.red = 0, .green = 0, .blue = 0, .alpha = 0.5};
constexpr BlurFilter SHADOW_BLUR{.blurX = 2, .blurY = 2};
constexpr Color PROGRESS_COLOR = 0x999999;
constexpr int PROGRESS_HEIGHT = 4;
constexpr int POINTER_ABOVE = 1;

// Zero counts as not given, so an option of 0 for scale or alpha yields 1 and not an invisible
// model.
double NonZeroOr(double value, double fallback) { return value != 0 ? value : fallback; }

ModelCutting PlayersCutting() {
  const Value settings = cGameOptions::GetOption("settings");
  return {settings["optimization"].Int(), settings["onlyfirstframe"].Truthy()};
}

}  // namespace

cModel::cModel(cMain& main) : cModel(main, Options()) {}

cModel::cModel(cMain& main, const Options& options)
    : main_(main),
      picture_(New<Bitmap>(Picture(), true)),
      shadow_(New<Bitmap>(Picture(), true)),
      cutting_(PlayersCutting()),
      code_(options.code),
      parabola_(options.parabola),
      scale_(NonZeroOr(options.scale, 1)),
      angle_(options.angle) {
  SetMouseEnabled(false);
  // The setters also put the options in range: a speed that is not positive becomes 1, and a
  // direction other than left becomes right.
  SetAnimationSpeedCoef(options.animationSpeed);
  SetDirection(options.direction);
  // Added before the picture, so that it lies beneath. Having no parent is what marks the shadow
  // as switched off in the rest of the class.
  if (!options.noShadow) AddChild(shadow_);
  AddChild(picture_)->SetAlpha(NonZeroOr(options.alpha, 1));
}

cModel::~cModel() = default;

void cModel::SetImage(const QString& path, Callback<> OnModelLoaded, const std::optional<ImageSettings>& settings,
                      Callback<> OnXmlLoaded, Callback<> OnError) {
  imageName_ = path;
  if (settings) scale_ = settings->scale.value_or(scale_);
  const double angle = settings ? settings->angle.value_or(angle_) : 0;
  // Both numbers are captured by value, so that the answer can compare them with the members as
  // they stand by then. If a second call raises imageRequests_ to 2, the answer to request 1
  // changes no measures or frames but still runs its callbacks.
  const int request = ++imageRequests_;
  const int detachments = detachments_;

  const auto takeAnswer = [=, this](const ModelAnswer& answer) {
    if (detachments != detachments_) return;
    isLoaded_ = true;
    // A slow file must not replace one that was asked for after it, but its caller still waits.
    const bool isLatest = request == imageRequests_;
    if (answer.info) {
      if (isLatest) TakeInfo(*answer.info, angle);
      OnXmlLoaded();
    } else if (answer.failed) {
      // Wipes a progress bar left half full. OnModelLoaded runs on failure too, ahead of OnError,
      // so a caller waiting for the load to settle is not stuck.
      Draw().Clear();
      main_.Log("cModel.SetImage( ) файл " + path + " не загружен");
      OnModelLoaded();
      OnError();
    } else {
      if (isLatest) TakeFrames(answer.frames);
      OnModelLoaded();
    }
  };
  // The answer keeps the model alive until it comes, while the progress bar does not.
  main_.GetStore()->LoadModel(path, Keep(takeAnswer),
                              Weak([this](double total, double loaded) { ShowProgress(total, loaded); }), cutting_);
}

void cModel::TakeInfo(const ModelInfo& info, double angle) {
  base_ = info.base;
  dimensions_ = info.dimensions;
  moveSpeed_ = info.speed;
  isStatic_ = info.isStatic;
  // A parabola given in the options wins over the file's.
  parabola_ = NonZeroOr(parabola_, info.parabola);
  shadowScaleY_ = NonZeroOr(info.shadowScale, DEFAULT_SHADOW_SHAPE);
  shadowTilt_ = NonZeroOr(info.shadowTilt, DEFAULT_SHADOW_SHAPE);
  shadowTranslateX_ = info.shadowTranslateX;
  shadowTranslateY_ = NonZeroOr(info.shadowTranslateY, SHADOW_AT_BASE);
  if (scale_ != 1) SetScale(scale_);
  if (angle != 0) SetAngle(angle);
  // Comes last, when the measures above are already in place.
  SetAdditionalInfo(info);
}

void cModel::TakeFrames(const std::shared_ptr<ModelFrameSet>& frames) {
  frames_ = frames;
  shownDirection_ = -1;  // the same key may name another picture now
  // In this mode the shadows are made up front, where otherwise each waits until its frame is
  // first shown.
  if (cutting_.optimization == OPTIMIZATION_PERFORMANCE && shadow_->Parent()) MakeAllShadows();
  if (IsHasAnimation(ANIM_TYPE_STAY)) StartAnimation(ANIM_TYPE_STAY);
}

// Of a model 80 wide, 25 bytes out of 100 draw a bar of 20. The early return removes the finished
// bar and also keeps a total of 0 out of the division.
void cModel::ShowProgress(double total, double loaded) {
  Draw().Clear();
  if (loaded >= total) return;
  Draw().AddRect({0, 0, GetDimensions().width * loaded / total, PROGRESS_HEIGHT}, Fill::Solid(PROGRESS_COLOR));
}

void cModel::Remove(bool withFromStore, bool toNull) {
  // Leaving the parent may drop the last reference, and the lines after it still use the members.
  const Ref<cModel> self = this;
  HidePointer();
  StopAnimation();
  // Dropped without being called: removal does not count as the end of an animation.
  onAnimationEnd_ = {};
  RemoveFromParent();
  if (withFromStore) main_.GetStore()->UnloadModel(imageName_);
  // Answers and path steps compare this count with the one they captured and do nothing when it
  // differs. Without toNull they go on and call back even though the model has left the display.
  if (toNull) ++detachments_;
}

void cModel::Discard() { Remove(); }

void cModel::TearDown() {
  Remove();
  Container::TearDown();
}

void cModel::StartAnimation(const QString& name) { StartAnimation(name, PlayOptions()); }

void cModel::StartAnimation(const QString& name, const PlayOptions& options) {
  // Standing does not count as playing, so noBreak still lets a movie replace it. A refused
  // request gets no callback.
  if (options.noBreak && IsAnimationPlaying()) return;
  // An unknown movie leaves the current one running and reports its end at once, so that a chain
  // of animations does not stall.
  if (!IsHasAnimation(name)) {
    main_.Log(frames_ ? "No movie " + name + " in model: " + imageName_ : "No any movies in model: " + imageName_);
    return options.OnAnimationEnd();
  }

  const Ref<cModel> self = this;
  movie_ = frames_->movies.at(name);
  frameNumber_ = 0;
  // On a path the end of a pass means nothing: the movie loops until the last step of Walk stops
  // it, and that step makes the callback.
  onAnimationEnd_ = options.path ? Callback<>() : options.OnAnimationEnd;
  needLoop_ = options.needLoop || options.path;
  needStay_ = options.needStay;
  isFixed_ = options.isFixed.value_or(isFixed_);
  // A static model needs no timer. It shows the first frame and finishes its pass within the call,
  // so the callback may run before StartAnimation returns.
  if (isStatic_) {
    StopAnimation();
    ShowFrame(movie_.frames.value(0));
    EndPass();
  } else {
    StartFrameTimer();
  }
  // Last, because a path that needs no move ends at once and its callback may start the next animation.
  if (options.path) Walk(*options.path, options.OnAnimationEnd);
}

// An interval of 100 with a coefficient of 2 ticks every 50, but standing and idling ignore the
// coefficient. A looping movie must not hold the model, since it has no end at which to let go.
void cModel::StartFrameTimer() {
  const bool keepsOwnPace = movie_.type == ANIM_TYPE_STAY || movie_.type == ANIM_TYPE_IDLE;
  const auto tick = [this] { ShowNextFrame(); };
  // A single pass reaches its end even when nothing else holds the model.
  frameTimer_.Start(keepsOwnPace ? movie_.interval : movie_.interval / speedCoef_, needLoop_ ? Weak(tick) : Keep(tick));
}

void cModel::StopAnimation() { frameTimer_.Stop(); }

bool cModel::IsAnimationPlaying() const { return frameTimer_.IsRunning() && movie_.type != ANIM_TYPE_STAY; }

bool cModel::IsHasAnimation(const QString& name) const { return frames_ && frames_->movies.contains(name); }

// The test also turns NaN into 1 and keeps zero out of the division in StartFrameTimer.
void cModel::SetAnimationSpeedCoef(double value) { speedCoef_ = value > 0 ? value : 1; }

void cModel::ShowNextFrame() {
  // Guarded, so that a frame that fails to draw still advances the count and the movie reaches its
  // end.
  Guarded([this] { ShowFrame(movie_.frames.value(frameNumber_)); });
  // The pass ends on the tick that shows the last frame: with three frames, the third tick raises
  // the number to 3.
  if (++frameNumber_ >= movie_.frames.size()) EndPass();
}

void cModel::ShowFrame(const QString& key) {
  if (key == shownKey_ && direction_ == shownDirection_) return;
  // Both must be set before ShownFrame, which looks the frame up by them.
  shownKey_ = key;
  shownDirection_ = direction_;
  Picture picture;
  if (ModelFrame* frame = ShownFrame()) {
    // A reference into the shared set: a missing direction is mirrored from the other one once and
    // then kept for later showings. An unknown key leaves the picture empty.
    Picture& slot = frame->frames[direction_];
    if (!slot) slot = MakeMirror(frame->frames[1 - direction_]);
    picture = slot;
  }
  picture_->SetPicture(picture);
  if (shadow_->Parent()) ShowShadow();
}

ModelFrame* cModel::ShownFrame() const {
  if (!frames_ || shownDirection_ < 0) return nullptr;
  const auto frame = frames_->allFrames.find(shownKey_);
  return frame != frames_->allFrames.end() ? &frame->second : nullptr;
}

void cModel::EndPass() {
  // Copied now and called last. StartAnimation below overwrites the member, and whatever the
  // callback starts must not be replaced by the standing movie.
  const Callback<> onEnd = onAnimationEnd_;
  frameNumber_ = 0;
  if (!needLoop_) {
    StopAnimation();
    onAnimationEnd_ = {};
  }
  // Turned only after the movie, so that its own frames show the old side and the next movie the
  // new one.
  if (movie_.type == ANIM_TYPE_TURN) direction_ = 1 - direction_;

  if (movie_.type == ANIM_TYPE_STAY && RollsIdle()) {
    StartAnimation(ANIM_TYPE_IDLE);
  } else if (!isFixed_ && needStay_ && !needLoop_ && IsHasAnimation(ANIM_TYPE_STAY)) {
    StartAnimation(ANIM_TYPE_STAY, {.needLoop = true});
  }
  onEnd();
}

// The random number is drawn last, and just when an idle movie could really start.
bool cModel::RollsIdle() const {
  return isIdleEnabled_ && !cutting_.onlyfirstframe && IsHasAnimation(ANIM_TYPE_IDLE) &&
         Random::Shared().Next() <= STAY_TO_IDLE_CHANCE;
}

// Queues OnBefore, the move and OnAfter for each point, then a closing step that stops the movie
// and reports. Once detachments_ has changed, a step neither acts nor calls next, so the queue
// halts there and onEnd is not called.
void cModel::Walk(const std::vector<PathPoint>& path, const Callback<>& onEnd) {
  const auto unlessDetached = [this, detachments = detachments_](auto step) {
    return Keep([=, this](const Callback<>& next) {
      if (detachments == detachments_) step(next);
    });
  };
  const cFuncQueue steps;
  for (const PathPoint& point : path) {
    if (point.OnBefore) steps.AddFunction(unlessDetached(point.OnBefore));
    steps.AddFunction(unlessDetached([this, to = point.coords](const Callback<>& next) { MoveBaseTo(to, next); }));
    if (point.OnAfter) steps.AddFunction(unlessDetached(point.OnAfter));
  }
  steps.AddFunction(unlessDetached([this, onEnd](const Callback<>& next) {
    StopAnimation();
    onEnd();
    next();
  }));
  steps.Start();
}

void cModel::MoveBaseTo(Point to, const Callback<>& onArrival) {
  // Read at the start of each leg, because a step before it may have turned the model. With the
  // base at (30, 90), a move to (200, 300) leaves the model's own position at (170, 210).
  const Point base = GetBasePoint();
  cAnimation::Move(this, {.x = to.x,
                          .y = to.y,
                          .centerX = base.x,
                          .centerY = base.y,
                          .speed = moveSpeed_ * speedCoef_,
                          .parabola = parabola_,
                          .onEnd = onArrival});
}

void cModel::SetDirection(int value) { direction_ = value == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT; }

void cModel::SetAngle(double radians) {
  // The sign flips for a model facing left, so that the same angle leans it the same way relative
  // to where it looks.
  angle_ = direction_ == DIRECTION_LEFT ? -radians : radians;
  const Point base = GetBasePoint();
  const Matrix turned = Matrix::Translation(-base.x, -base.y)
                            .Then(Matrix::Rotation(angle_ * 180 / std::numbers::pi))
                            .Then(Matrix::Translation(base.x, base.y))
                            .Then(picture_->Transform());
  picture_->SetTransform(turned);
  shadow_->SetTransform(turned.Then(shadow_->Transform()));
}

void cModel::SetScale(double value) {
  scale_ = value;
  picture_->SetScale(value);
  picture_->MoveTo(picture_->Position() * value);
}

// An earlier glow is taken out first, so outlines do not pile up, while other filters stay. Color
// 0 means no outline, which rules out pure black.
void cModel::SetOutline(Color color) {
  Filters filters = picture_->GetFilters();
  std::erase_if(filters, [](const Filter& filter) { return std::holds_alternative<GlowFilter>(filter); });
  if (color != 0) filters.push_back(GlowFilter{.color = color, .blurX = 3, .blurY = 3, .strength = 4});
  picture_->SetFilters(std::move(filters));
}

Point cModel::GetBasePoint(bool needGlobal) const {
  // The base is given for a model facing right and mirrored for the left: a width of 100, a base x
  // of 30 and a scale of 2 give 140.
  const Point base = Point(direction_ == DIRECTION_LEFT ? dimensions_.width - base_.x : base_.x, base_.y) * scale_;
  return needGlobal ? ToMain(base) : base;
}

Point cModel::GetCenterPoint(bool needGlobal) const {
  // The height is half of the way down to the base, not half of the picture.
  const Point center(GetDimensions().width / 2, GetBasePoint().y / 2);
  return needGlobal ? ToMain(center) : center;
}

// The result is in the coordinates of main_, not of the stage, although the callers' flag says
// global.
Point cModel::ToMain(Point local) const { return main_.GlobalToLocal(LocalToGlobal(local)); }

Point cModel::GetCoords() const { return tempCoords_ ? *tempCoords_ : GetBasePoint(true); }

void cModel::SetTempCoords(double x, double y) {
  // An infinite or NaN value in either coordinate removes the override, and GetCoords returns to
  // the real base point.
  tempCoords_ = std::isfinite(x) && std::isfinite(y) ? std::optional(Point(x, y)) : std::nullopt;
}

ModelSize cModel::GetDimensions() const { return {dimensions_.width * scale_, dimensions_.height * scale_}; }

Picture cModel::MakeMirror(const Picture& picture) { return picture ? picture.Mirrored() : Picture(); }

// The default shift keeps the base in place: at scale 1, with a base y of 90 and a shadow scale of
// 0.5, ty is 45, and 90 maps to 45 + 45 = 90.
void cModel::SetShadowMatrix(Matrix& matrix) const {
  matrix = {
      .c = shadowTilt_,
      .d = shadowScaleY_,
      .tx = NonZeroOr(shadowTranslateX_, -dimensions_.height * shadowScaleY_),
      .ty = shadowTranslateY_ == SHADOW_AT_BASE ? (1 - shadowScaleY_) * GetBasePoint().y : shadowTranslateY_,
  };
}

// The blur is part of the picture, so that it is worked out once for all the file's models.
Picture cModel::MakeShadow(const Picture& picture, bool smooth) const {
  if (!picture) return {};
  Picture::DrawOptions flattened{.colors = SHADOW_COLORS, .smooth = smooth};
  SetShadowMatrix(flattened.matrix);
  // The canvas is as large as the picture, so what the tilt pushes past the edges is cut off.
  Picture shadow(picture.Width(), picture.Height());
  shadow.Draw(picture, flattened);
  return shadow.Filtered(SHADOW_BLUR);
}

void cModel::MakeAllShadows() {
  for (auto& [key, frame] : frames_->allFrames) {
    for (const int direction : {DIRECTION_RIGHT, DIRECTION_LEFT}) {
      // Shadows that exist are kept, so a further model of the file repeats no work. A direction
      // without a picture stays empty here, and ShowShadow fills it once the mirror exists.
      if (!frame.shadows[direction]) frame.shadows[direction] = MakeShadow(frame.frames[direction], false);
    }
  }
}

void cModel::ShowShadow() {
  ModelFrame* frame = ShownFrame();
  if (!frame) return shadow_->SetPicture({});
  Picture& slot = frame->shadows[shownDirection_];
  if (!slot) slot = MakeShadow(picture_->GetPicture());
  shadow_->SetPicture(slot);
}

void cModel::SetShadowOff() { shadow_->RemoveFromParent(); }

void cModel::SetShadowOn() {
  if (shadow_->Parent()) return;
  // Inserted at the picture's own index, which puts it directly beneath.
  AddChildAt(shadow_, IndexOf(picture_));
  // ShowFrame skips the shadow while it is off, so the current frame's must be fetched now.
  ShowShadow();
}

void cModel::SetShadowScaleY(double value) { ReshapeShadow(shadowScaleY_, std::max(value, MIN_SHADOW_SCALE_Y)); }

void cModel::SetShadowTilt(double value) { ReshapeShadow(shadowTilt_, value); }

void cModel::SetShadowTranslateX(double value) { ReshapeShadow(shadowTranslateX_, value); }

void cModel::SetShadowTranslateY(double value) { ReshapeShadow(shadowTranslateY_, value); }

// The measure is a reference to the member and is set first, because MakeShadow reads it. The
// result goes to this model alone; stored in the shared frame, it would appear under the file's
// other models.
void cModel::ReshapeShadow(double& measure, double value) {
  measure = value;
  shadow_->SetPicture(MakeShadow(picture_->GetPicture()));
}

void cModel::ShowPointer() { ShowPointer(PointerSettings()); }

void cModel::ShowPointer(const PointerSettings& settings) {
  const Ref<cModel> pointer = main_.GetPointer();
  // Without a pointer nothing is shown and onShow is not called.
  if (!pointer) return;
  pointer_ = pointer;
  Point place;
  if (settings.position == POINTER_ABOVE || settings.position == 0) {
    const ModelSize size = pointer->GetDimensions();
    const double gap = NonZeroOr(settings.indent_v, PointerSettings().indent_v);
    // Over a model 60 wide, a pointer of 20 by 30 with a gap of 5 and no side indent stands 20 to
    // the right of the model's corner and 35 above it.
    place = ToMain({}) + Point((Width() - size.width) / 2 + settings.indent_h, -size.height - gap);
  }
  pointer->StartAnimation(ANIM_TYPE_STAY, {.needLoop = true});
  main_.GetDialogSprite()->AddChild(pointer, place.x, place.y);
  settings.onShow();
}

void cModel::HidePointer() {
  const Ref<cModel> pointer = std::exchange(pointer_, {}).Lock();
  if (!pointer) return;
  pointer->StopAnimation();
  pointer->RemoveFromParent();
}

// Asks for the parent as well, so it turns false when the pointer is taken off the display by
// other means than HidePointer.
bool cModel::IsHasPointer() const { return pointer_ && pointer_->Parent(); }
