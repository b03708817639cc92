#pragma once

#include "brindlefen/areas/city/cBuilding.h"

// The picture of the city with the hero's buildings on it. A building is picked by its pixels, from the front.
class cCityView : public cControlBase {
 public:
  static constexpr double HEIGHT = 374;

  explicit cCityView(cMain& main);

  // The list holds the built buildings as {id, tid}; the layout's decorations are added to them.
  void ShowLayout(const XmlNode& layout, const Value& buildingList);
  void ShowNewlyBuilt(const Value& building);
  void Show(bool value);
  // The callback runs when the player has had enough of it.
  void MakeSnowSprite(Callback<> onClosed);

 private:
  void LoadBackground();
  // Does nothing without an element.
  void NewBuilding(const cBuilding::Options& options);
  void AddBuilt(const Value& building, bool contourStrobe);
  void BuildingSort();

  void ShowFirstVisitTooltips();
  void HideAllTooltips();
  void HighlightAt(Point pointer);
  void DropHighlight();
  void HandleOut(const Event& event);
  void HandleClick(const Event& event);

  XmlNode layout_;
  Ref<Container> ground_;  // the background picture and the buildings
  Ref<Container> buildingsSprite_;
  std::vector<Ref<cBuilding>> buildings_;  // back to front
  WeakRef<cBuilding> current_;
  bool showAllTooltips_ = false;
};
