/*
 * Shows a square, zoomable part of the map's preview picture and draws the window's outline, the
 * markers and the quest target on an overlay above it. Positions such as center_ are kept in
 * cells, and PixelOf turns them into overlay pixels through zoom_. Init has to read the map's size
 * before a picture arrives, because ShowPreview accepts only a picture with one pixel per cell.
 * Changes of centre or zoom end in UpdateScale, which moves picture and overlay together and then
 * redraws the markers.
 */
#include "brindlefen/areas/map/cMiniMap.h"

#include <algorithm>
#include <cmath>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/cGameObject.h"
#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/map/cMapMenu.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Numbers.h"

using namespace world;

namespace {

constexpr auto BRANCH = "miniMap";
// The minimap lies on the map's own layer, under every window, which begins this far down the client. Its place is
// stored in the client's coordinates.
constexpr double LAYER_TOP = cMain::TOP_HEIGHT;
constexpr double SIDE = cMapMenu::WIDTH;
constexpr double OBJECT_SIZE = 3;
// From this level on, heroes of different fractions may fight in the ordinary zone.
constexpr int FIGHTING_LEVEL = 13;
// So that sums of zoom steps compare as they are written.
constexpr double ZOOM_TOLERANCE = 1e-6;

Point Floored(Point point) { return {std::floor(point.x), std::floor(point.y)}; }

// Its tip is where the line from the origin, which is inside the view, leaves the view for the target.
std::vector<Point> BorderArrow(const Rect& view, Point origin, Point target) {
  // For a view from 0 to 160, origin (80, 80) and target (400, 160), the way is (320, 80). The
  // right side is reached after 0.25 of it and the bottom after 1, so the smaller share wins and
  // the tip is (160, 100).
  const Point way = target - origin;
  // A way with no horizontal part never meets a side; infinity leaves the choice to the other axis
  // and avoids dividing by zero.
  const double toSide = way.x == 0 ? INFINITY : ((way.x > 0 ? view.Right() : view.x) - origin.x) / way.x;
  const double toEnd = way.y == 0 ? INFINITY : ((way.y > 0 ? view.Bottom() : view.y) - origin.y) / way.y;
  const Point tip = origin + way * std::min(toSide, toEnd);
  // Two pixels back from the edge that was hit, so that the arrow's outline stays within the
  // clipped frame.
  const Point inward = toEnd <= toSide ? Point(0, std::copysign(2, -way.y)) : Point(std::copysign(2, -way.x), 0);
  const auto corner = [&](double length, double turn) {
    // The angle looks back from the tip towards the origin. Turns of 0.3 radians either way give
    // the barbs, and the shorter middle corner makes the notch between them.
    const double angle = std::atan2(-way.y, -way.x) + turn;
    return Floored(tip + Point(std::cos(angle), std::sin(angle)) * length) + inward;
  };
  return {corner(0, 0), corner(30, 0.3), corner(15, 0), corner(30, -0.3)};
}

}  // namespace

cMiniMap::cMiniMap(cMain& main, cMap& map)
    : cControlBase(main, {.x = cGameOptions::GetOption(BRANCH, "coordX").Number(),
                          .y = cGameOptions::GetOption(BRANCH, "coordY").Number() - LAYER_TOP,
                          .shadow = true,
                          .isDraggable = true,
                          .OnStopDrag = map.Weak([&map] { map.GetMiniMap()->StorePlace(); })}),
      map_(map) {
  SetName("miniMap");
  AddChild(New<cMapMenu>(main, map, *this, false));
  developBar_ = AddChild(New<cMapMenu>(main, map, *this, true), SIDE, 0);
  developBar_->SetVisible(false);

  frame_ = Add<cControlBase>({.width = SIDE, .height = SIDE, .border = cBorder::TYPE_13});
  frame_->ClipToContent();
  frame_->SetStoneBackground();
  frame_->SetVisible(cGameOptions::GetOption(BRANCH, "visible").Truthy());
  PlaceFrame();
  mapBitmap_ = frame_->AddChild(New<Bitmap>());
  overlay_ = frame_->AddChild(New<Container>());
  ui::HandCursor(main, *overlay_);
  overlay_->On(Event::PRESS, Weak([this](Event& event) {
                 event.Stop();
                 // A press that lands on something lying on the overlay doesn't move the view.
                 if (event.target != overlay_) return;
                 // Overlay pixels become cells: at zoom 2 a press at (100, 60) asks for cell (50,
                 // 30), and SetCenter raises the 30 to 40 so that the view stays on the map.
                 SetCenter(event.local / zoom_);
                 // A step of zero keeps the zoom and only applies the new centre.
                 UpdateScale(0);
               }));
  questTarget_ = overlay_->AddChild(New<Container>());
  questTarget_->AddFilter(ShadowFilter());
  questTarget_->SetVisible(false);
}

