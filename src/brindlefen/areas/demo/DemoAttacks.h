#pragma once

#include "brindlefen/areas/demo/cDemoBatch.h"
#include "brindlefen/areas/demo/cDemoBattle.h"

namespace demo {

// One blow or shot.
struct Strike {
  Cell from;
  Cell target;
  bool isShoot = false;
  bool isRetaliation = false;
  double penalty = 0;  // the share of the damage that is lost
  int pathLength = 0;  // walked before it
  double coefficient = 1;
};

// A whole number, at least 1.
double Damage(cDemoBattle& battle, const cDemoUnit& attacker, const cDemoUnit& defender, const Strike& strike);

Error CommandAtt(cDemoBattle& battle, const Value& args, cDemoBatch& batch);
Error CommandRAtt(cDemoBattle& battle, const Value& args, cDemoBatch& batch);

}  // namespace demo
