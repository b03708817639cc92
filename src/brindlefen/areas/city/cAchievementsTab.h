#pragma once

#include "brindlefen/areas/city/cAltarTab.h"

class cButton;

// Donates parts of the hero's unfinished achievements, and buys those that others have donated.
class cAchievementsTab : public cAltarTab {
 public:
  cAchievementsTab(cMain& main, const Value& params);

 private:
  struct Half {
    double x;
    bool isDonation;
    const char* title;
    const char* buttonText;
    const char* question;
    const char* totalCaption;
  };

  void AddHalf(const Half& half, const Value& list);
  Ref<cCommonItem> MakeCell(const Half& half, const Value& entry) const;
  void AskHowMany(const Half& half, const Value& record, const WeakRef<cButton>& opener);
};