cMiniMap::~cMiniMap() = default;

void cMiniMap::PlaceFrame() {
  // The frame hangs below the bar, or stands above it when it would reach past the window's
  // bottom. Y() counts from the layer, so the layer's top is added before comparing.
  frame_->SetY(LAYER_TOP + Y() + cMapMenu::HEIGHT + SIDE > cMain::WINDOW_HEIGHT ? -SIDE : cMapMenu::HEIGHT);
}

void cMiniMap::StorePlace() const {
  cGameOptions::SetOptions(BRANCH, {{"coordX", X()}, {"coordY", LAYER_TOP + Y()}, {"visible", GetMapVisible()}});
}

void cMiniMap::SetMapVisible(bool show) {
  frame_->SetVisible(show || !GetMapVisible());
  cGameOptions::SetOptions(BRANCH, {{"visible", GetMapVisible()}});
  // The bar may have been dragged since the frame was last placed, so its side is chosen again.
  PlaceFrame();
}

// Until a map size is known center_ means nothing, and the centre of the map's window is used.
void cMiniMap::ViewMapPiece() { map_.ViewMapPiece(std::min(mapSize_.x, mapSize_.y) > 0 ? center_ : WindowCenter()); }

void cMiniMap::Init() {
  const world::Cell size = map_.GetMapSize();
  mapSize_ = Point(size.x, size.y);
  // At least so much that the map covers the view, as when its picture arrives.
  const double least = std::min(mapSize_.x, mapSize_.y) > 0 ? std::max(SIDE / mapSize_.x, SIDE / mapSize_.y) : 1;
  // A map of 100 by 200 cells needs at least 160 / 100 = 1.6 to fill the view; a smaller stored
  // zoom is raised to that.
  zoom_ = std::max(least, cGameOptions::GetOption(BRANCH, "zoom").Number());
  // A picture of another map's size cannot be this map's.
  const Picture& shown = mapBitmap_->GetPicture();
  if (isPictureShown_ && Point(shown.Width(), shown.Height()) != mapSize_) ShowPreview(Picture());
  SetCenter(WindowCenter());
}

void cMiniMap::SetMapImage(const Value& previewId) {
  const QString path = ServerFile("pics/map/previews/", previewId.Text(), ".png");
  // Each request takes a new number, and a picture is shown only if its number is still the
  // latest. A slow answer for an earlier map is therefore dropped.
  const auto show = Weak([this, request = ++previewRequests_](const LoadedFile& file) {
    if (request == previewRequests_) ShowPreview(file.picture);
  });
  cFileLoader::Load(main_.GetImagesRoot() + path, {.onSuccess = show, .backupURL = main_.GetImagesRoot(true) + path});
}

void cMiniMap::ShowPreview(const Picture& preview) {
  const bool fits = preview && Point(preview.Width(), preview.Height()) == mapSize_;
  mapBitmap_->SetPicture(fits ? preview : Picture());
  isPictureShown_ = fits;
  // Without a fitting picture the overlay is hidden, and its markers with it.
  overlay_->SetVisible(fits);
  // An empty picture is how Init clears the view, so it ends here without a log entry.
  if (!preview) return;
  if (!fits) return main_.Log("Не соответствие размеров map и minimap");
  zoom_ = std::max({SIDE / mapSize_.x, SIDE / mapSize_.y, cGameOptions::GetOption(BRANCH, "zoom").Number()});
  SetToCenter();
}

