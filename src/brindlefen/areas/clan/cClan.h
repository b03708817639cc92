/*
 * Sends the clan commands to the server, declares the handlers for its messages and holds the
 * state that the clan screens share. A screen calls a Command method, which packs its arguments
 * into params and sends them under a wire name; the outcome comes back later as a message to one
 * of the private Action handlers, so a Command method changes no clan state itself. Many commands
 * add clanId_, so the clan's data must have arrived before they are used. Connect must run before
 * anything that calls GetParts. Windows are held weakly and may vanish at any time, while the
 * banner is owned here.
 */
#pragma once

#include <array>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pUtils/Connected.h"
#include "brindlefen/pWire/cModuleBase.h"

// Forward declarations are enough for the reference members below; code that uses these classes
// has to include their headers itself.
class cClanBanner;
class cClanHeader;
class cClanInfoWindow;
class cClanMembers;
class cClanWindow;
class cControlBase;
class cLogs;
class cTabPanel;
class cWindow;
struct PickedFile;

// Clans: joining and leaving, the clan window and the clan info window of any clan, the clan's storage, treasury,
// property, diplomacy and wars, the banner and the buildings of the clan map. The server decides every outcome.
class cClan : public cModuleBase, public cHeroData::ClanInvitations {
 public:
  // Ties this class to its module id, a constant that belongs to cMain.
  static constexpr auto ID = cMain::MODULE_ID_CLAN;

  // Role ids are values exchanged with the server: CommandSetRole sends one as `rid`, and a role
  // reply brings one back for a member's row. The numbers are not a ranking, since 8 is a
  // sub-ruler and 1 the ruler, so do not compare them by size.
  static constexpr int CLAN_ROLE_ID_MEMBER = 0, CLAN_ROLE_ID_RULER = 1, CLAN_ROLE_ID_RECRUITER = 2;
  static constexpr int CLAN_ROLE_ID_TREASURER = 3, CLAN_ROLE_ID_STOREKEEPER = 4, CLAN_ROLE_ID_STOREKEEPER_2 = 5;
  static constexpr int CLAN_ROLE_ID_STOREKEEPER_3 = 6, CLAN_ROLE_ID_OLD_MEMBER = 7, CLAN_ROLE_ID_SUB_RULER = 8;

  // Three outcomes and not a yes or no: "can not" and "unavailable" are different states, so a
  // test for "not CAN" covers two cases.
  static constexpr int CLAN_LEVELUP_STATE_CAN = 0, CLAN_LEVELUP_STATE_CAN_NOT = 1, CLAN_LEVELUP_STATE_UNAVAILABLE = 2;

  // The client shows these limits and sends the chosen file unchecked.
  static constexpr auto CREST_POST_VAR_NAME = "crest", EMBLEM_POST_VAR_NAME = "emblem";
  // Width and height are limits of their own beside the size; a picture has to meet all three.
  static constexpr int CREST_SIZE_MAX = 5000, CREST_WIDTH_MAX = 16, CREST_HEIGHT_MAX = 16;
  static constexpr int EMBLEM_SIZE_MAX = 100000, EMBLEM_WIDTH_MAX = 150, EMBLEM_HEIGHT_MAX = 150;

  // Tab ids of the clan info window, which are numbered apart from the enum Tab of the own clan's
  // window: 1 is the wars page here but TAB_STORE there.
  static constexpr int TAB_ID_CLAN_INFO = 0, TAB_ID_CLAN_INFO_WARS = 1, TAB_ID_CLAN_INFO_LOG = 2;
  // Tab ids inside the trade chamber, a third numbering; they are valid only for the panel behind
  // tradeTabs_.
  static constexpr int TRADE_TAB_ID_CREDITS = 0, TRADE_TAB_ID_REQUESTS = 1;

  // Like the command names, these are plain character pointers. Compare them through a QString, as
  // CommandUploadPicture does with its field; == between two pointers would compare addresses and
  // not text.
  static constexpr auto ITEM_TYPE_STORAGE = "storage", ITEM_TYPE_BACKPACK = "backpack", ITEM_TYPE_CELL = "cell";

