#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;

// The holding clan's exchange of the ichor that its fief has gathered.
class cFeodIchorWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cFeodIchorWindow(cMain& main, const Value& params);

 private:
  void AskToExchange(const QString& key, const Value& offer, double units);

  Value fid_;
  Value ichorType_;
};
