/*
 * Wraps each action as an item with the keys m, a and p, and lets hint pages follow the action
 * they belong to. The specialised appenders go through PrepareResponse, so their actions bring
 * hints as well.
 */
#include "brindlefen/areas/demo/cDemoBatch.h"

using namespace demo;

namespace {

QString ActionId(Action action) { return "a" + QString::number(action); }

}  // namespace

void cDemoBatch::Append(Action action, const Value& payload) {
  items_.Push({{"m", "b"}, {"a", ActionId(action)}, {"p", payload.DeepCopy()}});
}

void cDemoBatch::PrepareResponse(Action action, const Value& payload) {
  Append(action, payload);
  PrepareHintResponse(ActionId(action));
}

void cDemoBatch::PrepareHintResponse(const QString& group) {
  const auto tip = unshownTips_.extract(group);
  if (!tip) return;
  // Pages go through Append, so a hint never looks for hints of its own.
  for (const Value& page : tip.mapped()) Append(ACTION_DEMO_HINT, page);
}

void cDemoBatch::ActionUpdateUnitInfo(const Value& changes) {
  if (!changes.IsEmpty()) PrepareResponse(ACTION_PARTY_UPDATE_UNIT_INFO, {{"p", changes}});
}

void cDemoBatch::ActionPlayEffect(EffectId effect, int unitId) {
  PrepareResponse(ACTION_PARTY_PLAY_EFFECT, {{"id", effect}, {"u", Value::List({unitId})}});
}

void cDemoBatch::ActionSync(int unitId, int aim) {
  PrepareResponse(ACTION_PARTY_MAKE_SYNC, {{"id", unitId}, {"aim", aim}});
}