Point cMiniMap::WindowCenter() const {
  const Cell topLeft = map_.GetCoordTopLeftCell();
  return {topLeft.x + LAND_WIDTH / 2.0, topLeft.y + LAND_HEIGHT / 2.0};
}

void cMiniMap::SetCenter(Point center) {
  // Half of the view in cells. At zoom 2 it is 40, so on a map 200 cells wide the centre stays
  // between 40 and 160 and the view doesn't pass the map's edge.
  const double half = SIDE / zoom_ / 2;
  center_ = {Clamp(center.x, half, mapSize_.x - half), Clamp(center.y, half, mapSize_.y - half)};
}

void cMiniMap::SetToCenter() {
  SetCenter(WindowCenter());
  UpdateScale(0);
}

void cMiniMap::UpdateScale(double step) {
  const double zoom = zoom_ + step;
  // Zooming out stops where the map's shorter side would no longer fill the view. The tolerance
  // still admits an exact fit that rounding has made slightly too small.
  const bool coversView = std::min(mapSize_.x, mapSize_.y) * zoom > SIDE - ZOOM_TOLERANCE;
  // Zooming in also stops once the window's outline is as wide as the view. That test applies to
  // positive steps only, so a redraw with step zero or a step outwards still works at a large
  // zoom.
  if (!coversView || (step > 0 && LAND_WIDTH * zoom > SIDE - ZOOM_TOLERANCE)) return;
  zoom_ = zoom;
  // The permitted range of the centre depends on the zoom, so the old centre is clamped again
  // before the offset is taken from it.
  SetCenter(center_);
  // Brings the centre to the middle of the view: centre (50, 40) at zoom 2 gives 80 - 100 = -20
  // and 80 - 80 = 0.
  const Point offset = Point(SIDE, SIDE) / 2 - center_ * zoom_;
  // Only the picture is scaled. The overlay's coordinates already contain the zoom, so its lines
  // and markers keep their size.
  mapBitmap_->SetScale(zoom_);
  mapBitmap_->MoveTo(offset);
  overlay_->MoveTo(offset);
  RedrawAroundWorld();
  // The options are written only when the zoom differs from the stored one, not at each redraw.
  if (cGameOptions::GetOption(BRANCH, "zoom") != zoom_) cGameOptions::SetOptions(BRANCH, {{"zoom", zoom_}});
}

void cMiniMap::RedrawAroundWorld() {
  if (!isPictureShown_) return;
  Drawing& drawing = overlay_->Draw();
  drawing.Clear();
  // An invisible fill gives the overlay the whole map's area, so that presses between the markers
  // reach it too.
  drawing.AddRect({0, 0, mapSize_.x * zoom_, mapSize_.y * zoom_}, Fill::Clear());
  const Point corner = PixelOf(map_.GetCoordTopLeftCell() - Cell{1, 1});
  drawing.AddRect({corner.x, corner.y, LAND_WIDTH * zoom_, LAND_HEIGHT * zoom_}, {}, Stroke{0xFFFF00});

  const Grid& grid = map_.GetLand()->GetGrid();
  const Ref<cGameObject> hero = map_.GetObjectById(map_.GetCurrentHeroId());
  for (const auto& [id, object] : map_.GetObjects()) {
    // The player's own hero is left out here and drawn after the loop, so that other markers don't
    // cover it.
    if (object == hero || !grid.IsVisible(object->GetCellCoord())) continue;
    if (const auto color = MarkerColor(*object)) DrawMarker(*object, *color);
  }
  if (hero && grid.IsVisible(hero->GetCellCoord())) DrawMarker(*hero, 0x00AAFF);
  // The target's icon or arrow depends on the offset and the zoom, so it has to be made anew with
  // the rest.
  ShowQuestTarget();
}