  // Only a building in state STAY counts as in order; a damaged one shows the repair screen in
  // place of its contents.
  static constexpr int CLAN_MAP_OBJECT_STATE_STAY = 0, CLAN_MAP_OBJECT_STATE_DAMAGED = 1;
  static constexpr int CLAN_MAP_TP_TYPE_MAP = 0, CLAN_MAP_TP_TYPE_HEROES = 1, CLAN_MAP_TP_TYPE_CLANS = 2;
  static constexpr int CLANCASH_INCOME_TYPE_ID_MAPBATTLE = 0, CLANCASH_INCOME_TYPE_ID_DELIVERY = 1;

  // Relations between clans, and their states; a state's range tells its relation.
  static constexpr int CLANS_RELATION_TYPE_WAR = 0, CLANS_RELATION_TYPE_PIECE = 1, CLANS_RELATION_TYPE_JOINT = 2;
  // The hundreds of a state give its relation type: 3 / 100 = 0 is war, 104 / 100 = 1 a piece, 203
  // / 100 = 2 a joint and 301 / 100 = 3 a map attack. A new state has to stay within its
  // relation's hundred.
  static constexpr int CLANS_RELATION_TYPE_MAP_ATTACK = 3;
  // In a war the states name the sides by who called and who accepted, so 3 means the caller won,
  // whichever of the two the own clan is.
  static constexpr int CLANWAR_WAR_STATE_CALL = 0, CLANWAR_WAR_STATE_ACCEPT = 1, CLANWAR_WAR_STATE_REJECT = 2;
  static constexpr int CLANWAR_WAR_STATE_CALLER_WIN = 3, CLANWAR_WAR_STATE_ACCEPTER_WIN = 4, CLANWAR_WAR_STATE_DRAW = 5;
  static constexpr int CLANWAR_WAR_STATE_CALLER_SURREND = 6, CLANWAR_WAR_STATE_ACCEPTER_SURREND = 7;
  // Piece and joint states run in parallel, 100 apart: called, accepted, rejected, finished,
  // canceled.
  static constexpr int CLANWAR_PIECE_STATE_CALL = 100, CLANWAR_PIECE_STATE_ACCEPT = 101,
                       CLANWAR_PIECE_STATE_REJECT = 102;
  static constexpr int CLANWAR_PIECE_STATE_FINISHED = 103, CLANWAR_PIECE_STATE_CANCELED = 104;
  static constexpr int CLANWAR_JOINT_STATE_CALL = 200, CLANWAR_JOINT_STATE_ACCEPT = 201,
                       CLANWAR_JOINT_STATE_REJECT = 202;
  static constexpr int CLANWAR_JOINT_STATE_FINISHED = 203, CLANWAR_JOINT_STATE_CANCELED = 204;
  // A map attack has no accepted or rejected state; it is called and then finished.
  static constexpr int CLANWAR_MAP_ATTACK_STATE_CALLED = 300, CLANWAR_MAP_ATTACK_STATE_FINISHED = 301;
  // Each side's standing in a relation.
  static constexpr int CLANWAR_CLAN_STATE_IN_WAR = 0, CLANWAR_CLAN_STATE_DONT_ANSWER = 1;
  // These numbers overlap with the relation states above but mean other things: 3 is a winner here
  // and CALLER_WIN there, 202 is a finished joint here and a rejected one there. Never test a
  // side's standing against a CLANWAR_WAR_, PIECE_ or JOINT_ state.
  static constexpr int CLANWAR_CLAN_STATE_REJECTER = 2, CLANWAR_CLAN_STATE_WINER = 3, CLANWAR_CLAN_STATE_LOSER = 4;
  static constexpr int CLANWAR_CLAN_STATE_DRAWER = 5, CLANWAR_CLAN_STATE_SURRENDER = 6;
  static constexpr int CLANWAR_CLAN_STATE_NOT_IN_PIECE = 100, CLANWAR_CLAN_STATE_IN_PIECE = 101;
  static constexpr int CLANWAR_CLAN_STATE_IN_PIECE_FINISH = 102, CLANWAR_CLAN_STATE_IN_PIECE_CANCEL = 103;
  // The joint standings start at 201, with no counterpart to the piece's 100.
  static constexpr int CLANWAR_CLAN_STATE_IN_JOINT = 201, CLANWAR_CLAN_STATE_IN_JOINT_FINISH = 202;
  static constexpr int CLANWAR_CLAN_STATE_IN_JOINT_CANCEL = 203;

