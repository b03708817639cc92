#pragma once

#include <map>

#include "brindlefen/pControls/cControlBase.h"

// An icon that shows what can be done with it as small pictures in its corners, while the pointer is over it.
class cActionIcon : public cControlBase {
 public:
  enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT };

  struct Action {
    const char* image;
    Corner place;
    const char* tip;  // untranslated
  };

 protected:
  cActionIcon(cMain& main, Point size) : cControlBase(main, {.width = size.x, .height = size.y}), size_(size) {}

  void ShowActionsOnHover();
  void Offer(int code, const Action& action);
  void Withdraw(int code);
  std::vector<int> GetOfferedCodes() const;
  // The code of the action whose picture is shown at that point of the stage.
  std::optional<int> ActionAt(Point global) const;
  // For a picture that has just been made.
  virtual void DecorateOverlay(int /*code*/, DisplayObject& /*overlay*/) {}
  // Beneath all else, when it has arrived.
  void LoadPicture(const QString& key, const Filters& filters = {});

  const Point size_;

 private:
  struct Offered {
    Action action;
    WeakRef<Container> overlay;  // made when the pointer first comes: a bag has hundreds of icons
  };

  void ShowOverlays(bool show);
  Ref<Container> AddActionImage(const Action& action);

  std::map<int, Offered> offered_;
};
