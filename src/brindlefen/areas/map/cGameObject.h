#pragma once

#include "brindlefen/areas/map/Grid.h"
#include "brindlefen/pGraphics/cModel.h"
#include "platform/base/Html.h"
#include "platform/base/Xml.h"

class cControlBase;
class cLand;

// One thing on the world map: a tree, a building, a monster or a hero.
class cGameObject : public cModel {
 public:
  cGameObject(cLand& land, const world::ObjectInfo& info, const XmlNode& descriptor);
  ~cGameObject() override;

  const world::ObjectInfo& GetParams() const { return info_; }
  // Stops the step that is running.
  void SetParams(const world::ObjectInfo& info);
  int GetType() const { return info_.t; }
  int GetRows() const { return rows_; }
  int GetCols() const { return cols_; }
  bool IsOverlaid() const { return isOverlaid_; }

  // The name is for lists and stays as it was first given; the other two are for the info panel.
  const Markup& GetName() const { return objectName_; }
  const Markup& GetDescription() const { return description_; }
  const Markup& GetDescriptionInfo() const { return descriptionInfo_; }
  void SetDescription(const Markup& description, const Markup& info);

  // With `checkMove` a running step counts at its end, but for one that goes diagonally upward.
  world::Cell GetCellCoord(bool checkMove = false) const;
  std::optional<world::Cell> GetFirstActiveCell(bool checkMove = false) const;
  int GetZone() const;
  // True outside the footprint and on its free cells.
  bool IsMapCellPassability(world::Cell cell) const;
  void HoldPassabilityCells(world::Grid& grid, const world::Occupant& occupant, bool isOnFoot) const;
  // Puts the figure on its cell, and as far along its step as it has come.
  void UpdatePosition();

  // Walks the record's step on the view's mover timer.
  void StartMove(Callback<> onArrival);
  void StopMove();
  bool IsMoving() const { return isMoving_; }
  void SetIsMoving(bool value);
  // Runs after each change of IsMoving, however it comes: a walk planned or called off, a step begun or ended.
  void OnMovingChanged(Callback<> onChanged) { onMovingChanged_ = std::move(onChanged); }
  // The latch that lets the walk go on to its next step.
  void SetIsCanMove(bool value) { isCanMove_ = value; }
  bool NeedMove() const;
  // Of heroes alone; 0 is up, and so on clockwise.
  void PlayStayAnimation(int direction);

  // Shows the HTML in a speech bubble for some seconds.
  void AddMessage(const Markup& html);

  // Runs once: when the figure has been placed, has failed to load or has ended, whichever comes first.
  void AwaitPlacing(Callback<> onPlaced);
  void NotePlaced();

 protected:
  void TearDown() override;

 private:
  world::Cell MaskCell(world::Cell corner, int index) const {
    return corner - world::Cell{index % cols_, index / cols_};
  }
  Point GetPixelCoordByCell(world::Cell cell) const;
  void EndMove();
  void PlayMoveAnimation();
  void PlayLooping(const QString& name);
  void SetMessageCoord();

  WeakRef<cLand> land_;
  world::ObjectInfo info_;
  const int rows_;
  const int cols_;
  // One digit for each cell, from the bottom right corner leftwards and then upwards.
  const QString map_;
  const QString activeArea_;
  const world::Cell rightBottomCorner_;
  const bool isOverlaid_;
  const bool considerBasePoint_;
  Markup objectName_;
  Markup description_;
  Markup descriptionInfo_;

  double walked_ = 0;  // pixels of the present step
  bool isMoving_ = false;
  bool isCanMove_ = false;
  Callback<> onPlaced_;
  Callback<> onMovingChanged_;
  WeakRef<cControlBase> message_;
  Timer messageLife_;
};
