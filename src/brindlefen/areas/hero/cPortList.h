#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cHero;
class cScrollArea;

// The heroes of the clan or the party to whom the hero can move.
class cPortList : public cControlBase {
 public:
  using WorksFor = cHero;

  // The party's list carries its `id`, which goes back with the move.
  cPortList(cMain& main, const Value& params, bool isPartyList);

 private:
  void Travel();

  Value portId_;
  bool isPartyList_;
  Ref<cScrollArea> list_;
};