  // The strings are what goes over the wire, so a constant may be renamed freely but its text may
  // not.
  static constexpr auto COMMAND_CLAN_OPEN = "ClanOpen", COMMAND_CLAN_CREATE = "ClanCreate";
  static constexpr auto COMMAND_CLAN_INVITE = "ClanInvite", COMMAND_CLAN_JOIN = "ClanJoin";
  static constexpr auto COMMAND_CLAN_REJECT = "ClanReject", COMMAND_KICK = "ClanKick";
  static constexpr auto COMMAND_IAM_KICKED = "IamKicked", COMMAND_EXIT = "ClanExit";
  // The crest and emblem commands go out together with a file, through CommandUploadPicture.
  static constexpr auto COMMAND_CLAN_DISMISS = "ClanDismiss", COMMAND_SET_CREST = "SetCrest";
  static constexpr auto COMMAND_SET_EMBLEM = "SetEmblem", COMMAND_SET_INFO = "SetInfo";
  static constexpr auto COMMAND_CLAN_GET_INFO = "ClanGetInfo", COMMAND_SET_HERO_NOTE = "SetheroNote";
  static constexpr auto COMMAND_LIST = "List", COMMAND_LEVELUP_INFO = "LevelupInfo", COMMAND_LEVELUP = "Levelup";
  static constexpr auto COMMAND_STORE = "Store", COMMAND_BACKPACK_TO_STORE = "BackpackToStore";
  static constexpr auto COMMAND_CELL_TO_BACKPACK = "CellToBackpack", COMMAND_STORE_TO_BACKPACK = "StoreToBackpack";
  static constexpr auto COMMAND_STORE_TO_CELL = "StoreToCell", COMMAND_CELL_TO_STORE = "CellToStore";
  // Some constants read differently from their text, such as COMMAND_GET_OBJECTS for "ClanObjects"
  // or COMMAND_CLAN_WAR_BATTLES for "Battles"; search for both when tracing a command.
  static constexpr auto COMMAND_SET_ROLE = "SetRole", COMMAND_GET_OBJECTS = "ClanObjects";
  static constexpr auto COMMAND_GET_OBJECT_DATA = "ObjectData", COMMAND_SET_OBJECT_UNIT_SLOT = "SetObjectUnitSlot";
  static constexpr auto COMMAND_OBJECT_RENAME = "ObjectRename", COMMAND_TO_OBJECT_ARMY = "ToObjectArmy";
  static constexpr auto COMMAND_FROM_OBJECT_ARMY = "FromObjectArmy", COMMAND_GET_LOG = "Log";
  static constexpr auto COMMAND_CLAN_WARS_CALL = "ClanWarsCall", COMMAND_CLAN_WARS_MAP_ATTACK = "ClanWarsMapAttack";
  static constexpr auto COMMAND_WARS = "Wars", COMMAND_CLAN_WARS = "ClanWars";
  static constexpr auto COMMAND_CLAN_WAR_ACCEPT = "ClanWarAccept", COMMAND_CLAN_WAR_SURREND = "ClanWarSurrend";
  static constexpr auto COMMAND_CLAN_PIECE_CANCEL = "ClanPieceCancel", COMMAND_CLAN_PIECE_REJECT = "ClanPieceReject";
  static constexpr auto COMMAND_CLAN_WAR_BATTLES = "Battles", COMMAND_CLAN_CURRENT_RATING = "Rating";
  static constexpr auto COMMAND_CLAN_CASH_INCOME = "CashIncome", COMMAND_CLAN_GET_GOLD = "GetGold";
  static constexpr auto COMMAND_CLAN_SETTINGS = "ClanSettings";
  static constexpr auto COMMAND_CLANMAP_CREATE = "ClanMapCreate", COMMAND_CLANMAP_PROLONG = "ClanMapProlong";
  static constexpr auto COMMAND_CLANMAP_TO = "ClanMapTo", COMMAND_CLANMAP_BUILD = "ClanMapBuild";
  static constexpr auto COMMAND_CLANMAP_TP = "ClanMapTP", COMMAND_CLANMAP_GET_EFFECT = "ClanMapGetEffect";
  static constexpr auto COMMAND_CLANMAP_PLANT_RESOURCE_LIST = "ClanMapPlantResList";
  static constexpr auto COMMAND_CLANMAP_PLANT_ADD_RESOURCE = "ClanMapPlantAddItem";
  static constexpr auto COMMAND_CLANMAP_PLANT_ADD_SLOT = "ClanMapPlantAddSlot";
  static constexpr auto COMMAND_CLANMAP_PLANT_RECS_LIST = "ClanMapPlantRecList";
  static constexpr auto COMMAND_CLANMAP_PLANT_SET_REC = "ClanMapPlantSetRec";
  static constexpr auto COMMAND_CLANMAP_PLANT_BUY = "ClanMapPlantBuy";
  static constexpr auto COMMAND_CLANMAP_PLANT_SAVE_OPTIONS = "ClanMapPlantSaveOptions";
  static constexpr auto COMMAND_CLANMAP_TRADE_GET_CREDITS = "ClanMapTradeGetCredits";
  static constexpr auto COMMAND_CLANMAP_TRADE_CREDIT_CREATE = "ClanMapTradeCreditCreate";
  static constexpr auto COMMAND_CLANMAP_TRADE_CREDIT_CANCEL = "ClanMapTradeCreditCancel";
  static constexpr auto COMMAND_CLANMAP_TRADE_CREDIT_ACCEPT = "ClanMapTradeCreditAccept";
  static constexpr auto COMMAND_CLANMAP_TRADE_GET_REQUESTS = "ClanMapTradeGetRequests";
  static constexpr auto COMMAND_CLANMAP_TRADE_PURCHASE_CREATE = "ClanMapTradePurchaseCreate";
  static constexpr auto COMMAND_CLANMAP_TRADE_PURCHASE_CANCEL = "ClanMapTradePurchaseCancel";
  static constexpr auto COMMAND_CLANMAP_OBJECT_REPAIR = "ClanMapObjectRepair";
  static constexpr auto COMMAND_CLANMAP_OBJECT_ROB = "ClanMapObjectRob";
  static constexpr auto COMMAND_CLANBANNER_DATA = "ClanBannerData", COMMAND_CLANBANNER_FOR_BUY = "ClanBannerForBuy";
  static constexpr auto COMMAND_CLANBANNER_SAVE = "ClanBannerSave", COMMAND_CLANBANNER_BUY = "ClanBannerBuy";

