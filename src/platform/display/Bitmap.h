#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Picture.h"

// Shows a picture.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(Picture picture = {}, bool smooth = false);

  const Picture& GetPicture() const;
  void SetPicture(Picture picture);
  // For writing into the picture that is shown; the reference is good until the next event.
  Picture& EditPicture();
  void SetSmooth(bool smooth);
};

// Shows a picture at any size: the corners outside `middle` keep their size, the edges and the middle stretch.
class NineSlice : public DisplayObject {
 public:
  NineSlice(Picture picture, const Rect& middle);

  const Picture& GetPicture() const;
  void Resize(double width, double height);
};
