#pragma once

#include <optional>
#include <vector>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTextF;

// The perks sheet: for each perk on offer its price, and a stepper for the level that the player wants.
class cHeroPerks : public cControlBase {
 public:
  struct Info {
    Value perksPoints;  // `ppc` left of `pp`
    Value heroPerks;
    Value perks;
  };

  using cControlBase::cControlBase;

  void StoreInfo(const Info& info) { info_ = info; }
  // Once, after the owner has set the clip rectangle.
  void Make();

 private:
  struct Perk {
    Value id;
    double price;
    double growth;
    double level;
  };

  void MakePerksGrid(double y);
  Ref<cControlBase> CreatePerkSprite(const Perk& perk, const Ref<cTextF>& priceLine) const;
  Ref<cControlBase> CreateNumeric(const Perk& perk, std::size_t row, const WeakRef<cTextF>& priceLine);
  Markup PriceText(const Perk& perk, double level) const;

  Info info_;
  // The level that the player has set on each row and not yet taken, kept while the row is out of sight.
  std::vector<std::optional<double>> wanted_;
};
