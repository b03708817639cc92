#pragma once

#include "brindlefen/pWire/cModuleBase.h"

class cControlBase;
class cTabPanel;
class cWindow;

// Clan mines on the world map: their goods, their owner and guard, the siege cycle, the attack, and for the hero who
// manages one, its cash, guard strength and production.
class cMine : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MINE;

  static constexpr int MINE_SIEGE_STATE_CAN = 0, MINE_SIEGE_STATE_CAN_NOT = 1;
  static constexpr int MINE_BUY_STATE_CAN = 0, MINE_BUY_STATE_CAN_NOT = 1;
  static constexpr int MINE_HERO_STATUS_COMMON = 0, MINE_HERO_STATUS_OWNER = 1, MINE_HERO_STATUS_RULER = 2;
  static constexpr int MINE_TAB_ID_INFO = 0, MINE_TAB_ID_MANAGE = 1;

  static constexpr auto COMMAND_BUY = "Buy";
  static constexpr auto COMMAND_GET_CASH = "GetCash";
  static constexpr auto COMMAND_GET_TAB = "GetTab";
  static constexpr auto COMMAND_SET_ARMY = "SetArmy";
  static constexpr auto COMMAND_UP_PRODUCT_POWER = "UpPPower";
  static constexpr auto COMMAND_ATTACK = "Attack";

  cMine(cMain& main, QString moduleId);
  ~cMine() override;

  void EnumerateActions() override;

  // Opens the mine window from the world map's payload, in place of an open one.
  void ShowMine(const Value& mineData);
  // Closes the window, which ends its siege countdown.
  void Destroy();

  // The states of the window's opening; they hold for its whole life.
  int GetSiegeState() const { return sstate_; }
  int GetBuyState() const { return bstate_; }
  int GetHeroState() const { return hstate_; }

  void ActionUpdateTabs(const Value& params);
  void ActionBuyed(const Value& params);
  void ActionCashGetted(const Value& params);

  void CommandGetTab(int tab) { SendCommand(COMMAND_GET_TAB, {{"mid", mineId_}, {"t", tab}}); }
  void CommandBuyItem(const Value& mid, const Value& tid, double c) {
    SendCommand(COMMAND_BUY, {{"mid", mid}, {"tid", tid}, {"c", c}});
  }
  void CommandAttack() { SendCommand(COMMAND_ATTACK, {{"mid", mineId_}}); }
  void CommandGetCash(double c) { SendCommand(COMMAND_GET_CASH, {{"mid", mineId_}, {"c", c}}); }
  void CommandSetArmy(double c) { SendCommand(COMMAND_SET_ARMY, {{"mid", mineId_}, {"c", c}}); }
  void CommandUpProductPower() { SendCommand(COMMAND_UP_PRODUCT_POWER, {{"mid", mineId_}}); }

 private:
  void FillTab(const Value& tab);

  WeakRef<cWindow> window_;
  WeakRef<cTabPanel> tabPanel_;
  Value mineId_ = -1;
  int sstate_ = MINE_SIEGE_STATE_CAN_NOT;
  int bstate_ = MINE_BUY_STATE_CAN_NOT;
  int hstate_ = MINE_HERO_STATUS_COMMON;
};
