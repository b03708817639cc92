#pragma once

#include "brindlefen/areas/city/TroopPrice.h"
#include "brindlefen/pControls/cWindow.h"

class cButton;
class cSlider;
class cTextF;

// Sets the size of the hero's largest stack of a dwelling's unit. It borrows the hero's army strip.
class cHireUnitWindow : public cWindow {
 public:
  // The callback runs however the window ends.
  cHireUnitWindow(cMain& main, const XmlNode& layout, const Value& params, Callback<> onClose);
  ~cHireUnitWindow() override;

  // From the hero's stacks `u` and charisma `h`.
  void UpdateDataLabels(const Value& params);

 protected:
  void TearDown() override;

 private:
  struct Offer {
    Value unitType;
    Ref<cControlBase> picture;
    Ref<cTextF> count;
  };

  void AddOffers(cControlBase& contents, const XmlNode& layout, const Value& units);
  void AddControls(cControlBase& contents);
  void ShowCharisma(const Value& charisma);

  void HandleOfferClick(const Value& unitType, const Event& event);
  void ChooseUnit(const Value& unitType, city::HiredCount hired);
  void ResetSlider(city::HiredCount hired);
  double GetMaxCount() const;
  double GetChange() const;
  void ShowPrices();
  void SlideToMax();
  void Hire();

  Callback<> onClose_;
  double width_ = 0;  // of the contents
  std::vector<Offer> hireUnits_;

  Value currentUnit_;
  city::TroopPrice price_;
  city::HiredCount hired_;
  double cpcHero_ = 0;

  Ref<cTextF> title_;
  Ref<cSlider> slider_;
  Ref<cTextF> heroCharismaValue_;
  Ref<cTextF> unitCharismaValue_;
  Ref<cTextF> stackCharismaValue_;
  Ref<cButton> okButton_;
};
