#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTavern;

// Parcels between heroes: the rules with the server's values, the button that opens the send window, and the sent,
// received and all parcels, where a ripe received one can be taken.
class cParcelsTab : public cControlBase {
 public:
  using WorksFor = cTavern;

  cParcelsTab(cMain& main, const Value& params);

 private:
  // `top` is where the list stands in the tab.
  Ref<cControlBase> MakeParcelList(const Markup& title, const Value& parcels, double rows, double top);
  Ref<cControlBase> MakeParcel(const Value& parcel, double width);
  void Choose();
  void Take(const Value& parcel);
};
