/*
 * Draws the city and finds out which building the pointer means. ShowLayout fills buildings_ from
 * the server's list and from the layout, then BuildingSort brings the list and the display into
 * one order, back to front. Mouse moves search that list from its end and keep the hit in
 * current_, which a click uses to ask the city module to enter the building.
 */
#include "brindlefen/areas/city/cCityView.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/city/cSnow.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Sort.h"
#include "platform/display/Bitmap.h"

cCityView::cCityView(cMain& main)
    : cControlBase(main, {.width = cMain::WINDOW_WIDTH, .height = HEIGHT, .border = cBorder::TYPE_0}) {
  ClipTo(cMain::WINDOW_WIDTH, HEIGHT);
  // The snow falls over the ground, which then stays one picture until something on it changes.
  ground_ = AddChild(New<Container>());
  ground_->SetPaintedAsOne(true);
  buildingsSprite_ = ground_->AddChild(New<Container>());
  On(Event::MOVE, Weak([this](Event& event) { HighlightAt(event.stage); }));
  On(Event::OUT, Weak([this](Event& event) { HandleOut(event); }));
  On(Event::RELEASE, Weak([this](Event& event) { HandleClick(event); }));
}

// Adds to buildings_ without emptying it, so it is meant to run once on a fresh view.
void cCityView::ShowLayout(const XmlNode& layout, const Value& buildingList) {
  layout_ = layout;
  LoadBackground();
  city::LoadTiles(main_, layout);
  city::LoadUnitBackground(main_, layout);

  for (const Value& building : buildingList) AddBuilt(building, false);
  // Elements with EXT stand there without being built. They are given no id, and HighlightAt
  // passes over buildings whose id is 0.
  for (const XmlNode& element : layout.Children("BUILDING")) {
    if (element["@EXT"].Exists()) NewBuilding({.xml = element});
  }
  BuildingSort();
  // While the view is hidden the option is left as it is, so the tooltips are not used up unseen.
  if (IsVisible() && cGameOptions::GetOption("settings", "showBuildingsTooltip").Truthy()) ShowFirstVisitTooltips();
}

void cCityView::LoadBackground() {
  const QString file = layout_["@FILE"].Text();
  const auto show = Weak([this, file] {
    // Index 0 puts the picture beneath buildingsSprite_, even when it finishes loading after the
    // buildings were added.
    ground_->AddChildAt(New<Bitmap>(main_.GetStore()->GetFromCache(file, {.building = "fone"}), true), 0);
  });
  main_.GetStore()->LoadBuilding(
      file, {.type = "fone", .width = layout_["@WIDTH"].Int(), .height = layout_["@HEIGHT"].Int()}, show);
}

void cCityView::ShowNewlyBuilt(const Value& building) {
  AddBuilt(building, true);
  BuildingSort();
}

void cCityView::Show(bool value) {
  SetVisible(value);
  if (value) return;
  DropHighlight();
  HideAllTooltips();
}

void cCityView::MakeSnowSprite(Callback<> onClosed) {
  AddChild(New<cSnow>(main_, Point(cMain::WINDOW_WIDTH, HEIGHT), std::move(onClosed)));
}

void cCityView::NewBuilding(const cBuilding::Options& options) {
  // A built building whose type has no element in the layout ends here and is simply not shown.
  if (options.xml) buildings_.push_back(buildingsSprite_->AddChild(New<cBuilding>(main_, options)));
}

void cCityView::AddBuilt(const Value& building, bool contourStrobe) {
  NewBuilding({.xml = city::LayoutElementOf(main_, layout_, building["tid"]),
               .id = building["id"].Number(),
               .tid = building["tid"],
               .contourStrobe = contourStrobe,
               .fadeIn = true});
}

void cCityView::BuildingSort() {
  // A stable sort keeps buildings of equal depth in the order they were added, so the built ones
  // stay behind the layout's own.
  StableSort(buildings_, [](const auto& one, const auto& other) { return one->GetDepth() < other->GetDepth(); });
  buildingsSprite_->Reorder({buildings_.begin(), buildings_.end()});
}

void cCityView::ShowFirstVisitTooltips() {
  for (const auto& building : buildings_) {
    // Two thirds down the middle of the building: a box with y 100 and height 90 puts the tooltip
    // at 160.
    const Rect box = building->GetSizes();
    if (building->GetToolTip()) building->GetToolTip()->Show({box.x + box.width / 2, box.y + box.height / 1.5}, false);
  }
  showAllTooltips_ = true;
  cGameOptions::SetOptions("settings", {{"showBuildingsTooltip", false}});
}

void cCityView::HideAllTooltips() {
  // Clears the flag as it reads it, so later clicks skip the loop.
  if (!std::exchange(showAllTooltips_, false)) return;
  for (const auto& building : buildings_) building->HideToolTip();
}

void cCityView::HighlightAt(Point pointer) {
  // From the back of the list, since the last building is drawn in front. A transparent pixel lets
  // the search go on to the building behind.
  const auto hit = std::find_if(buildings_.rbegin(), buildings_.rend(), [pointer](const auto& building) {
    return building->GetId() != 0 && !building->GetPixelTransparent(pointer);
  });
  if (hit == buildings_.rend()) return DropHighlight();

  const Ref<cBuilding>& building = *hit;
  // Moving within the same building keeps its contour and only moves the tooltip.
  if (current_ != building.Get()) DropHighlight();
  current_ = building;
  building->showContour(true);
  if (building->GetToolTip()) building->GetToolTip()->Show(pointer + Point(5, -5));
}

void cCityView::DropHighlight() {
  if (!current_) return;
  current_->showContour(false);
  current_->HideToolTip();
  current_ = nullptr;
}

void cCityView::HandleOut(const Event& event) {
  // The building that was left need not be current_, so its tooltip is hidden separately.
  if (const auto building = event.target.As<cBuilding>()) building->HideToolTip();
  DropHighlight();
}

void cCityView::HandleClick(const Event& event) {
  HideAllTooltips();
  // A release can arrive with no move before it, so the building is looked up on the spot.
  if (!current_) HighlightAt(event.stage);
  if (!current_) return;
  auto& module = main_.Module<cCity>();
  // Set before the command, so that the type is in place when the answer opens a hire window.
  module.SetCurrentBuildingType(current_->GetType());
  module.CommandEnterBuilding(current_->GetId());
}
