#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "brindlefen/pGraphics/ModelData.h"
#include "platform/base/Clock.h"
#include "platform/display/Container.h"

class Bitmap;
class cMain;

// An animated figure: shows one frame of a model file at a time, above its shadow, facing right or left.
class cModel : public Container {
 public:
  static constexpr auto ANIM_TYPE_IDLE = "IDLE";
  static constexpr auto ANIM_TYPE_STAY = "STAY";
  static constexpr auto ANIM_TYPE_HIT = "HIT";
  static constexpr auto ANIM_TYPE_R_HIT = "HIT_RANGE";
  static constexpr auto ANIM_TYPE_DIE = "DIE";
  static constexpr auto ANIM_TYPE_BODY = "BODY";
  static constexpr auto ANIM_TYPE_UNDIE = "UNDIE";
  static constexpr auto ANIM_TYPE_TURN = "TURN";
  static constexpr auto ANIM_TYPE_ATTACK_UP = "ATTACK_UP";
  static constexpr auto ANIM_TYPE_ATTACK_STRAIGHT = "ATTACK_STR";
  static constexpr auto ANIM_TYPE_ATTACK_DOWN = "ATTACK_DWN";
  static constexpr auto ANIM_TYPE_R_ATTACK_UP_START = "RATTACK_UP_START";
  static constexpr auto ANIM_TYPE_R_ATTACK_UP_FINISH = "RATTACK_UP_END";
  static constexpr auto ANIM_TYPE_R_ATTACK_STRAIGHT_START = "RATTACK_STR_START";
  static constexpr auto ANIM_TYPE_R_ATTACK_STRAIGHT_FINISH = "RATTACK_STR_END";
  static constexpr auto ANIM_TYPE_R_ATTACK_DOWN_START = "RATTACK_DWN_START";
  static constexpr auto ANIM_TYPE_R_ATTACK_DOWN_FINISH = "RATTACK_DWN_END";
  static constexpr auto ANIM_TYPE_MOVE_START = "MOVE_START";
  static constexpr auto ANIM_TYPE_MOVE = "MOVE";
  static constexpr auto ANIM_TYPE_MOVE_FINISH = "MOVE_END";
  static constexpr auto ANIM_TYPE_UNIT_CAST = "ATTACK2_STR";
  static constexpr auto ANIM_TYPE_SPELL = "SPELL";
  static constexpr auto ANIM_TYPE_CAST = "CAST";
  static constexpr auto ANIM_TYPE_FAILURE = "FAILURE";
  static constexpr auto ANIM_TYPE_VICTORY = "VICTORY";
  static constexpr auto ANIM_TYPE_FIXED = "FIXED";
  static constexpr auto ANIM_TYPE_HALFDIE = "HALFDIE";
  static constexpr auto ANIM_TYPE_WORK_1 = "WORK1";
  static constexpr auto ANIM_TYPE_WORK_2 = "WORK2";
  static constexpr auto ANIM_TYPE_STAY_UP = "STAY_UP";
  static constexpr auto ANIM_TYPE_STAY_UP_RIGHT = "STAY_UP_RIGHT";
  static constexpr auto ANIM_TYPE_STAY_RIGHT = "STAY_RIGHT";
  static constexpr auto ANIM_TYPE_STAY_DOWN_RIGHT = "STAY_DOWN_RIGHT";
  static constexpr auto ANIM_TYPE_STAY_DOWN = "STAY_DOWN";
  static constexpr auto ANIM_TYPE_STAY_DOWN_LEFT = "STAY_DOWN_LEFT";
  static constexpr auto ANIM_TYPE_STAY_LEFT = "STAY_LEFT";
  static constexpr auto ANIM_TYPE_STAY_UP_LEFT = "STAY_UP_LEFT";
  static constexpr auto ANIM_TYPE_WALK_UP = "WALK_UP";
  static constexpr auto ANIM_TYPE_WALK_UP_RIGHT = "WALK_UP_RIGHT";
  static constexpr auto ANIM_TYPE_WALK_RIGHT = "WALK_RIGHT";
  static constexpr auto ANIM_TYPE_WALK_DOWN_RIGHT = "WALK_DOWN_RIGHT";
  static constexpr auto ANIM_TYPE_WALK_DOWN = "WALK_DOWN";

  static constexpr auto SOUND_ACTION_TYPE_MOVE = "MOVE";
  static constexpr auto SOUND_ACTION_TYPE_ATTACK = "ATTACK";
  static constexpr auto SOUND_ACTION_TYPE_DEFEND = "DEFEND";
  static constexpr auto SOUND_ACTION_TYPE_HIT = "HIT";
  static constexpr auto SOUND_ACTION_TYPE_DIE = "DIE";
  static constexpr auto SOUND_ACTION_TYPE_SHOT = "SHOT";