  // The tabs of the clan window, in the order of their positions.
  enum Tab { TAB_INFO, TAB_STORE, TAB_SETTINGS, TAB_OPTIONS, TAB_WARS, TAB_CLANS, TAB_COUNT };

  // What the clan's trade chamber opens of the auction, which implements it.
  class AuctionStats {
   public:
    // Virtual, so that an implementation can be destroyed through this interface.
    virtual ~AuctionStats() = default;
    // The auction's statistics of lots, and of purchase requests.
    virtual void ShowLotStats() = 0;
    // Separate from the lot statistics, so the caller picks the kind by the method and passes no
    // argument.
    virtual void ShowPurchaseStats() = 0;
  };
  // The start-up hands it in once the modules are made.
  struct Parts {
    // Both parts are references, so the auction and the map must live as long as the clan module
    // uses them.
    AuctionStats& auction;
    // Used by CommandClanMapTo to stop a walk and to change the map's cover before the command is
    // sent.
    cHero::MapWalk& map;
  };

  // Hooks the clan button of the menu and the clan links up to commands; windows are made later,
  // when messages arrive.
  cClan(cMain& main, QString moduleId);
  ~cClan() override;
  // Call this once the other modules exist and before a hero can go to the clan map, which needs
  // the map part.
  void Connect(const Parts& parts) { parts_.Connect(parts); }
  // Dereferences the stored parts, so it may be called only after Connect.
  const Parts& GetParts() const { return *parts_; }

  void EnumerateActions() override;

