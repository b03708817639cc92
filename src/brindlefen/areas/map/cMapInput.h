#pragma once

#include "brindlefen/areas/map/PathFinder.h"
#include "platform/base/Clock.h"
#include "platform/base/Html.h"
#include "platform/display/Event.h"

class cControlBase;
class cGameObject;
class cLand;
class cMain;
class cMap;
class cTextF;

// The pointer on the world map: the cursor and the info panel for the cell under it, and the clicks that plan, start
// and stop a walk.
class cMapInput : public Object {
 public:
  using WorksFor = cLand;

  cMapInput(cLand& land, cMap& map);
  ~cMapInput() override;

  // After each update of the map. The view is deaf until the first.
  void Refresh();
  void Close();

 private:
  void MakeInfoPanel();
  void UpdateInfoText(const Markup& html);

  void MouseMove(const Event& event);
  void MouseOut();
  void OnMouseTimer(world::Cell cell, bool isCtrl);
  // None leaves the cursor as it is.
  std::optional<int> CursorFor(world::Cell cell) const;
  std::optional<int> CursorForMeeting(world::Cell cell, const world::Occupant& met) const;
  bool CanReach(world::Cell cell, const QString& targetId) const;
  Ref<cGameObject> DescribedObject(world::Cell cell) const;
  Markup Describe(world::Cell cell, const Ref<cGameObject>& object) const;

  void MouseUp(const Event& event);
  void Click(world::Cell cell);
  void Plan(const world::Search& search);
  void Recenter();
  std::optional<world::Cell> EntranceOf(const world::Occupant& object) const;

  cMain& main_;
  cLand& land_;
  cMap& map_;
  const world::Grid& grid_;
  Ref<cControlBase> infoPanel_;
  Ref<cTextF> infoText_;
  bool isListening_ = false;
  Timer hover_;
  world::Cell lastMousePos_;
  std::optional<world::Cell> cellOverMove_;
};