  static constexpr int DIRECTION_RIGHT = 0;
  static constexpr int DIRECTION_LEFT = 1;
  static constexpr auto ANGLE_UP = "UP";
  static constexpr auto ANGLE_STRAIGHT = "STR";
  static constexpr auto ANGLE_DOWN = "DWN";
  static constexpr int OPTIMIZATION_MEMORY = ModelCutting::OPTIMIZATION_MEMORY;
  static constexpr int OPTIMIZATION_PERFORMANCE = ModelCutting::OPTIMIZATION_PERFORMANCE;
  static constexpr double STAY_TO_IDLE_CHANCE = 0.05;

  // Work that is given a continuation and calls it once, when it is done.
  using Step = Callback<Callback<>>;

  struct Options {
    double alpha = 1;  // of the picture alone
    double scale = 1;
    double angle = 0;     // radians; applied by a SetImage that is given settings
    double parabola = 0;  // the arc of path moves, in place of the file's
    QString code;
    double animationSpeed = 1;
    bool noShadow = false;
    int direction = DIRECTION_RIGHT;
  };

  struct ImageSettings {
    std::optional<double> scale;
    std::optional<double> angle;
  };

  struct PathPoint {
    Point coords;  // where the base point goes, in the parent's coordinates
    Step OnBefore;
    Step OnAfter;
  };

  struct PlayOptions {
    bool needLoop = false;
    bool needStay = true;         // return to "STAY" afterwards
    std::optional<bool> isFixed;  // keep the last frame; holds until it is given again
    bool noBreak = false;         // drop the request, its callback too, while another animation plays
    std::optional<std::vector<PathPoint>> path;
    Callback<> OnAnimationEnd;  // after every pass, or once at the end of the path
  };

  struct PointerSettings {
    int position = 1;  // above the model; no other has a layout
    double indent_v = 5;
    double indent_h = 0;
    Callback<> onShow;
  };

  struct QueuedAnimation {
    Ref<cModel> model;
    QString type;
    PlayOptions options;
  };
  using QueueEntry = std::variant<QueuedAnimation, Step>;

  explicit cModel(cMain& main);
  cModel(cMain& main, const Options& options);
  ~cModel() override;

  // The callbacks run within the call when the file is already loaded. OnModelLoaded runs on failure too.
  void SetImage(const QString& path, Callback<> OnModelLoaded = {}, const std::optional<ImageSettings>& settings = {},
                Callback<> OnXmlLoaded = {}, Callback<> OnError = {});
  const QString& GetImageName() const { return imageName_; }
  const QString& GetCode() const { return code_; }
  bool IsImageLoaded() const { return isLoaded_; }
  // Stops the model and takes it off the display; it may be used again. With `toNull`, a load or a path that is
  // under way comes to nothing and never calls back.
  void Remove(bool withFromStore = false, bool toNull = true);
  void Discard() override;

  // An animation that the model lacks ends within the call.
  void StartAnimation(const QString& name);
  void StartAnimation(const QString& name, const PlayOptions& options);
  void StopAnimation();
  // Resting in "STAY" does not count.
  bool IsAnimationPlaying() const;
  bool IsHasAnimation(const QString& name) const;
  void ToggleIdleAnimation(bool enable) { isIdleEnabled_ = enable; }
  void SetAnimationSpeedCoef(double value = 1);
  double GetAnimationSpeedCoef() const { return speedCoef_; }
  double GetCoefMultiplyAnimationSpeed() const { return speedCoef_; }
  void SetMovieSpeed(double value) { moveSpeed_ = value; }

  // Shows at the next frame.
  void SetDirection(int value);
  int GetDirection() const { return direction_; }
  // Turns the picture further about the base point.
  void SetAngle(double radians);
  // Scales the picture and the model's measures; the container, the shadow and other children keep their size.
  void SetScale(double value);
  double GetScale() const { return scale_; }
  // 0 removes the outline.
  void SetOutline(Color color = 0);

  // A global point is in the main object's coordinates.
  Point GetBasePoint(bool needGlobal = false) const;
  Point GetCenterPoint(bool needGlobal = true) const;
  // Where the figure is going, else its global base point.
  Point GetCoords() const;
  void SetTempCoords(double x, double y);
  void SetTempCoords() { tempCoords_.reset(); }
  ModelSize GetDimensions() const;