  // Membership and clan info.
  void CommandClanOpen() { SendCommand(COMMAND_CLAN_OPEN); }
  // The name goes out as typed; no check of length or characters is made here.
  void CommandClanCreate(const QString& name) { SendCommand(COMMAND_CLAN_CREATE, {{"name", name}}); }
  void CommandClanInvite(const QString& heroName) { SendCommand(COMMAND_CLAN_INVITE, {{"h", heroName}}); }
  // Lets the hero data screens invite through the ClanInvitations interface, without knowing this
  // class; it ends in the same command.
  void InviteToClan(const QString& heroName) override { CommandClanInvite(heroName); }
  // The id is the inviting clan's, given by the caller, since clanId_ is not that clan's. It is
  // sent as text, unlike the ids of the commands below.
  void CommandClanJoin(const Value& clanId) { SendCommand(COMMAND_CLAN_JOIN, {{"cid", clanId.Text()}}); }
  void CommandClanReject(const Value& clanId) { SendCommand(COMMAND_CLAN_REJECT, {{"cid", clanId.Text()}}); }
  // The clan is always clanId_, so the hero is kicked from the own clan and the caller names only
  // the hero.
  void CommandKick(const Value& heroId) { SendCommand(COMMAND_KICK, {{"cid", clanId_}, {"hid", heroId}}); }
  // The answer to the message `clan_you_kicked`; it needs no params.
  void CommandIamKicked() { SendCommand(COMMAND_IAM_KICKED); }
  void CommandExit() { SendCommand(COMMAND_EXIT, {{"cid", clanId_}}); }
  void CommandDismiss() { SendCommand(COMMAND_CLAN_DISMISS, {{"cid", clanId_}}); }
  // `roleId` is one of the CLAN_ROLE_ID values. The leader flags stay as they are here; for naming
  // another ruler there is DropLeaderFlags.
  void CommandSetRole(const Value& heroId, const Value& roleId) {
    SendCommand(COMMAND_SET_ROLE, {{"cid", clanId_}, {"hid", heroId}, {"rid", roleId}});
  }
  // The text goes out under `text`, while the reply that updates the member's row carries it as
  // `note`.
  void CommandSetHeroNote(const Value& heroId, const QString& note) {
    SendCommand(COMMAND_SET_HERO_NOTE, {{"cid", clanId_}, {"hid", heroId}, {"text", note}});
  }
  // Site and text always go together, so a caller that changes one must pass the other's present
  // value too.
  void CommandSetInfo(const QString& site, const QString& text) {
    SendCommand(COMMAND_SET_INFO, {{"cid", clanId_}, {"site", site}, {"text", text}});
  }
  // `field` is the name of the file's form field: EMBLEM_POST_VAR_NAME or CREST_POST_VAR_NAME.
  void CommandUploadPicture(const PickedFile& file, const QString& field);
  void CommandClanGetInfo(const Value& id) { SendCommand(COMMAND_CLAN_GET_INFO, {{"id", id}}); }
  // Without an argument it asks for page 0.
  void CommandList(int page = 0) { SendCommand(COMMAND_LIST, {{"p", page}}); }
  void CommandLevelupInfo() { SendCommand(COMMAND_LEVELUP_INFO); }
  void CommandLevelup() { SendCommand(COMMAND_LEVELUP); }

  // Storage; `id` is an item instance.
  void CommandStore() { SendCommand(COMMAND_STORE); }
  void CommandBackpackToStore(const Value& id) { SendCommand(COMMAND_BACKPACK_TO_STORE, {{"id", id}}); }
  void CommandStoreToBackpack(const Value& id) { SendCommand(COMMAND_STORE_TO_BACKPACK, {{"id", id}}); }
  // The one move that needs a hero, since the target is that hero's cell. The other moves are told
  // apart by the command alone, so the item id is enough.
  void CommandStoreToCell(const Value& id, const Value& heroId) {
    SendCommand(COMMAND_STORE_TO_CELL, {{"id", id}, {"hid", heroId}});
  }
  void CommandCellToStore(const Value& id) { SendCommand(COMMAND_CELL_TO_STORE, {{"id", id}}); }
  void CommandCellToBackpack(const Value& id) { SendCommand(COMMAND_CELL_TO_BACKPACK, {{"id", id}}); }

  // Treasury and management.
  void CommandClanSettings() { SendCommand(COMMAND_CLAN_SETTINGS); }
  void CommandCashIncome() { SendCommand(COMMAND_CLAN_CASH_INCOME); }
  // The amount travels as `c`, the same key that means the rows of a page in CommandGetLog. The
  // clan comes from the caller and not from clanId_.
  void CommandGetGold(const Value& clanId, double gold) {
    SendCommand(COMMAND_CLAN_GET_GOLD, {{"id", clanId}, {"c", gold}});
  }
  void CommandCurrentClanRating() { SendCommand(COMMAND_CLAN_CURRENT_RATING); }

