#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Clock.h"
#include "platform/base/Xml.h"

class Bitmap;
class cTooltip;

// One building of the city view, with the contour that highlights it.
class cBuilding : public cControlBase {
 public:
  struct Options {
    XmlNode xml;  // its BUILDING element of the layout
    Value id = 0;
    Value tid = -1;  // these two stay as they are for a decoration
    bool contourStrobe = false;
    bool fadeIn = false;
  };

  cBuilding(cMain& main, const Options& options);
  ~cBuilding() override;

  const Value& GetId() const { return options_.id; }
  QString GetType() const { return options_.xml["@NAME"].Text(); }
  double GetDepth() const { return options_.xml["@DEPTH"].Number(); }
  Rect GetSizes() const;
  // Empty for a decoration.
  const Ref<cTooltip>& GetToolTip() const { return tooltip_; }
  void HideToolTip();

  void showContour(bool value);
  // Toggles the contour `duration` times, every `interval` milliseconds.
  void ContourStrobe(int interval = 200, int duration = 20);
  // For a point of the stage; all that lies outside the picture is transparent.
  bool GetPixelTransparent(Point point) const;

 protected:
  void TearDown() override;

 private:
  void AddPicture();

  const Options options_;
  Ref<Bitmap> picture_;
  Ref<Bitmap> contour_;
  Ref<cTooltip> tooltip_;
  Timer strobe_;
};
