#pragma once

#include "brindlefen/areas/map/World.h"
#include "brindlefen/pControls/cControlBase.h"

class Bitmap;
class cGameObject;
class cMap;

// The small draggable view of the whole map, with the window's frame, markers and the quest target.
class cMiniMap : public cControlBase {
 public:
  static constexpr double ZOOM_STEP = 0.2;

  cMiniMap(cMain& main, cMap& map);
  ~cMiniMap() override;

  // Reads the size of the map that is shown and the stored zoom, and centres on the map's window.
  void Init();
  // Loads the preview of the present map.
  void SetMapImage(const Value& previewId);
  void ZoomMapSize() { UpdateScale(ZOOM_STEP); }
  void ReduceMapSize() { UpdateScale(-ZOOM_STEP); }
  void SetToCenter();
  void RedrawAroundWorld();

  // True shows; false toggles.
  void SetQuestTargetVisible(bool show = false);
  void SetMapVisible(bool show = false);
  bool GetMapVisible() const { return frame_->IsVisible(); }
  void ChangeDevelopPanelVisivle() { developBar_->SetVisible(!developBar_->IsVisible()); }
  void ViewMapPiece();
  // Into the options.
  void StorePlace() const;

 private:
  void PlaceFrame();
  void ShowPreview(const Picture& preview);
  Point WindowCenter() const;
  void SetCenter(Point center);
  void UpdateScale(double step);
  Point PixelOf(world::Cell cell) const { return Point(cell.x, cell.y) * zoom_; }
  std::optional<Color> MarkerColor(const cGameObject& object) const;
  void DrawMarker(const cGameObject& object, Color color);
  void ShowQuestTarget();

  cMap& map_;
  Ref<cControlBase> developBar_;
  Ref<cControlBase> frame_;
  Ref<Bitmap> mapBitmap_;
  Ref<Container> overlay_;
  Ref<Container> questTarget_;
  Point mapSize_;  // of the map that is shown, in cells
  bool isPictureShown_ = false;
  Point center_;
  double zoom_ = 1;
  int previewRequests_ = 0;
};
