#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cNumericStepper;
class cTextF;

// Asks how many parts of an achievement to donate or to buy, and shows what they come to.
class cAchievementPartsPanel : public cControlBase {
 public:
  using WorksFor = class cAltar;

  struct Options {
    Markup question;
    Markup totalCaption;
    double mostParts = 1;
    double partPrice = 0;
    Callback<double> OnOk;
    Callback<> OnClosed;  // by either button or by Esc
  };

  // The highlighted name and amount of the currency in which parts are traded.
  static Markup PriceText(double amount);

  cAchievementPartsPanel(cMain& main, const Options& options);
  ~cAchievementPartsPanel() override;

 private:
  void ShowTotal();
  void Close();

  const Options options_;
  Ref<cNumericStepper> stepper_;
  Ref<cTextF> total_;
};