  // Property and guard armies.
  void CommandClanObjects() { SendCommand(COMMAND_GET_OBJECTS); }
  // These five send the params just as the caller built them. No clan id is added, so the caller
  // must put in everything the command needs.
  void CommandObjectData(const Value& params) { SendCommand(COMMAND_GET_OBJECT_DATA, params); }
  void CommandObjectRename(const Value& params) { SendCommand(COMMAND_OBJECT_RENAME, params); }
  void CommandSetObjectUnitSlot(const Value& params) { SendCommand(COMMAND_SET_OBJECT_UNIT_SLOT, params); }
  void CommandToObjectArmy(const Value& params) { SendCommand(COMMAND_TO_OBJECT_ARMY, params); }
  void CommandFromObjectArmy(const Value& params) { SendCommand(COMMAND_FROM_OBJECT_ARMY, params); }
  // Sets `c`, the rows of a page, in the params it is given.
  void CommandGetLog(const Value& params);

  // Diplomacy and wars. `id` is a clan, a war or a treaty.
  void CommandClanWarsCall(const Value& clanId, int relation) {
    // `t` is one of the CLANS_RELATION_TYPE values: 0 calls a war, 1 offers a piece, 2 a joint.
    SendCommand(COMMAND_CLAN_WARS_CALL, {{"id", clanId}, {"t", relation}});
  }
  // A map attack has its own command, so no relation type is sent with it.
  void CommandClanWarsMapAttack(const Value& clanId) { SendCommand(COMMAND_CLAN_WARS_MAP_ATTACK, {{"id", clanId}}); }
  // From here on the caller builds the params, and they are passed through unchanged.
  void CommandWars(const Value& params) { SendCommand(COMMAND_WARS, params); }
  void CommandClanWars(const Value& params) { SendCommand(COMMAND_CLAN_WARS, params); }
  void CommandClanWarAccept(const Value& params) { SendCommand(COMMAND_CLAN_WAR_ACCEPT, params); }
  void CommandClanWarSurrend(const Value& params) { SendCommand(COMMAND_CLAN_WAR_SURREND, params); }
  void CommandClanPieceCancel(const Value& params) { SendCommand(COMMAND_CLAN_PIECE_CANCEL, params); }
  void CommandClanPieceReject(const Value& params) { SendCommand(COMMAND_CLAN_PIECE_REJECT, params); }
  void CommandClanWarBattles(const Value& params) { SendCommand(COMMAND_CLAN_WAR_BATTLES, params); }

  // The clan map and its buildings.
  void CommandClanMapCreate() { SendCommand(COMMAND_CLANMAP_CREATE); }
  // The params choose the terms of the prolongation, whereas creating the map takes none.
  void CommandClanMapProlong(const Value& params) { SendCommand(COMMAND_CLANMAP_PROLONG, params); }
  // Only for a hero who stands still on the world map.
  void CommandClanMapTo();
  void CommandClanMapBuild(const Value& params) { SendCommand(COMMAND_CLANMAP_BUILD, params); }
  void CommandClanMapTP(const Value& params) { SendCommand(COMMAND_CLANMAP_TP, params); }
  void CommandClanMapGetEffect(const Value& params) { SendCommand(COMMAND_CLANMAP_GET_EFFECT, params); }
  void CommandClanMapObjectRepair(const Value& params) { SendCommand(COMMAND_CLANMAP_OBJECT_REPAIR, params); }
  void CommandClanMapObjectRob(const Value& params) { SendCommand(COMMAND_CLANMAP_OBJECT_ROB, params); }
  void CommandClanMapPlantResourceList(const Value& params) {
    SendCommand(COMMAND_CLANMAP_PLANT_RESOURCE_LIST, params);
  }
  void CommandClanMapPlantAddResource(const Value& params) { SendCommand(COMMAND_CLANMAP_PLANT_ADD_RESOURCE, params); }
  void CommandClanMapPlantAddSlot(const Value& params) { SendCommand(COMMAND_CLANMAP_PLANT_ADD_SLOT, params); }
  void CommandClanMapPlantRecipiesList(const Value& params) { SendCommand(COMMAND_CLANMAP_PLANT_RECS_LIST, params); }
  void CommandClanMapPlantSetRec(const Value& params) { SendCommand(COMMAND_CLANMAP_PLANT_SET_REC, params); }
  void CommandClanMapPlantBuy(const Value& params) { SendCommand(COMMAND_CLANMAP_PLANT_BUY, params); }
  void CommandClanMapPlantSaveOptions(const Value& params) { SendCommand(COMMAND_CLANMAP_PLANT_SAVE_OPTIONS, params); }
  // Asks for the credits without params; the page is put into the chamber's tab by
  // UpdateCreditsTab, provided the tabs are still shown.
  void CommandClanMapTradeGetCredits() { SendCommand(COMMAND_CLANMAP_TRADE_GET_CREDITS); }
  void CommandClanMapTradeCreditCreate(const Value& params) {
    SendCommand(COMMAND_CLANMAP_TRADE_CREDIT_CREATE, params);
  }
  void CommandClanMapTradeCreditCancel(const Value& params) {
    SendCommand(COMMAND_CLANMAP_TRADE_CREDIT_CANCEL, params);
  }
  void CommandClanMapTradeCreditAccept(const Value& params) {
    SendCommand(COMMAND_CLANMAP_TRADE_CREDIT_ACCEPT, params);
  }
  void CommandClanMapTradeGetRequests() { SendCommand(COMMAND_CLANMAP_TRADE_GET_REQUESTS); }
  void CommandClanMapTradePurchaseCreate(const Value& params) {
    SendCommand(COMMAND_CLANMAP_TRADE_PURCHASE_CREATE, params);
  }
  void CommandClanMapTradePurchaseCancel(const Value& params) {
    SendCommand(COMMAND_CLANMAP_TRADE_PURCHASE_CANCEL, params);
  }

