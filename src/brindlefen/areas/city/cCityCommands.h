/*
 * Turns each request of the city's windows into one named command with a small set of keyed
 * parameters, and sends it at once. The building, news, lot and credit commands go out through
 * this module's own SendCommand. The storage, altar and army commands look up the hero module
 * through main_ at the time of the call and send through that one instead. Nothing is kept or
 * returned here.
 */
#pragma once

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pWire/cModuleBase.h"

// What the city module can ask of the server, also for the windows of the market, the tavern and the grail.
class cCityCommands : public cModuleBase {
 public:
  // These strings are what is sent, so they have to stay as the server knows them, even where the
  // constant reads differently: COMMAND_DISMISS_UNITS sends ClearArmy.
  static constexpr auto COMMAND_ENTER_BUILDING = "EnterBuilding";
  static constexpr auto COMMAND_BUILD = "Build";
  static constexpr auto COMMAND_FOR_HIRE = "ForHire";
  static constexpr auto COMMAND_LEARN_SPELL = "LearnSpell";
  static constexpr auto COMMAND_GET_NEWS = "GetNews";
  // The lot's id is sent as text and the credit's cid as a number, whatever kind of value the
  // caller passes.
  static constexpr auto COMMAND_LOT_HISTORY = "LotHistory";
  static constexpr auto COMMAND_CREDIT_INFO = "CreditInfo";

  using cModuleBase::cModuleBase;

  // The buildings.
  void CommandEnterBuilding(const Value& id) { SendCommand(COMMAND_ENTER_BUILDING, {{"id", id}}); }
  // Takes a building type under tid, whereas CommandEnterBuilding takes the id of a building that
  // already stands.
  void CommandBuild(const Value& type) { SendCommand(COMMAND_BUILD, {{"tid", type}}); }
  void CommandForHire(const Value& level) { SendCommand(COMMAND_FOR_HIRE, {{"l", level}}); }
  void CommandLearnSpell(const Value& id) { SendCommand(COMMAND_LEARN_SPELL, {{"id", id}}); }
  void CommandGetNews() { SendCommand(COMMAND_GET_NEWS, {{"l", 0}}); }

  // The marketplace, its statistics, deliveries and rent.
  void CommandLotHistory(const Value& id) { SendCommand(COMMAND_LOT_HISTORY, {{"id", id.Text()}}); }

  // Credits.
  void CommandCreditInfo(const Value& cid) { SendCommand(COMMAND_CREDIT_INFO, {{"cid", cid.Number()}}); }

  // The tavern.

  // The halls of the grail.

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
  // The count comes first here but last in CommandAltarPassUnits; both arguments are Values, so
  // the compiler won't notice a swap.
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
  // The ingredients travel under l, the key that CommandForHire uses for a level.
  void CommandAltarTakeSphere(const Value& itemType, const Value& ingredients) {
    main_.Module<cHero>().SendCommand(COMMAND_ALTAR_TAKE_SPHERE, {{"tid", itemType}, {"l", ingredients}});
  }
  void CommandBuyStore(const Value& storageId) {
    main_.Module<cHero>().SendCommand(COMMAND_BUY_STORE, {{"sid", storageId}});
  }
  // Names no unit type: the command goes out without parameters.
  void CommandDismissUnits() { main_.Module<cHero>().SendCommand(COMMAND_DISMISS_UNITS); }
  void CommandFromStore(const Value& storageId, const Value& id, const Value& count) {
    main_.Module<cHero>().SendCommand(COMMAND_FROM_STORE, {{"sid", storageId}, {"id", id}, {"c", count}});
  }
  void CommandGetAltarTab(const Value& tab) { main_.Module<cHero>().SendCommand(COMMAND_GET_ALTAR_TAB, {{"t", tab}}); }
  // Takes the difference, not the new count: raising a stack from 20 to 25 sends 5, lowering it to
  // 12 sends -8.
  void CommandSetUnitCount(const Value& unitType, const Value& change) {
    main_.Module<cHero>().SendCommand(COMMAND_SET_UNITS_COUNT, {{"tid", unitType}, {"c", change}});
  }
  void CommandToMap() { main_.Module<cHero>().SendCommand(COMMAND_TO_MAP); }
  void CommandToStore(const Value& storageId, const Value& id, const Value& count) {
    main_.Module<cHero>().SendCommand(COMMAND_TO_STORE, {{"sid", storageId}, {"id", id}, {"c", count}});
  }
};
