/*
 * Ties the tabs of the gambling house to the server. The inline Command methods hand their params
 * unchanged to SendCommand, and the private Action methods each take one Value. The tote and wheel
 * tabs are held by weak references, so they can go away on their own, while the roulette is owned
 * outright. The stake settings at the end of the class are shared state: cToteTab, a friend,
 * writes them from its params and reads them back when it prices answers and lists stakes.
 */
#pragma once

#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Value.h"

class cControlBase;
class cTabPanel;
class cToteTab;
class cRoulette;
class cWheelTab;

// The gambling house: the tote, the hourly roulette, the rune wheel, and the hosts of the bet games and the
// mini-games. Its window opens with the server's `tabs`.
class cTote : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TOTE;

  // The tote tab sends its id as `t` in GetToteTab, and its current or history mode inside `adds`,
  // also under the key `t`.
  static constexpr int TOTE_TAB_ID_TOTE = 0, TOTE_TAB_ID_ROULETTE = 1, TOTE_TAB_ID_WHEEL = 2;
  static constexpr int TOTE_TAB_ID_GAMES = 3, TOTE_TAB_ID_APPS = 4, TOTE_TAB_ID_HISTORY = -1;
  static constexpr int TOTE_STATE_OPEN = 0, TOTE_STATE_CLOSE = 1, TOTE_STATE_CALCULATE = 2, TOTE_STATE_CANCEL = 3;
  static constexpr int ROULETTE_STATE_OPEN = 0, ROULETTE_STATE_ROLL = 1;
  static constexpr double WIDTH = 780, HEIGHT = 690, TOTE_TAB_WIDTH = 730, TOTE_TAB_HEIGHT = 560;
  static constexpr double APP_PIC_WIDTH = 100, APP_PIC_HEIGHT = 100, APP_BUTTON_WIDTH = 714;

  static constexpr auto COMMAND_GET_TAB = "GetToteTab", COMMAND_GET_TOTE = "GetTote", COMMAND_BET = "Bet";
  static constexpr auto COMMAND_GET_TOTE_HISTORY = "GetToteHistory", COMMAND_SET_RIGHT_ANSWER = "SetRightAnswer";
  static constexpr auto COMMAND_ROULETTE_BET = "RouletteBet", COMMAND_WHEEL_ROLL = "WheelRoll";
  static constexpr auto COMMAND_WHEEL_GET_PRIZE = "WheelGetPrize";

  cTote(cMain& main, QString moduleId);
  // Must be defined where cRoulette is complete, since the unique_ptr below deletes it.
  ~cTote() override;

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  void CommandGetToteTab(const Value& params = nullptr) { SendCommand(COMMAND_GET_TAB, params); }
  void CommandGetTote(const Value& params) { SendCommand(COMMAND_GET_TOTE, params); }
  void CommandBet(const Value& params) { SendCommand(COMMAND_BET, params); }
  void CommandGetToteHistory(const Value& params) { SendCommand(COMMAND_GET_TOTE_HISTORY, params); }
  void CommandSetRightAnswer(const Value& params) { SendCommand(COMMAND_SET_RIGHT_ANSWER, params); }
  void CommandRouletteBet(const Value& params) { SendCommand(COMMAND_ROULETTE_BET, params); }
  void CommandWheelRoll(const Value& params = nullptr) { SendCommand(COMMAND_WHEEL_ROLL, params); }
  void CommandWheelGetPrize(const Value& params) { SendCommand(COMMAND_WHEEL_GET_PRIZE, params); }

  // Each entry {t, p} rebuilds that tab; the shown tab stays. Nothing happens while the window is closed.
  void UpdateTabs(const Value& tabs);
  // A new tab body, 730 × 560; without params the tab's empty state.
  Ref<cControlBase> MakeTab(int tabId, const Value& params = {});
  bool IsTote() const;
  void Destroy();

 private:
  void MakeMainContainer();
  Ref<cControlBase> MakeAppsList(const Value& params);
  Ref<cControlBase> MakeApp(const Value& app);

  void ActionTotesTabs(const Value& params);
  void ActionToteInfo(const Value& params);
  void ActionToteBeted(const Value& params);
  void ActionToteHistory(const Value& params);
  void ActionWheelRoll(const Value& params);

  WeakRef<cControlBase> maincontainer_;
  WeakRef<cTabPanel> tabs_;
  WeakRef<cToteTab> tote_;
  WeakRef<cWheelTab> wheel_;
  std::unique_ptr<cRoulette> roulette_;

  // Stands at 10 until a list of current events brings its `d`; a history list leaves it as it
  // was.
  double discount_ = 10;
  double max_bets_ = 0;
  // The order matters: a bet names its stake by the index in this list, not by the amount.
  Value bets_gold_ = Value::List();
  // 1 for the current events, 2 for the history.
  int toteMode_ = 1;

  friend class cToteTab;
};
