#pragma once

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pWire/cModuleBase.h"

// What the city module can ask of the server, also for the windows of the market, the tavern and the grail.
class cCityCommands : public cModuleBase {
 public:
  static constexpr auto COMMAND_ENTER_BUILDING = "EnterBuilding";
  static constexpr auto COMMAND_BUILD = "Build";
  static constexpr auto COMMAND_FOR_HIRE = "ForHire";
  static constexpr auto COMMAND_LEARN_SPELL = "LearnSpell";
  static constexpr auto COMMAND_GET_NEWS = "GetNews";
  static constexpr auto COMMAND_GET_ITEMS = "GetItems";
  static constexpr auto COMMAND_GET_LOTS = "GetLots";
  static constexpr auto COMMAND_BUY_LOT = "BuyLot";
  static constexpr auto COMMAND_SELL_LOT = "SellLot";
  static constexpr auto COMMAND_LOT_HISTORY = "LotHistory";
  static constexpr auto COMMAND_MARKET_STAT = "MarketStat";
  static constexpr auto COMMAND_ITEM_LOTS = "ItemLots";
  static constexpr auto COMMAND_GET_DELIVERY = "GetDelivery";
  static constexpr auto COMMAND_BUY_FORMINE = "BuyFromMine";
  static constexpr auto COMMAND_BUY_FROM_PALNT = "BuyFromPlant";
  static constexpr auto COMMAND_GET_RENT_LIST = "RentList";
  static constexpr auto COMMAND_RENT = "Rent";
  static constexpr auto COMMAND_GET_CREDITS = "GetCredits";
  static constexpr auto COMMAND_GET_CREDITS_LIST = "GetCreditsList";
  static constexpr auto COMMAND_GET_CREDITS_MY = "GetCreditsMy";
  static constexpr auto COMMAND_GET_CREDITS_HISTORY = "GetCreditsHistory";
  static constexpr auto COMMAND_CREDIT_REQUEST = "CreditRequest";
  static constexpr auto COMMAND_CREDIT_REPAY = "CreditRepay";
  static constexpr auto COMMAND_CREDIT_INFO = "CreditInfo";
  static constexpr auto COMMAND_GET_TAVERN_TAB = "GetTavernTab";
  static constexpr auto COMMAND_GET_PARCEL_ITEMS = "GetParcelItems";
  static constexpr auto COMMAND_PARCEL_SEND = "ParcelSend";
  static constexpr auto COMMAND_PARCEL_GET = "ParcelGet";
  static constexpr auto COMMAND_GET_GRAIL_TAB = "GetGrailTab";
  static constexpr auto COMMAND_ALCHEMY_ADD = "AlchemyAdd";
  static constexpr auto COMMAND_ALCHEMY_CHANGE = "AlchemyChange";
  static constexpr auto COMMAND_NAMED_SET_NAME = "NamedSetName";
  static constexpr auto COMMAND_JEWELRY_CRAFT = "JewelryCraft";
  static constexpr auto COMMAND_JEWELRY_INLAY = "JewelryInlay";

  using cModuleBase::cModuleBase;

  // The buildings.
  void CommandEnterBuilding(const Value& id) { SendCommand(COMMAND_ENTER_BUILDING, {{"id", id}}); }
  void CommandBuild(const Value& type) { SendCommand(COMMAND_BUILD, {{"tid", type}}); }
  void CommandForHire(const Value& level) { SendCommand(COMMAND_FOR_HIRE, {{"l", level}}); }
  void CommandLearnSpell(const Value& id) { SendCommand(COMMAND_LEARN_SPELL, {{"id", id}}); }
  void CommandGetNews() { SendCommand(COMMAND_GET_NEWS, {{"l", 0}}); }

  // The marketplace, its statistics, deliveries and rent.
  void CommandGetItems() { SendCommand(COMMAND_GET_ITEMS); }
  void CommandGetLots(const Value& params) { SendCommand(COMMAND_GET_LOTS, params); }
  void CommandBuyLot(const Value& params) { SendCommand(COMMAND_BUY_LOT, params); }
  void CommandSellLot(const Value& params) { SendCommand(COMMAND_SELL_LOT, params); }
  void CommandLotHistory(const Value& id) { SendCommand(COMMAND_LOT_HISTORY, {{"id", id.Text()}}); }
  void CommandMarketStat() { SendCommand(COMMAND_MARKET_STAT); }
  void CommandItemLots(const Value& data) { SendCommand(COMMAND_ITEM_LOTS, data); }
  void CommandGetDelovery() { SendCommand(COMMAND_GET_DELIVERY); }
  void CommandBuyFromMine(const Value& data) { SendCommand(COMMAND_BUY_FORMINE, data); }
  void CommandBuyFromPlant(const Value& data) { SendCommand(COMMAND_BUY_FROM_PALNT, data); }
  void CommandGetRentList() { SendCommand(COMMAND_GET_RENT_LIST); }
  void CommandRent(const Value& data) { SendCommand(COMMAND_RENT, data); }