  // The banner; `t` is "c" for crowns and "h" for the second currency.
  void CommandClanBannerData() { SendCommand(COMMAND_CLANBANNER_DATA); }
  void CommandClanBannerForBuy() { SendCommand(COMMAND_CLANBANNER_FOR_BUY); }
  // The price is not sent, only the kind of currency.
  void CommandClanBannerBuy(const QString& currency) { SendCommand(COMMAND_CLANBANNER_BUY, {{"t", currency}}); }
  // The points are passed on as given; MarkSaved is called only when the server confirms.
  void CommandClanBannerSave(const Value& points) { SendCommand(COMMAND_CLANBANNER_SAVE, {{"p", points}}); }

  // Clears the leader flags and closes the clan window.
  void Destroy();

  // State that the clan screens share.
  cMain& GetMain() const { return main_; }
  // 0 until a clan's record or the own-clan part of a clan info reply has set it.
  int GetClanId() const { return clanId_; }
  // Can also be refreshed by a clan info reply, so it may change without the clan window being
  // rebuilt.
  bool IsClanLeader() const { return clanLeader_; }
  // The stricter of the two rights, decided only when the clan window is made.
  bool IsReallyClanLeader() const { return reallyClanLeader_; }
  // Naming another hero ruler gives the rights away at once.
  void DropLeaderFlags() { clanLeader_ = reallyClanLeader_ = false; }
  // Read from the hero module at each build of the clan window, and 0 before the first.
  int GetHeroId() const { return heroId_; }
  // The size of the clan's common storage as of the last clan window; a reply to `store` does not
  // change it.
  int GetStoreSize() const { return store_; }
  int GetPersonalCellSize() const { return mstore_; }
  // The hero menu that a hero or ruler cell opened last is closed by the next.
  void ShowHeroMenu(const QString& name);
  // The member options window, one at a time.
  void ShowOptionsWindow(const Value& member);
  // Forgets the clans list, so that the next `list` builds it anew.
  void ForgetClansList() { clansList_ = {}; }

