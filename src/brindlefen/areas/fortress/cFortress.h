/*
 * Declares the one module through which the fortress windows talk to the server. A window calls a
 * Command method, which packs the arguments and sends them under a fixed command string; what
 * comes back arrives by action name at an Action method, which opens or updates a window. The
 * windows are held by weak references alone, while the tribute record is held by value and is
 * shared by whatever asks for it. EnumerateActions ties the incoming half together, so a new
 * Action method does nothing until it is listed there.
 */
#pragma once

#include "brindlefen/pWire/cModuleBase.h"

// The names are enough for the references and results declared below; the .cpp files include the
// definitions they work with.
class cButton;
class cControlBase;
class cFortressWindow;
class cFeodSetsWindow;
class cWindow;

// Fortresses that clans hold on the world map: their window with the sieges and the history, and the windows of the
// fief, the ichor exchange, the arena, the treasury, the crowns, the object fees and the defenders.
class cFortress : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_FORTRESS;

  // These numbers are compared directly with payload fields, as `hfstatus` is in cFortressWindow,
  // so they must keep the values the server uses.
  static constexpr int FORTRESS_HERO_STATUS_COMMON = 0, FORTRESS_HERO_STATUS_OWNER = 1, FORTRESS_HERO_STATUS_RULER = 2;
  static constexpr int FORTRESS_STATE_COMMON = 0, FORTRESS_STATE_WAIT_FOR_SIEGE = 1, FORTRESS_STATE_UNDER_SIEGE = 2;
  static constexpr int SIEGE_CLAN_TYPE_OWNER = 0, SIEGE_CLAN_TYPE_DEFENDER = 1, SIEGE_CLAN_TYPE_ATTACKER = 2;
  static constexpr int SIEGE_CLAN_STATUS_REGISTERED = 0, SIEGE_CLAN_STATUS_ACCEPTED = 1, SIEGE_CLAN_STATUS_REJECTED = 2,
                       SIEGE_CLAN_STATUS_CANCELED = 3, SIEGE_CLAN_STATUS_ENDED = 4;
  // The values are plain numbers and not flags: 3 is a status of its own, not 1 and 2 together.
  static constexpr int SIEGE_HERO_STATUS_COMMON = 0, SIEGE_HERO_STATUS_ATTACKER = 1, SIEGE_HERO_STATUS_DEFENDER = 2,
                       SIEGE_HERO_STATUS_DEFENDER_IN_DEFEND = 3;
  static constexpr int SIEGE_RESULT_UNKNOWN = 0, SIEGE_RESULT_OLD_OWNER = 1, SIEGE_RESULT_NEW_OWNER = 2,
                       SIEGE_RESULT_CANCELED = 3;
  // cTabPanel is given no ids when tabs are added, so these must match the order of the AddTab
  // calls in cFortressWindow, counted from 0.
  static constexpr int TAB_ID_SIEGE = 0, TAB_ID_HISTORY = 1, TAB_ID_OPTIONS = 2;
  // The size of the contents alone; cFortressWindow adds 30 each way, which makes its outer box
  // 730 by 630. Its two columns and the gap between them add up to exactly this width.
  static constexpr double FORTRESS_CONTENT_WIDTH = 700, FORTRESS_CONTENT_HEIGHT = 600;
  static constexpr double FEOD_SETS_CONTENT_WIDTH = 700, FEOD_SETS_CONTENT_HEIGHT = 600;
  static constexpr double STAMP_CONTENT_WIDTH = 600, STAMP_CONTENT_HEIGHT = 220;
  static constexpr double ICHOR_CONTENT_WIDTH = 700, ICHOR_CONTENT_HEIGHT = 600;
  static constexpr double FEOD_ICHOR_CONTENT_WIDTH = 500, FEOD_ICHOR_CONTENT_HEIGHT = 400;
  // The area a tab's contents may fill, smaller than the 445 by 560 tab panel around it. The clan
  // tab clips itself to this size.
  static constexpr double tabWidth = 430, tabHeight = 540;

  // The older commands name the fortress `id`, the fief and arena commands `fid`.
  static constexpr auto COMMAND_ADD_FORTRESS_POINT = "AddFPoint";
  // The strings from here on go out as they stand. Renaming a constant is harmless, but changing
  // its text changes what the server receives.
  static constexpr auto COMMAND_FEOD_BUY_STAMP = "FeodBuyStamp";
  static constexpr auto COMMAND_GET_INFO = "GetInfo";
  static constexpr auto COMMAND_SIEGE = "ToSiege";
  static constexpr auto COMMAND_START_ATTACK = "StartAttack";
  static constexpr auto COMMAND_START_DEFEND = "StartDefend";
  static constexpr auto COMMAND_CANCEL_DEFEND = "CancelDefend";
  static constexpr auto COMMAND_GET_CLAN_BATTLES = "ClanBattles";
  static constexpr auto COMMAND_FORTRESS_HISTORY = "FHistory";
  static constexpr auto COMMAND_STEP_HISTORY = "SHistory";
  static constexpr auto COMMAND_DEFENDERS = "Defenders";
  static constexpr auto COMMAND_ACCEPT = "Accept";
  static constexpr auto COMMAND_REJECT = "Reject";
  static constexpr auto COMMAND_GET_OBJECT_TAX = "GetObjectsTax";
  static constexpr auto COMMAND_SET_OBJECT_TAX = "SetObjectsTax";
  static constexpr auto COMMAND_GET_TREASURE = "GetTreasure";
  static constexpr auto COMMAND_GET_GOLD = "GetGold";
  static constexpr auto COMMAND_GET_GOLD_BAG = "GetGoldBag";
  static constexpr auto COMMAND_CROWNS = "Crowns";
  static constexpr auto COMMAND_GET_CROWNS = "GetCrowns";
  static constexpr auto COMMAND_FORTRESS_ARENA_INFO = "FAInfo";
  static constexpr auto COMMAND_FORTRESS_ARENA_BATTLE = "FABattle";
  static constexpr auto COMMAND_FEOD_ICHOR_LIST = "FeodIchorList";
  static constexpr auto COMMAND_FEOD_SELL_ICHOR = "FeodSellIchor";
  static constexpr auto COMMAND_FEOD_ICHOR_EXCHANGE_LIST = "FeodIchorExchangeList";
  static constexpr auto COMMAND_FEOD_ICHOR_EXCHANGE = "FeodIchorExchange";
  static constexpr auto COMMAND_FEOD_SET_STAMP = "FeodSetStamp";
  static constexpr auto COMMAND_FEOD_SET_STAMP_Q = "FeodSetStampQ";
  static constexpr auto COMMAND_FEOD_SETS = "FeodSets";
  static constexpr auto COMMAND_FEOD_SETS_SAVE = "FeodSetsSave";
  static constexpr auto COMMAND_FEOD_ADD_CASH = "FeodAddCash";

  // Also registers the siege link handler, so such links work from the moment the module exists,
  // without a fortress window.
  cFortress(cMain& main, QString moduleId);
  // Defined in the .cpp, where the window types that are only declared here are complete.
  ~cFortress() override;

  // Fills the table from action name to method. The names are spelled as the server sends them and
  // need not resemble the methods: `fainfo` leads to ActionFortressArenaInfo.
  void EnumerateActions() override;

  // Opens the fortress window from the world map's payload, in place of an open one.
  void ShowFortress(const Value& fortressData);
  // Closes the fortress window, and nothing else.
  void Destroy();

  // The tribute record of the last fortress payload that had one: `tax` in percent, `info` with `free` and `total`.
  const Value& GetBanderlogsTax() const { return banderlogsTax_; }
  // A line break and the estimated tribute of a take of that amount, or nothing without a tribute.
  Markup TributeLine(double amount) const;
  // The Compass purchase of a fortress record `f`; it stays open until bought or cancelled.
  void MakeBuyTeleportDialog(const Value& fortress);
  // A small button that shows the battle, with its number as tooltip.
  Ref<cButton> CreateViewButton(const Value& battleId);

  // The Action methods share one signature so that AddAction can take any of them; one that has no
  // use for the payload leaves the parameter unnamed.
  void ActionAddFortressPoint(const Value& params);
  void ActionSiegeInfo(const Value& params);
  // Does nothing without an open fortress window, because the history has no window of its own to
  // fall back on.
  void ActionFortressHistroy(const Value& params);
  // Goes by `ff` in the payload: 1 offers the results to the open fortress window, anything else
  // opens a separate one.
  void ActionStepHistroy(const Value& params);
  void ActionDefenders(const Value& params);
  void ActionObjectsTax(const Value& params);
  void ActionTreasure(const Value& params);
  void ActionClanBattles(const Value& params);
  void ActionFortressArenaInfo(const Value& params);
  void ActionCrowns(const Value& params);
  void ActionFeodIchorList(const Value& params);
  void ActionFeodSetStamp(const Value& params);
  void ActionFeodSets(const Value& params);
  // Updates the open fief settings in place, where ActionFeodSets would build them anew and lose
  // what the player has entered.
  void ActionFeodUpdateCashes(const Value& params);
  void ActionFeodIchorExchange(const Value& params);

  void CommandAddFortressPoint(const Value& fid, double c) {
    SendCommand(COMMAND_ADD_FORTRESS_POINT, {{"id", fid}, {"c", c}});
  }
  // Methods that take `data` forward it untouched, so the caller must name the keys itself, here
  // {"fid": ...}. Those that take `fid` wrap the bare value as `id`. Passing a record to the
  // second kind would nest it under `id`.
  void CommandFeodBuyStamp(const Value& data) { SendCommand(COMMAND_FEOD_BUY_STAMP, data); }
  void CommandGetInfo(const Value& fid) { SendCommand(COMMAND_GET_INFO, {{"id", fid}}); }
  void CommandToSiege(const Value& fid, int t) { SendCommand(COMMAND_SIEGE, {{"id", fid}, {"t", t}}); }
  void CommandStartAttack(const Value& fid) { SendCommand(COMMAND_START_ATTACK, {{"id", fid}}); }
  void CommandStartDefend(const Value& fid) { SendCommand(COMMAND_START_DEFEND, {{"id", fid}}); }
  void CommandCancelDefend(const Value& fid) { SendCommand(COMMAND_CANCEL_DEFEND, {{"id", fid}}); }
  void CommandClanBattles(const Value& data) { SendCommand(COMMAND_GET_CLAN_BATTLES, data); }
  void CommandFortressHistory(const Value& fid) { SendCommand(COMMAND_FORTRESS_HISTORY, {{"id", fid}}); }
  // `fromFortress` is 1 when the history tab asks, which then shows the results itself; other screens give 0.
  void CommandStepHistory(const Value& sid, int fromFortress) {
    SendCommand(COMMAND_STEP_HISTORY, {{"id", sid}, {"ff", fromFortress}});
  }
  // The clan tab stores a pointer to this and to other commands of the form void(const Value&); a
  // change of signature breaks its table.
  void CommandGetDefenders(const Value& fid) { SendCommand(COMMAND_DEFENDERS, {{"id", fid}}); }
  void CommandAccept(const Value& fid, const Value& cid) { SendCommand(COMMAND_ACCEPT, {{"id", fid}, {"cid", cid}}); }
  void CommandReject(const Value& fid, const Value& cid) { SendCommand(COMMAND_REJECT, {{"id", fid}, {"cid", cid}}); }
  void CommandGetObjectsTax(const Value& fid) { SendCommand(COMMAND_GET_OBJECT_TAX, {{"id", fid}}); }
  void CommandSetObjectsTax(const Value& data) { SendCommand(COMMAND_SET_OBJECT_TAX, data); }
  void CommandGetTreasure(const Value& fid) { SendCommand(COMMAND_GET_TREASURE, {{"id", fid}}); }
  void CommandGetGold(const Value& data) { SendCommand(COMMAND_GET_GOLD, data); }
  void CommandGetGoldBag(const Value& data) { SendCommand(COMMAND_GET_GOLD_BAG, data); }
  // Wraps a bare id, unlike the method below, which forwards a record that the caller has built.
  void CommandCrowns(const Value& fid) { SendCommand(COMMAND_CROWNS, {{"id", fid}}); }
  void CommandGetGrowns(const Value& data) { SendCommand(COMMAND_GET_CROWNS, data); }
  void CommandFortressArenaInfo(const Value& data) { SendCommand(COMMAND_FORTRESS_ARENA_INFO, data); }
  void CommandFortressArenaBattle(const Value& data) { SendCommand(COMMAND_FORTRESS_ARENA_BATTLE, data); }
  // Sent by the exchange button of the info panel. The clan tab's button with the same caption
  // sends FeodIchorExchangeList instead.
  void CommandFeodIchorList(const Value& data) { SendCommand(COMMAND_FEOD_ICHOR_LIST, data); }
  void CommandFeodSellIchor(const Value& data) { SendCommand(COMMAND_FEOD_SELL_ICHOR, data); }
  void CommandFeodIchorExchangeList(const Value& data) { SendCommand(COMMAND_FEOD_ICHOR_EXCHANGE_LIST, data); }
  void CommandFeodIchorExchange(const Value& data) { SendCommand(COMMAND_FEOD_ICHOR_EXCHANGE, data); }
  void CommandFeodSetStamp(const Value& data) { SendCommand(COMMAND_FEOD_SET_STAMP, data); }
  void CommandFeodSetStampQ(const Value& data) { SendCommand(COMMAND_FEOD_SET_STAMP_Q, data); }
  void CommandFeodSets(const Value& data) { SendCommand(COMMAND_FEOD_SETS, data); }
  void CommandFeodSetsSave(const Value& data) { SendCommand(COMMAND_FEOD_SETS_SAVE, data); }
  void CommandFeodAddCash(const Value& data) { SendCommand(COMMAND_FEOD_ADD_CASH, data); }

 private:
  // Destroys the window that the reference holds, then keeps the new one there.
  void Replace(WeakRef<cControlBase>& slot, const Ref<cControlBase>& window);

  // Held weakly: the module does not keep its windows alive, so a reference may be empty at any
  // time and has to be tested before use.
  WeakRef<cFortressWindow> fortress_;
  WeakRef<cControlBase> buyTeleportSprite_;
  // Replaced only by a fortress payload that has a `banderlog_tax`; otherwise the last record, or
  // the zeros from the constructor, stays in force.
  Value banderlogsTax_;
  // Typed more closely than the slots below because UpdateCashes is called through it.
  WeakRef<cFeodSetsWindow> feodSetsWindow_;
  // This slot and those below are plain cControlBase references, which lets one Replace serve
  // windows of different classes.
  WeakRef<cControlBase> stampWindow_;
  WeakRef<cControlBase> ichorWindow_;
  WeakRef<cControlBase> feodIchorWindow_;
  WeakRef<cControlBase> crownsWindow_;
  WeakRef<cControlBase> moneyWindow_;
  WeakRef<cControlBase> objectsTaxWindow_;
  WeakRef<cControlBase> defendersWindow_;
};