  // Credits.
  void CommandGetCredits() { SendCommand(COMMAND_GET_CREDITS); }
  void CommandGetCreditsList() { SendCommand(COMMAND_GET_CREDITS_LIST); }
  void CommandGetCreditsMy() { SendCommand(COMMAND_GET_CREDITS_MY); }
  void CommandGetCreditsHistory() { SendCommand(COMMAND_GET_CREDITS_HISTORY); }
  void CommandCreditRequest(const Value& data) { SendCommand(COMMAND_CREDIT_REQUEST, data); }
  void CommandCreditRepay(const Value& data) { SendCommand(COMMAND_CREDIT_REPAY, data); }
  void CommandCreditInfo(const Value& cid) { SendCommand(COMMAND_CREDIT_INFO, {{"cid", cid.Number()}}); }

  // The tavern.
  void CommandGetTavernTab(const Value& data) { SendCommand(COMMAND_GET_TAVERN_TAB, data); }
  void CommandGetParcelItems() { SendCommand(COMMAND_GET_PARCEL_ITEMS); }
  void CommandParcelSend(const Value& data) { SendCommand(COMMAND_PARCEL_SEND, data); }
  void CommandParcelGet(const Value& data) { SendCommand(COMMAND_PARCEL_GET, data); }

  // The halls of the grail.
  void CommandGetGrailTab(const Value& data) { SendCommand(COMMAND_GET_GRAIL_TAB, data); }
  void CommandAlchemyAdd(const Value& data) { SendCommand(COMMAND_ALCHEMY_ADD, data); }
  void CommandAlchemyChange(const Value& data) { SendCommand(COMMAND_ALCHEMY_CHANGE, data); }
  void CommandNamedSetName(const Value& data) { SendCommand(COMMAND_NAMED_SET_NAME, data); }
  void CommandJewelryCraft(const Value& data) { SendCommand(COMMAND_JEWELRY_CRAFT, data); }
  void CommandJewelryInlay(const Value& data) { SendCommand(COMMAND_JEWELRY_INLAY, data); }

  // The storage's, the altar's and the army's commands, which the server takes on the hero module.
  static constexpr auto COMMAND_ALTAR_BUY_ACHIEVEMENT = "AltarBuyAchievement";
  static constexpr auto COMMAND_ALTAR_PASS_ITEMS = "AltarPassItems";
  static constexpr auto COMMAND_ALTAR_PASS_UNITS = "AltarPassUnits";
  static constexpr auto COMMAND_ALTAR_SELL_ACHIEVEMENT = "AltarSellAchievement";
  static constexpr auto COMMAND_ALTAR_TAKE_SPHERE = "AltarTakeSphere";
  static constexpr auto COMMAND_BUY_STORE = "BuyStore";
  static constexpr auto COMMAND_DISMISS_UNITS = "ClearArmy";
  static constexpr auto COMMAND_FROM_STORE = "FromStore";
  static constexpr auto COMMAND_GET_ALTAR_TAB = "GetAltarTab";
  static constexpr auto COMMAND_SET_UNITS_COUNT = "SetUnitsCount";
  static constexpr auto COMMAND_TO_MAP = "ToMap";
  static constexpr auto COMMAND_TO_STORE = "ToStore";
  void CommandAltarBuyAchievement(const Value& count, const Value& id) {
    main_.Module<cHero>().SendCommand(COMMAND_ALTAR_BUY_ACHIEVEMENT, {{"c", count}, {"id", id}});
  }
  void CommandAltarPassItems(const Value& id) {
    main_.Module<cHero>().SendCommand(COMMAND_ALTAR_PASS_ITEMS, {{"id", id}});
  }
  void CommandAltarPassUnits(const Value& unitType, const Value& count) {
    main_.Module<cHero>().SendCommand(COMMAND_ALTAR_PASS_UNITS, {{"tid", unitType}, {"c", count}});
  }
  void CommandAltarSellAchievement(const Value& count, const Value& id) {
    main_.Module<cHero>().SendCommand(COMMAND_ALTAR_SELL_ACHIEVEMENT, {{"c", count}, {"id", id}});
  }
  void CommandAltarTakeSphere(const Value& itemType, const Value& ingredients) {
    main_.Module<cHero>().SendCommand(COMMAND_ALTAR_TAKE_SPHERE, {{"tid", itemType}, {"l", ingredients}});
  }
  void CommandBuyStore(const Value& storageId) {
    main_.Module<cHero>().SendCommand(COMMAND_BUY_STORE, {{"sid", storageId}});
  }
  void CommandDismissUnits() { main_.Module<cHero>().SendCommand(COMMAND_DISMISS_UNITS); }
  void CommandFromStore(const Value& storageId, const Value& id, const Value& count) {
    main_.Module<cHero>().SendCommand(COMMAND_FROM_STORE, {{"sid", storageId}, {"id", id}, {"c", count}});
  }
  void CommandGetAltarTab(const Value& tab) { main_.Module<cHero>().SendCommand(COMMAND_GET_ALTAR_TAB, {{"t", tab}}); }
  void CommandSetUnitCount(const Value& unitType, const Value& change) {
    main_.Module<cHero>().SendCommand(COMMAND_SET_UNITS_COUNT, {{"tid", unitType}, {"c", change}});
  }
  void CommandToMap() { main_.Module<cHero>().SendCommand(COMMAND_TO_MAP); }
  void CommandToStore(const Value& storageId, const Value& id, const Value& count) {
    main_.Module<cHero>().SendCommand(COMMAND_TO_STORE, {{"sid", storageId}, {"id", id}, {"c", count}});
  }
};
