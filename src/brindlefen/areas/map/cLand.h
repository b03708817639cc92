#pragma once

#include <array>

#include "brindlefen/areas/map/PathFinder.h"
#include "brindlefen/areas/map/cMapTimer.h"
#include "brindlefen/areas/map/cPath.h"
#include "brindlefen/pControls/cControlBase.h"

class Bitmap;
class cGameObject;
class cMap;
class cMapInput;

// The view of the world map: the terrain, the figures, the fog and the path of one window of cells.
class cLand : public cControlBase {
 public:
  cLand(cMain& main, cMap& map);
  ~cLand() override;

  const world::Grid& GetGrid() const { return grid_; }
  // Of a cell's top left corner in the view, and back from the stage.
  Point PixelOf(world::Cell cell) const;
  world::Cell CellAt(Point global) const;
  cMapTimer& GetTimer() { return timer_; }
  const Ref<Container>& GetMessagesSprite() const { return messages_; }
  // The wait overlay.
  void SetDisableSpriteVisible(bool visible) { disableSprite_->SetVisible(visible); }

  // The steps of an update, in their order.
  void SetWindow(world::Cell topLeft) { grid_.MoveTo(topLeft); }
  void ClearPassabilityCells();
  // An empty list lifts the fog.
  void UpdateFogOfWar(const Value& coords);
  void SetFOWLayerVisible(bool visible);
  void UpdateGeography(const Value& tiles);
  // The window has moved by `shift`, and `edges` holds the strips that came into view.
  void ScrollGeography(world::Cell shift, const Value& edges);
  void RemovePreloader();
  void FinishUpdate();

  // Shows the figure and holds its cells; one that lies outside the window is removed from the map.
  void PlaceObject(const Ref<cGameObject>& object);
  void ReleaseCells(const QString& id) { grid_.Release(id); }
  void SortObjectsByDepth();
  // `onHeroArrival` runs when the own hero's step has ended.
  void StartMoveObjects(const std::vector<Ref<cGameObject>>& objects, const Callback<>& onHeroArrival);

  // The own hero's walk.
  const std::optional<world::Cell>& GetTargetPoint() const { return target_; }
  void SetTargetPoint(std::optional<world::Cell> target) { target_ = target; }
  void SetPathPoints(std::vector<world::Cell> points) { pathPoints_ = std::move(points); }
  void ClearWayPoints() { pathPoints_.clear(); }
  void DrawPath(bool withFirstPoint = false);
  void SetPathLayerVisible(bool visible) { pathLayer_->SetVisible(visible); }

  void ChangeGridVisible() { gridLayer_->SetVisible(!gridLayer_->IsVisible()); }
  void ChangePassibleRegionsVisible() { ToggleOverlay(PASSABILITY); }
  void ChangeZoneSpriteisible() { ToggleOverlay(ZONES); }
  void ChangePoliticVisivle() { ToggleOverlay(POLITICS); }

 protected:
  void TearDown() override;

 private:
  enum Overlay { PASSABILITY, ZONES, POLITICS };

  Ref<Container> AddLayer();
  void MakeGridSprite();
  void DrawRegion(world::Cell corner, int width, const Value& tiles);
  void ChangeZone(const world::ObjectInfo& hero);
  void ToggleOverlay(Overlay overlay);
  void RedrawOverlay(Overlay overlay);
  std::optional<Color> OverlayColor(Overlay overlay, world::Cell cell) const;

  cMap& map_;
  world::Grid grid_;
  cMapTimer timer_;
  cPath pathMaker_;
  std::optional<world::Cell> target_;
  std::vector<world::Cell> pathPoints_;

  Ref<Bitmap> field_;
  Ref<Bitmap> fog_;
  Ref<Container> gridLayer_, objects_, messages_, disableSprite_, pathLayer_;
  std::array<WeakRef<Container>, 3> overlays_;
  Ref<cMapInput> input_;
};
