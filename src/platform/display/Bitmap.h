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
  bool IsSmooth() const { return smooth_; }
  QStringList PicturePaths() const override;

 protected:
  Rect ContentBounds() const override;

 private:
  Picture picture_;
  bool smooth_;
};

// Shows a picture at any size: the corners outside `middle` keep their size, the edges and the middle stretch.
class NineSlice : public DisplayObject {
 public:
  NineSlice(Picture picture, const Rect& middle);

  const Picture& GetPicture() const;
  void Resize(double width, double height);
  QStringList PicturePaths() const override;

 protected:
  Rect ContentBounds() const override;
  void PaintContent(QPainter& painter) const override;
  bool ShouldKeepPixels(const Matrix& toDevice) const override;

 private:
  Picture picture_;
  Rect middle_;
  Rect box_;
};
