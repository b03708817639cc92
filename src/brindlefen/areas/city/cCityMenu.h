#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cNews;

// The strip below the city view: four large buttons and the news.
class cCityMenu : public cControlBase {
 public:
  using WorksFor = class cCity;

  explicit cCityMenu(cMain& main);
  ~cCityMenu() override;

  cNews& GetNews() const { return *news_; }

 private:
  struct InfoButton {
    const char* icon;
    const char* title;
    const char* text;
    void (cCityMenu::*action)();
  };

  Ref<cControlBase> MakeInfoButton(const InfoButton& info);

  void LeaveForMap();
  void OpenArena();
  void OpenHeroWindow();
  void OpenCapitalShop();

  Ref<cNews> news_;
};
