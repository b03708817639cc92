/*
 * Settles which of two models is painted first, trying the fixed rules of kind and death in both
 * directions before it compares cell, depth or id.
 */
#include "brindlefen/areas/battlefield/DepthOrder.h"

#include <tuple>

namespace depth {
namespace {

bool IsUnit(const Model& model) { return model.kind == Kind::Machine || model.kind == Kind::Stack; }

// Whether the model lies beneath the other wherever the two are.
bool IsAlwaysBelow(const Model& model, const Model& other) {
  if (model.kind == Kind::GroundObject) return other.kind != Kind::GroundObject;
  if (other.kind == Kind::Effect) return model.kind != Kind::Effect;
  if (!model.isDead || other.isDead || other.kind == Kind::GroundObject) return false;
  // Only a dead model against a living one gets this far, and there a dead stack lies beneath
  // regardless of depth.
  if (model.kind == Kind::Stack || other.kind == Kind::Spell) return true;
  return other.kind != Kind::Hero && !model.isTower;
}

bool ArePair(const Model& one, const Model& other, Kind first, Kind second) {
  return (one.kind == first && other.kind == second) || (one.kind == second && other.kind == first);
}

}  // namespace

bool IsBelow(const Model& one, const Model& other) {
  if (IsAlwaysBelow(one, other)) return true;
  if (IsAlwaysBelow(other, one)) return false;
  if (ArePair(one, other, Kind::StandingObject, Kind::Stack)) return one.cell < other.cell;
  if (ArePair(one, other, Kind::Spell, Kind::Spell) || (IsUnit(one) && IsUnit(other))) {
    // The id settles equal depths: of two units at depth 5, the one with id 3 lies below the one
    // with id 8.
    return std::tie(one.depth, one.id) < std::tie(other.depth, other.id);
  }
  return one.depth < other.depth;
}

}  // namespace depth
