#pragma once

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/city/cCityCommands.h"
#include "brindlefen/pUtils/Connected.h"
#include "platform/base/Xml.h"

class cAltar;
class cBuildingFort;
class cCityMenu;
class cCityView;
class cHireUnitWindow;
class cMageGuild;
class cSound;
class cStorage;

// The home city: its screen, and the windows that the server opens when the hero enters a building.
class cCity : public cCityCommands, public cUser::CityScreen {
 public:
  static constexpr auto ID = cMain::MODULE_ID_CITY;

  static constexpr int ERROR_LOT_IS_NOT_FOUND = 685;
  static constexpr int DELIVERY_TYPE_MINE = 0, DELIVERY_TYPE_PLANT = 1;
  static constexpr int MARKET_TAB_ID_MARKETPLACE = 0, MARKET_TAB_ID_MINES = 1, MARKET_TAB_ID_RENT = 2;
  static constexpr int MARKET_TAB_ID_CREDIT = 3;
  static constexpr int CREDITS_TAB_ID_CURRENT = 0, CREDITS_TAB_ID_MY = 1, CREDITS_TAB_ID_HISTORY = 2;
  static constexpr int CREDIR_STATE_ID_CREATE = 0, CREDIR_STATE_ID_OPEN = 1, CREDIR_STATE_ID_GOOD_END = 2;
  static constexpr int CREDIR_STATE_ID_REPAY = 3, CREDIR_STATE_ID_BAD_END = 4;
  static constexpr int MARKETPLACE_LOT_STATE_EXPOSED = 0, MARKETPLACE_LOT_STATE_BUOGHT = 1;
  static constexpr int MARKETPLACE_LOT_STATE_EXPIRED = 2;

  // What the city's windows show of the areas above, which implement it.
  class ArenaPanels {
   public:
    virtual ~ArenaPanels() = default;
    // The arena's panel, for a window of the city; empty when there is none.
    virtual Ref<cControlBase> MakeArenaPanel() = 0;
  };
  class MarketLots {
   public:
    virtual ~MarketLots() = default;
    // The market's lot that was asked for is gone.
    virtual void LotNotFound() = 0;
  };
  // The start-up hands them in once the modules are made.
  struct Parts {
    ArenaPanels& arena;
    MarketLots& market;
  };

  cCity(cMain& main, QString moduleId);
  void Connect(const Parts& parts) { parts_.Connect(parts); }
  const Parts& GetParts() const { return *parts_; }

  // The screen that entering the game shows.
  void EnterCity(const Value& buildings) override;
  void HideCity() override;

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  // Builds the screen anew, with the built buildings of a list of {id, tid}.
  void LoadCityData(const Value& buildingList);
  void ShowCity(bool value = true);
  void DestroyCity();

  // Each is empty while there is none.
  Ref<Container> GetCitySprite() const;
  Ref<cBuildingFort> GetFort() const { return fort_.Lock(); }
  Ref<cHireUnitWindow> GetHireUnitWindow() const { return hireUnitWindow_.Lock(); }

  // The NAME of the building whose sound the next hire window plays.
  void SetCurrentBuildingType(const QString& type) { currentBuildingType_ = type; }
  // Hands a new army to the hire window and the fort, where they are open.
  void UpdateDataLabels(const Value& params);

 private:
  // The altar's window, made when first needed, and what was bought there; the hero module is sent them.
  void ActionAltar(const Value& params);
  void ActionAltarAchievementsBuy(const Value& params);
  void ActionEnterBuilding(const Value& params);
  void ActionEnterHall(const Value& params);
  void ActionBuild(const Value& params);
  void ActionEnterFort(const Value& params);
  void ActionHireUnitWindow(const Value& params);
  void ActionMageGuild(const Value& params);
  void ActionUpdateNews(const Value& params);
  void ActionItemStat(const Value& params);

  void RemoveScreen();
  void OpenHireWindow(const Value& params, const Ref<cSound>& buildingSound);
  void PostBuildingToWall(const Value& buildingType);

  Connected<Parts> parts_;
  XmlNode xmlCity_;
  QString currentBuildingType_;
  bool isShowSnow_ = true;
  int teardowns_ = 0;  // a hire window that was waiting for its sound before the last one stays away

  WeakRef<cCityView> citySprite_;
  WeakRef<cCityMenu> cityMenuSprite_;
  WeakRef<cBuildingFort> fort_;
  WeakRef<cHireUnitWindow> hireUnitWindow_;
  WeakRef<cMageGuild> mageGuild_;
  Ref<cStorage> storage_;
  WeakRef<cAltar> altar_;
};
