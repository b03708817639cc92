#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/display/Container.h"

class Bitmap;
class cMain;

// The drawn pointer, centred on the real one and above everything else. It carries the busy lock, and the handlers
// of the surface that is being pointed at.
class cCursor : public Container {
 public:
  static constexpr auto FAMILY_ADVENTURE = "adventure";
  static constexpr auto FAMILY_COMBAT = "combat";

  // Columns of the adventure sheet.
  static constexpr int TYPE_DEFAULT = 0;
  static constexpr int TYPE_BUSY = 1;
  static constexpr int TYPE_WALK = 4;
  static constexpr int TYPE_BATTLE = 5;
  static constexpr int TYPE_SWIM = 6;
  static constexpr int TYPE_ANCHOR = 7;
  static constexpr int TYPE_INTERACTION = 9;
  static constexpr int TYPE_SWIM_INTERACTION = 28;
  static constexpr int TYPE_POINTER = 42;

  // Columns of the combat sheet.
  static constexpr int TYPE_BF_DENIED = 0;
  static constexpr int TYPE_BF_WALK = 1;
  static constexpr int TYPE_BF_FLY = 2;
  static constexpr int TYPE_BF_SHOOT = 3;
  static constexpr int TYPE_BF_HERO = 4;
  static constexpr int TYPE_BF_HELP = 5;
  static constexpr int TYPE_BF_DEFAULT = 6;
  static constexpr int TYPE_BF_ATTACK_RIGHT_TOP = 7;
  static constexpr int TYPE_BF_ATTACK_RIGHT = 8;
  static constexpr int TYPE_BF_ATTACK_RIGHT_BOTTOM = 9;
  static constexpr int TYPE_BF_ATTACK_LEFT_BOTTOM = 10;
  static constexpr int TYPE_BF_ATTACK_LEFT = 11;
  static constexpr int TYPE_BF_ATTACK_LEFT_TOP = 12;
  static constexpr int TYPE_BF_ATTACK_TOP = 13;
  static constexpr int TYPE_BF_ATTACK_BOTTOM = 14;
  static constexpr int TYPE_BF_LONG_SHOOT = 15;
  static constexpr int TYPE_BF_CATAPULT_SHOOT = 16;
  static constexpr int TYPE_BF_HEAL = 17;
  static constexpr int TYPE_BF_SACRIFICE = 18;
  static constexpr int TYPE_BF_CAST = 19;
  static constexpr int TYPE_BF_BUSY = 20;
  static constexpr int TYPE_BF_ALT_ACTION = 21;

  // Takes real mouse events, and those of the touch ring, which carry only `stage` and `target`.
  using Handler = Callback<Event&>;

  struct Options {
    std::optional<bool> isOnMobile;
  };

  explicit cCursor(cMain& main);
  cCursor(cMain& main, const Options& options);
  ~cCursor() override;

  static Picture ShapePicture(cMain& main, int type, const QString& family);

  // Ignored while locked.
  void SetType(int type, const QString& family = FAMILY_ADVENTURE);
  int GetType() const { return type_; }
  const QString& GetFamily() const { return family_; }

  // A flag, not a count. On mobile devices the shape stays, unless `setType` asks for the arrow.
  void Lock(int type = TYPE_BUSY, const QString& family = FAMILY_ADVENTURE);
  void Unlock(bool setType = false);
  bool IsLocked() const { return isLocked_; }

  void Show();
  // On a desktop the next movement shows it again, unless it is forced away.
  void Hide(bool forced = false);
  void PlaceAbove();

  // Kept for the touch ring; the cursor never calls them.
  void SetHandlerFunc(Handler handler) { moveHandler_ = std::move(handler); }
  Handler GetHandlerFunc() const { return moveHandler_; }
  void SetClickHandlerFunc(Handler handler) { clickHandler_ = std::move(handler); }
  Handler GetClickHandlerFunc() const { return clickHandler_; }

 private:
  bool IsAttached() const { return !following_.empty(); }
  void Attach();
  void Detach();
  void CenterOn(Point global);

  cMain& main_;
  const bool isOnMobile_;
  const Ref<Bitmap> picture_;
  int type_ = TYPE_DEFAULT;
  QString family_;
  bool isLocked_ = false;
  Handler moveHandler_;
  Handler clickHandler_;
  std::vector<Subscription> following_;
};
