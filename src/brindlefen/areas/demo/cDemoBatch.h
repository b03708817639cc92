#pragma once

#include "brindlefen/areas/demo/DemoCodes.h"
#include "brindlefen/areas/demo/DemoFiles.h"

// The battle actions that answer one command, in the order in which the battle module will play them.
class cDemoBatch {
 public:
  // A hint group leaves `unshownTips` when it is put into a batch, so each is shown once.
  explicit cDemoBatch(demo::Tips& unshownTips) : unshownTips_(unshownTips) {}

  // The payload is copied: the batch is played long after the rules have gone on.
  void Append(demo::Action action, const Value& payload);
  // Appends the action and then the hint group that is named after it.
  void PrepareResponse(demo::Action action, const Value& payload);
  void PrepareHintResponse(const QString& group);

  // `changes` is a list of {id, n, v}; an empty one appends nothing.
  void ActionUpdateUnitInfo(const Value& changes);
  void ActionPlayEffect(demo::EffectId effect, int unitId);
  void ActionSync(int unitId, int aim);

  const Value& Items() const { return items_; }

 private:
  demo::Tips& unshownTips_;
  Value items_ = Value::List();
};
