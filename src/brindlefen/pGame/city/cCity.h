#pragma once

#include "brindlefen/cModuleBase.h"

// The home city and its buildings.
class cCity : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_CITY;

  using cModuleBase::cModuleBase;

  void DestroyCity();
  // Empty while there is no city.
  Ref<Container> GetCitySprite() const;
  void LoadCityData(const Value& buildingList);
  void ShowCity(bool value = true);
  // Hands a new army to the hire window and the fort, where they are open.
  void UpdateDataLabels(const Value& params);
  void CommandLotHistory(const Value& id) { SendCommand("LotHistory", {{"id", id}}); }
  void CommandCreditInfo(const Value& id) { SendCommand("CreditInfo", {{"cid", id}}); }
};