  void SetShadowOff();
  void SetShadowOn();
  // These reshape the shadow that is shown, not those that the file's models share.
  void SetShadowScaleY(double value);
  void SetShadowTilt(double value);
  void SetShadowTranslateX(double value);
  void SetShadowTranslateY(double value);
  double GetShadowScaleY() const { return shadowScaleY_; }
  double GetShadowTilt() const { return shadowTilt_; }
  double GetShadowTranslateX() const { return shadowTranslateX_; }
  double GetShadowTranslateY() const { return shadowTranslateY_; }

  // The one attention pointer of the program.
  void ShowPointer();
  void ShowPointer(const PointerSettings& settings);
  void HidePointer();
  bool IsHasPointer() const;

  // The figures that the touch ring picks by their picture rather than by their cell.
  virtual bool IsHeroFigure() const { return false; }
  virtual bool IsWarMachineFigure() const { return false; }

  cMain& GetMain() const { return main_; }

  // The one queue of the program: a group's entries start together, and the next group when all have ended. With
  // `needAppend` an entry joins the last group. Adding alone plays nothing.
  static void AddToAnimationQueue(QueueEntry entry, bool needAppend = false);
  static void AddAnimation(const Ref<cModel>& model, const QString& name, bool needAppend = false);
  // Takes neither `noBreak` nor `OnAnimationEnd` from the options.
  static void AddAnimation(const Ref<cModel>& model, const QString& name, bool needAppend, const PlayOptions& options);
  static void AddCallback(Step step, bool needAppend = false);
  static void StartAnimationQueue();
  static bool IsAnimationQueuePlaying();
  // Drops the groups that have not started; stops nothing.
  static void ClearAnimationQueue();
  // Goes on until the queue is cleared. A name that is listed more often comes up more often.
  static void PlayRandomAnimation(const std::vector<Ref<cModel>>& models, const QStringList& names);

 protected:
  // Called once for each SetImage, when the file has been read.
  virtual void SetAdditionalInfo(const ModelInfo&) {}
  void TearDown() override;

  Picture MakeShadow(const Picture& picture, bool smooth = true) const;
  static Picture MakeMirror(const Picture& picture);
  void SetShadowMatrix(Matrix& matrix) const;

  cMain& main_;
  // Shows the current frame, and carries the outline and the tints.
  const Ref<Bitmap> picture_;

 private:
  // Stands for a shadow that is flattened about the line of the base point.
  static constexpr double SHADOW_AT_BASE = -999;
  static constexpr double DEFAULT_SHADOW_SHAPE = 0.3;

  void TakeInfo(const ModelInfo& info, double angle);
  void TakeFrames(const std::shared_ptr<ModelFrameSet>& frames);
  void ShowProgress(double total, double loaded);
  void StartFrameTimer();
  void ShowNextFrame();
  void ShowFrame(const QString& key);
  ModelFrame* ShownFrame() const;
  void EndPass();
  bool RollsIdle() const;
  void Walk(const std::vector<PathPoint>& path, const Callback<>& onEnd);
  void MoveBaseTo(Point to, const Callback<>& onArrival);
  void MakeAllShadows();
  void ShowShadow();
  void ReshapeShadow(double& measure, double value);
  Point ToMain(Point local) const;

  const Ref<Bitmap> shadow_;
  ModelCutting cutting_;
  QString imageName_;
  QString code_;
  bool isLoaded_ = false;
  int imageRequests_ = 0;
  int detachments_ = 0;  // loads and paths that began before the last one are void

  Point base_;
  ModelSize dimensions_;
  double moveSpeed_ = 0;
  double parabola_ = 0;
  bool isStatic_ = false;
  std::shared_ptr<ModelFrameSet> frames_;

  Timer frameTimer_;
  ModelMovie movie_;
  int frameNumber_ = 0;
  QString shownKey_;
  int shownDirection_ = -1;
  Callback<> onAnimationEnd_;
  bool needLoop_ = false;
  bool needStay_ = false;
  bool isFixed_ = false;
  bool isIdleEnabled_ = true;
  double speedCoef_ = 1;

  int direction_ = DIRECTION_RIGHT;
  double scale_ = 1;
  double angle_ = 0;
  std::optional<Point> tempCoords_;
  WeakRef<cModel> pointer_;

  double shadowScaleY_ = DEFAULT_SHADOW_SHAPE;
  double shadowTilt_ = DEFAULT_SHADOW_SHAPE;
  double shadowTranslateX_ = 0;
  double shadowTranslateY_ = 0;
};
