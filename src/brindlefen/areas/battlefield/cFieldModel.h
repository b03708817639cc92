#pragma once

#include "brindlefen/areas/battlefield/Hex.h"
#include "brindlefen/pGraphics/cModel.h"

class cBattlefield;
class cFieldCommands;
class cFieldPanels;
class cFieldRecords;
class cFieldTargets;

// A model that can stand on a battlefield. What it has queued comes to nothing once that field is gone.
class cFieldModel : public cModel {
 public:
  using cModel::cModel;

  int GetId() const { return id_; }
  void SetId(int id) { id_ = id; }
  Ref<cBattlefield> GetBattlefield() const;
  void SetBattlefield(const Ref<cBattlefield>& field);

  // The base point and the centre point, in the parent's coordinates.
  Point GetFoot() const { return Position() + GetBasePoint(); }
  Point GetMiddle() const { return Position() + GetCenterPoint(false); }
  void StandOn(Point point) { MoveTo(point - GetBasePoint()); }

  // Starts the animation at once. When a later one cuts it short, `onEnd` waits for the end of that one.
  void Perform(const QString& animation, Callback<> onEnd = {});
  void Perform(const QString& animation, Callback<> onEnd, PlayOptions options);
  void PerformAndVanish(const QString& animation, Callback<> onEnd);
  // Perform as a step of the global animation queue.
  void QueueAnimation(const QString& animation, bool isJoined = false);
  void QueueAnimation(const QString& animation, bool isJoined, const PlayOptions& options);

 protected:
  void TearDown() override;

  // The battle's parts, each empty off the field.
  Ref<cFieldRecords> GetRecords() const;
  Ref<cFieldTargets> GetTargets() const;
  Ref<cFieldCommands> GetCommands() const;
  Ref<cFieldPanels> GetPanels() const;

  // Steps of the global animation queue: one that reports its own end, one that ends at once, and one that lets the
  // queue go on and then calls back. `isJoined` puts a step into the last group.
  void QueueStep(Step step, bool isJoined = false);
  void QueueAction(Callback<> action, bool isJoined = false);
  void QueueContinuation(Callback<> continuation);

 private:
  bool HasLostField() const { return wasOnField_ && !bf_; }

  WeakRef<cBattlefield> bf_;
  bool wasOnField_ = false;
  int id_ = 0;
  std::vector<Callback<>> awaitingEnd_;
};
