#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cCheckbox;
class cFortress;
class cNumericStepper;

// The fief's settings for tomorrow: what it offers, how many and at what ichor rate, its treasury, and whether it
// works. The switch is kept clear while the treasury for tomorrow does not exceed what the goods cost.
class cFeodSetsWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cFeodSetsWindow(cMain& main, const Value& params);
  ~cFeodSetsWindow() override;

  // The clan's, the fortress's and tomorrow's fief treasury; the switch waits for the next change to be judged.
  void UpdateCashes(const Value& params);

 private:
  // The steppers stand only while the offer's row is in sight; the values chosen stay with the offer.
  struct Offer {
    Value record;  // ftid, fttid, tid, price, cnow, pnow and the bounds
    double count = 0;
    double rate = 0;
    WeakRef<cNumericStepper> numericC;
    WeakRef<cNumericStepper> numericP;

    double Count() const;
    double Rate() const;
  };
  enum Treasury { FROM_FORTRESS = 0, FROM_CLAN = 1 };

  void AddTreasuryRow(cControlBase& contents, const Value& params, double y);
  Ref<cControlBase> MakeOffers();
  std::vector<Ref<DisplayObject>> MakeOfferRow(std::size_t index);
  void ComputeNeededTreasury();
  void ClickWork();
  void Save();
  void Transfer(Treasury from);
  void Close();

  double Amount(const Ref<cTextF>& field) const;

  Value fid_;
  Ref<cTextF> feod_need_cash_;
  Ref<cTextF> feod_next_cash_;
  Ref<cTextF> feod_fortress_cash_;
  Ref<cTextF> feod_clan_cash_;
  Ref<cCheckbox> feod_is_work_;
  std::vector<Offer> feod_items_;
};