// An empty result means that the object gets no marker.
std::optional<Color> cMiniMap::MarkerColor(const cGameObject& object) const {
  const ObjectInfo& info = object.GetParams();
  if (info.t == MAP_OBJECT_TYPE_UNIT) return 0xFF0000;
  if (info.t == MAP_OBJECT_TYPE_AIHERO) return IsDangerous(object.GetZone()) ? 0x000001 : 0x9ACD32;
  if (info.t == MAP_OBJECT_TYPE_DYNAMIC_OBJECT && info.tid == MAP_DYNAMIC_OBJECT_TYPE_BATTLE) return 0xFF1000;
  if (info.t != MAP_OBJECT_TYPE_HERO) return {};
  const Value own = main_.Module<cHero>().GetHeroParams();
  // Both heroes must have reached the level: with 15 against 12 the lower one is 12, so they don't
  // count as rivals even when their fractions differ.
  const bool isRival = own["fid"] != info.fid && std::min(own["level"].Int(), info.l) >= FIGHTING_LEVEL;
  // In a dangerous zone every other hero is red, whatever the fraction; in the green zone only
  // rivals are.
  return IsDangerous(object.GetZone()) || (object.GetZone() == MAP_ZONE_GREEN && isRival) ? 0xFF0000 : 0x00FF00;
}

void cMiniMap::DrawMarker(const cGameObject& object, Color color) {
  Drawing& drawing = overlay_->Draw();
  const Point at = PixelOf(object.GetCellCoord());
  const Fill fill = Fill::Solid(color, 0.4);
  if (object.GetType() == MAP_OBJECT_TYPE_UNIT) {
    for (const Point arm : {Point(2, 2), Point(2, -2)}) drawing.AddLine(at - arm, at + arm, {color});
  } else if (object.GetType() == MAP_OBJECT_TYPE_DYNAMIC_OBJECT) {
    drawing.AddRect({at.x - 2, at.y - 2, 4, 4}, fill, Stroke{color});
  } else {
    const double outline = object.GetType() == MAP_OBJECT_TYPE_AIHERO ? 2 : 1;
    // The centre is shifted by the radius, so the cell's pixel is the corner of the circle's box.
    // ShowQuestTarget shifts its point by the same amount.
    drawing.AddCircle(at + Point(OBJECT_SIZE, OBJECT_SIZE), OBJECT_SIZE, fill, Stroke{color, outline});
  }
}

void cMiniMap::SetQuestTargetVisible(bool show) {
  questTarget_->SetVisible(show || !questTarget_->IsVisible());
  ShowQuestTarget();
}

void cMiniMap::ShowQuestTarget() {
  questTarget_->RemoveChildren();
  questTarget_->Draw().Clear();
  const Value& target = map_.GetQuestTargetData();
  // Old drawings are already gone at this point, so a hidden target, a missing one or one on
  // another map leaves nothing behind.
  if (!questTarget_->IsVisible() || !target.Exists() || target["m"].Text() != map_.GetMapParams()["mid"].Text()) return;

  // The visible part in overlay coordinates: an overlay moved to (-20, 0) shows the square that
  // begins at (20, 0).
  const Rect view(-overlay_->X(), -overlay_->Y(), SIDE, SIDE);
  const Point place = PixelOf(Cell::Of(target));
  const Point point = place + Point(OBJECT_SIZE, OBJECT_SIZE);
  if (view.Contains(point)) {
    // Two directions of -1 select the path's end marker.
    const auto icon = questTarget_->AddChild(New<Bitmap>(cPath(main_).GetArrow(-1, -1)));
    return ui::Center(*icon, {place.x, place.y, 0, 0});
  }
  const Ref<cGameObject>& hero = map_.GetCurrentHero();
  // BorderArrow needs an origin inside the view, so the view's centre stands in when the hero is
  // absent or outside it.
  const Point origin =
      hero && view.Contains(PixelOf(hero->GetCellCoord())) ? PixelOf(hero->GetCellCoord()) : view.Center();
  questTarget_->Draw().AddPolygon(BorderArrow(view, origin, point), Fill::Solid(0x3C7D30), Stroke{0xFFFFFF});
}
