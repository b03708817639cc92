#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;

// The hero's exchange of ichor: the offers of every fief side by side, and an exchange in this fortress's fief alone.
class cIchorWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cIchorWindow(cMain& main, const Value& params);

 private:
  void AskToExchange(const Value& offer, double units);

  Value fid_;
  Value ichorType_;
};
