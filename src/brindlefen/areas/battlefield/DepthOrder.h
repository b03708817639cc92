#pragma once

// The painter's order of the battlefield's models.
namespace depth {

enum class Kind { GroundObject, StandingObject, Spell, Hero, Machine, Stack, Effect };

struct Model {
  Kind kind = Kind::Effect;
  double depth = 0;  // grows downwards, and in one row to the left
  int cell = 0;      // the id of the cell under it
  int id = 0;
  bool isDead = false;
  bool isTower = false;
};

// No strict weak order: sort with StableSort.
bool IsBelow(const Model& one, const Model& other);

}  // namespace depth
