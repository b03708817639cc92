/*
 * Draws one building as two bitmaps on top of each other, the picture and a normally hidden
 * contour, both taken from the file store's cache. If the file is cached, the constructor fills
 * them at once; otherwise a load is started and AddPicture runs when it is done. Hovering and
 * strobing both act on the contour's visibility, and hit testing reads the picture's pixels.
 */
#include "brindlefen/areas/city/cBuilding.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"

cBuilding::cBuilding(cMain& main, const Options& options) : cControlBase(main), options_(options) {
  MoveTo(GetSizes().TopLeft());
  SetName(GetType());
  // Blank until AddPicture, so GetPixelTransparent answers true everywhere for a building that is
  // still loading.
  picture_ = AddChild(New<Bitmap>(Picture(), true));
  contour_ = AddChild(New<Bitmap>(Picture(), true));
  contour_->SetVisible(false);
  // A type of -1 marks a decoration, which gets no tooltip; callers of GetToolTip must allow for
  // that.
  if (options.tid != -1) tooltip_ = New<cTooltip>(main, {.text = NameOf("building", options.tid)});

  const XmlNode& xml = options.xml;
  if (main.GetStore()->isBitmapCached(xml["@FILE"].Text())) {
    AddPicture();
    return;
  }
  main.GetStore()->LoadBuilding(xml["@FILE"].Text(),
                                {.type = "building", .width = xml["@WIDTH"].Int(), .height = xml["@HEIGHT"].Int()},
                                Weak([this] { AddPicture(); }));
}

cBuilding::~cBuilding() = default;

void cBuilding::TearDown() {
  strobe_.Stop();
  // The tooltip is not added as a child here, so it has to be hidden explicitly.
  HideToolTip();
  cControlBase::TearDown();
}

void cBuilding::AddPicture() {
  const QString file = options_.xml["@FILE"].Text();
  picture_->SetPicture(main_.GetStore()->GetFromCache(file, {.building = "pic"}));
  contour_->SetPicture(main_.GetStore()->GetFromCache(file, {.building = "contour"}));
  if (options_.contourStrobe) ContourStrobe(200, 10);
  if (options_.fadeIn) cAnimation::FadeIn(picture_, 0.025);
}

Rect cBuilding::GetSizes() const {
  const XmlNode& xml = options_.xml;
  return {xml["@BPOINTX"].Number(), xml["@BPOINTY"].Number(), xml["@WIDTH"].Number(), xml["@HEIGHT"].Number()};
}

void cBuilding::HideToolTip() {
  if (tooltip_) tooltip_->Hide();
}

void cBuilding::showContour(bool value) { contour_->SetVisible(value); }

void cBuilding::ContourStrobe(int interval, int duration) {
  // By the count rather than by the present state, so that a hover in between cannot leave the contour on.
  strobe_.Start(interval, Weak([this, duration, toggles = 0]() mutable {
                  // Odd counts show the contour and even ones hide it. With 200 and 10 it ends
                  // hidden after two seconds; an odd duration would end with the contour showing.
                  showContour(++toggles % 2 == 1);
                  if (toggles >= duration) strobe_.Stop();
                }));
}

bool cBuilding::GetPixelTransparent(Point point) const {
  const Point local = GlobalToLocal(point);
  // The top byte of the pixel is its alpha. Flooring matters at the edges: -0.5 becomes -1, which
  // is outside, where truncation would give column 0.
  return picture_->GetPicture().Pixel(FloorToInt(local.x), FloorToInt(local.y)) >> 24 == 0;
}