 private:
  // Notices that the client shows nothing for.
  void ActionNewInvite(const Value&) {}
  // These empty handlers are still registered in EnumerateActions, which is why they have to
  // exist.
  void ActionInvited(const Value&) {}
  void ActionIAmRejected(const Value&) {}
  void ActionIAmInvite(const Value&) {}
  void ActionKicked(const Value&) {}
  void ActionClanObjectDestruct(const Value&) {}
  void ActionNoClan(const Value& params);
  void ActionClanOpen(const Value& params);
  void ActionClanCreate(const Value& params);
  void ActionMakeInviteWindow(const Value& params);
  void ActionRejected(const Value& params);
  void ActionYouKicked(const Value& params);
  void ActionExit(const Value& params);
  void ActionDismissed(const Value& params);
  void ActionSetEmblem(const Value& params);
  void ActionSetCrest(const Value& params);
  void ActionSetInfo(const Value& params);
  void ActionGetClanInfo(const Value& params);
  void ActionSetNote(const Value& params);
  void ActionList(const Value& params);
  void ActionLevelup(const Value& params);
  void ActionStore(const Value& params);
  void ActionSetRole(const Value& params);
  void ActionObjects(const Value& params);
  void ActionObjectArmy(const Value& params);
  void ActionObjectRename(const Value& params);
  void ActionObjectRenamed(const Value& params);
  void ActionLogs(const Value& params);
  void ActionWarCalled(const Value& params);
  void ActionPieceCalled(const Value& params);
  void ActionWars(const Value& params);
  void ActionClanWars(const Value& params);
  void ActionClanWarBattles(const Value& params);
  void ActionCurrentClanRating(const Value& params);
  void ActionCash(const Value& params);
  void ActionCashIncome(const Value& params);
  void ActionClanSettings(const Value& params);
  void ActionClanMapBuildList(const Value& params);
  void ActionClanMapTPList(const Value& params);
  void ActionClanMapEffectsList(const Value& params);
  void ActionClanMapPlant(const Value& params);
  void ActionItemsForPlant(const Value& params);
  void ActionRecipiesForPlantSlot(const Value& params);
  void ActionClanMapTradePost(const Value& params);
  void ActionClanMapTradeCredits(const Value& params);
  void ActionClanMapTradeRequests(const Value& params);
  void ActionClanObjectRob(const Value& params);
  void ActionClanBannerData(const Value& params);
  void ActionClanBannerDataSaved(const Value& params);
  void ActionClanBannerForBuy(const Value& params);

  // Serves both a hero with a clan and one without; which of them is decided by whether the params
  // hold a record under `c`.
  void MakeClanWindow(const Value& params);
  // The chamber's tabs, when a chamber stands with them.
  void UpdateCreditsTab(const Value& params);
  void UpdateRequestTab(const Value& params);
  // The page of a tab of the own clan window, when that window and tab are there.
  void SetTabContent(Tab tab, const Ref<cControlBase>& content);
  // A modal message with OK alone, after the list that the same reply carried.
  void Notice(const Markup& text, bool isModal = true);

  // Empty until Connect fills it.
  Connected<Parts> parts_;
  // Goes out as `cid` with the member, role and settings commands, so a wrong value here would aim
  // them at another clan.
  int clanId_ = 0;
  int heroId_ = 0;
  // Set from the clan window's params or from a clan info reply, and cleared by DropLeaderFlags,
  // which Destroy calls too.
  bool clanLeader_ = false;
  // Set only by MakeClanWindow, so after a Destroy it stays false until the clan window is built
  // again.
  bool reallyClanLeader_ = false;
  int store_ = 0;
  int mstore_ = 0;

  // Weak, because the player may close a window at any time. Lock it for each use and expect
  // nothing back; do not keep the locked reference in a member.
  WeakRef<cClanWindow> clanWindow_;
  WeakRef<cClanInfoWindow> clanInfoWindow_;
  // The own clan's header and members: the pictures and rows that the replies about the own clan change.
  WeakRef<cClanHeader> ownHeader_;
  // Filled from the clan window along with ownHeader_; both must be set again whenever a new
  // window is made.
  WeakRef<cClanMembers> ownMembers_;
  // Kept as the base type and cast back to the list in ActionList. It is emptied with each new
  // clan window and by ForgetClansList.
  WeakRef<cControlBase> clansList_;
  // The logs page inside the clan info window; it is reused only while it is on the stage.
  WeakRef<cLogs> logs_;
  // Written by the builder of the options window through a reference, not by an assignment in this
  // class.
  WeakRef<cControlBase> optionsWindow_;
  WeakRef<cControlBase> levelupWindow_;
  WeakRef<cControlBase> cashWindow_;
  WeakRef<cControlBase> objectsWindow_;
  // Holds either the army dialog or the rename dialog, so at most one of the two is tracked.
  WeakRef<cControlBase> objectArmyWindow_;
  // Handed to ShowFactory, so that a refreshed factory replaces the one on the screen.
  WeakRef<cControlBase> plantWindow_;
  WeakRef<cControlBase> tradeWindow_;
  // Belongs to the chamber in tradeWindow_ and has to be emptied along with it; it stays empty for
  // a damaged chamber.
  WeakRef<cTabPanel> tradeTabs_;
  // The only strong reference among these: the banner object outlives its windows and keeps its
  // state between the editor and the confirmation of a save.
  Ref<cClanBanner> banner_;
};
