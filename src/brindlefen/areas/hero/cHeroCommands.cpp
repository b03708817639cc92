#include "brindlefen/areas/hero/cHeroCommands.h"

namespace {

constexpr int BATTLES_PER_PAGE = 9;

}  // namespace

void cHeroCommands::CommandGetHeroWContainer(const Value& container) {
  SendCommand(COMMAND_GET_HEROW_CONTAINER, {{"c", container}});
}

void cHeroCommands::CommandGetHeroSkills() { SendCommand(COMMAND_GET_HERO_SKILLS); }

void cHeroCommands::CommandGetPerks() { SendCommand(COMMAND_GET_PERKS); }

void cHeroCommands::CommandGetHeroSpells() { SendCommand(COMMAND_GET_SPELLS); }

void cHeroCommands::CommandGetHeroMedals() { SendCommand(COMMAND_GET_HERO_MEDALS); }

void cHeroCommands::CommandGetBattles(const Value& data) {
  SendCommand(COMMAND_GET_BATTLES, {{"id", data["id"]},
                                    {"m", data["m"]},
                                    {"y", data["y"]},
                                    {"p", data["p"].Number() - 1},
                                    {"c", BATTLES_PER_PAGE},
                                    {"pvp", data["pvp"]}});
}

void cHeroCommands::CommandQuests() { SendCommand(COMMAND_GET_QUESTS); }

void cHeroCommands::CommandQuestInfo(const Value& questId) { SendCommand(COMMAND_QUEST_INFO, {{"qid", questId}}); }

void cHeroCommands::CommandReferals() { SendCommand(COMMAND_REFERALS); }

void cHeroCommands::CommandGetNote() { SendCommand(COMMAND_GET_NOTE); }

void cHeroCommands::CommandSetNote(const Value& text) { SendCommand(COMMAND_SET_NOTE, {{"n", text}}); }

void cHeroCommands::CommandVassals() { SendCommand(COMMAND_VASSALS); }

void cHeroCommands::CommandSetVassalType(const Value& id, const Value& behaviour) {
  SendCommand(COMMAND_SET_VASSAL_TYPE, {{"id", id}, {"t", behaviour}});
}

void cHeroCommands::CommandPackVassal(const Value& id) { SendCommand(COMMAND_PACK_VASSAL, {{"id", id}}); }

void cHeroCommands::CommandItemActionDelete(const Value& container, const Value& id, const Value& count) {
  SendCommand(COMMAND_ITEM_ACTION_DELETE, {{"from", container}, {"id", id}, {"c", count}});
}

void cHeroCommands::CommandItemActionOn(const Value& container, const Value& id) {
  SendCommand(COMMAND_ITEM_ACTION_ON, {{"from", container}, {"id", id}});
}

void cHeroCommands::CommandItemActionOff(const Value& container, const Value& id) {
  SendCommand(COMMAND_ITEM_ACTION_OFF, {{"from", container}, {"id", id}});
}

void cHeroCommands::CommandItemActionSell(const Value& container, const Value& id, const Value& count) {
  SendCommand(COMMAND_ITEM_ACTION_SELL, {{"from", container}, {"id", id}, {"c", count}});
}

void cHeroCommands::CommandItemActionTrade(const Value& container, const Value& id, const Value& count) {
  SendCommand(COMMAND_ITEM_ACTION_TRADE, {{"from", container}, {"id", id}, {"c", count}});
}

void cHeroCommands::CommandItemActionPost(const Value& container, const Value& id, const Value& count) {
  SendCommand(COMMAND_ITEM_ACTION_POST, {{"from", container}, {"id", id}, {"c", count}});
}

void cHeroCommands::CommandItemActionUse(const Value& container, const Value& id, const Value& count,
                                         const Value& extras) {
  Value params{{"from", container}, {"id", id}, {"c", count}};
  for (const auto& [key, value] : extras.Entries()) params.Set(key, value);
  SendCommand(COMMAND_ITEM_ACTION_USE, params);
}

void cHeroCommands::CommandItemActionRepair(const Value& container, const Value& id) {
  SendCommand(COMMAND_ITEM_ACTION_REPAIR, {{"from", container}, {"id", id}});
}

void cHeroCommands::CommandViewBattle(const Value& id) { SendCommand(COMMAND_VIEW_BATTLE, {{"id", id}}); }

void cHeroCommands::CommandSetUnitSlot(const Value& id, const Value& from, const Value& to, const Value& count) {
  SendCommand(COMMAND_SET_UNIT_SLOT, {{"id", id}, {"from", from}, {"to", to}, {"c", count}});
}

void cHeroCommands::CommandUnitPack(const Value& id, const Value& count) {
  SendCommand(COMMAND_UNIT_ACTION_PACK, {{"id", id}, {"c", count}});
}

void cHeroCommands::CommandGetHealScroll(const Value& slot, const Value& id) {
  SendCommand(COMMAND_UNIT_ACTION_HEAL_SCROLL, {{"s", slot}, {"id", id}});
}

void cHeroCommands::CommandHealByScroll(const Value& stackId, const Value& scrollType, const Value& count) {
  SendCommand(COMMAND_UNIT_ACTION_HEAL, {{"uid", stackId}, {"iid", scrollType}, {"c", count}});
}

void cHeroCommands::CommandSetUnitCount(const Value& unitType, const Value& change) {
  SendCommand(COMMAND_SET_UNITS_COUNT, {{"tid", unitType}, {"c", change}});
}

void cHeroCommands::CommandDismissUnits() { SendCommand(COMMAND_DISMISS_UNITS); }

void cHeroCommands::CommandClearTactic() { SendCommand(COMMAND_CLEAR_TACTIC); }

void cHeroCommands::CommandToMap() { SendCommand(COMMAND_TO_MAP); }

void cHeroCommands::CommandLearnSkill(const Value& id) { SendCommand(COMMAND_LEARN_SKILL, {{"id", id}}); }

void cHeroCommands::CommandClearSkills() { SendCommand(COMMAND_CLEAR_SKILLS); }

void cHeroCommands::CommandTakeSpell(const Value& count, const Value& id) {
  SendCommand(COMMAND_TAKE_SPELL, {{"c", count}, {"id", id}});
}

void cHeroCommands::CommandRemoveSpells() { SendCommand(COMMAND_REMOVE_SPELLS); }

void cHeroCommands::CommandTakePerk(const Value& id, const Value& points) {
  SendCommand(COMMAND_TAKE_PERK, {{"id", id}, {"v", points}});
}

void cHeroCommands::CommandUnDress() { SendCommand(COMMAND_UNDRESS); }

void cHeroCommands::CommandSaveDress(int set) { SendCommand(COMMAND_SAVE_DRESS, {{"id", set}}); }

void cHeroCommands::CommandLoadDress(int set) { SendCommand(COMMAND_LOAD_DRESS, {{"id", set}}); }

void cHeroCommands::CommandSaveSkills(int set) { SendCommand(COMMAND_SAVE_SKILLS, {{"id", set}}); }

void cHeroCommands::CommandLoadSkills(int set) { SendCommand(COMMAND_LOAD_SKILLS, {{"id", set}}); }

void cHeroCommands::CommandSaveMagic(int set) { SendCommand(COMMAND_SAVE_MAGIC, {{"id", set}}); }

void cHeroCommands::CommandLoadMagic(int set) { SendCommand(COMMAND_LOAD_MAGIC, {{"id", set}}); }

void cHeroCommands::CommandLoadAllSaves(int set) { SendCommand(COMMAND_LOAD_ALL_SAVES, {{"id", set}}); }

void cHeroCommands::CommandSaveBlockedSpells(const Value& id, const Value& spells) {
  SendCommand(COMMAND_SAVE_BLOCKED_SPELLS, {{"id", id}, {"l", spells}});
}

void cHeroCommands::CommandRestoreItem(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_RESTORE_ITEM, {{"id", id}, {"sid", toolId}});
}

void cHeroCommands::CommandMakeJewerlyHole(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_MAKE_JEWERLY_HOLE, {{"id", id}, {"sid", toolId}});
}

void cHeroCommands::CommandInlay(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_INLAY, {{"id", id}, {"sid", toolId}});
}

void cHeroCommands::CommandDeInlay(const Value& id, const Value& toolId, const Value& keepStones) {
  SendCommand(COMMAND_DEINLAY, {{"id", id}, {"sid", toolId}, {"t", keepStones}});
}

void cHeroCommands::CommandGetEffectFromItem(const Value& id, const Value& effectId) {
  SendCommand(COMMAND_CHOOSE_EFFECT_FROM_ITEM, {{"id", id}, {"eid", effectId}});
}

void cHeroCommands::CommandClearEffects(const Value& id, const Value& effectIds) {
  SendCommand(COMMAND_CLEAR_EFFECTS, {{"id", id}, {"e", effectIds}});
}

void cHeroCommands::CommandDRestore(const Value& id, const Value& count, const Value& toolId) {
  SendCommand(COMMAND_DRESTORE, {{"id", id}, {"c", count}, {"sid", toolId}});
}

void cHeroCommands::CommandRemoveItemSpells(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_ITEM_REMOVE_SPELLS, {{"id", id}, {"sid", toolId}});
}

void cHeroCommands::CommandRemoveItemName(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_ITEM_REMOVE_NAME, {{"id", id}, {"sid", toolId}});
}

void cHeroCommands::CommandItemRename(const Value& id, const Value& toolId, const Value& name) {
  SendCommand(COMMAND_ITEM_RENAME, {{"id", id}, {"sid", toolId}, {"n", name}});
}

void cHeroCommands::CommandMedalsChange(const Value& toolId, const Value& recordType, const Value& place) {
  SendCommand(COMMAND_MEDALS_CHANGE, {{"sid", toolId}, {"ttid", recordType}, {"place", place}});
}

void cHeroCommands::CommandDisassemble(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_ITEM_DISASSEMBLE, {{"id", id}, {"sid", toolId}});
}

void cHeroCommands::CommandChooseFromList(const Value& id, const Value& number) {
  SendCommand(COMMAND_CHOOSE_FROM_LIST, {{"id", id}, {"n", number}});
}

void cHeroCommands::CommandGetSpec(const Value& id, const Value& specId) {
  SendCommand(COMMAND_GET_SPEC, {{"id", id}, {"sid", specId}});
}

void cHeroCommands::CommandUseTalisman(const Value& id, const Value& unitType) {
  SendCommand(COMMAND_USE_TALISMAN, {{"id", id}, {"tid", unitType}});
}

void cHeroCommands::CommandToBag(const Value& bagId, const Value& id) {
  SendCommand(COMMAND_TO_BAG, {{"bid", bagId}, {"id", id}});
}

void cHeroCommands::CommandToBagAll(const Value& bagId) { SendCommand(COMMAND_TO_BAG_ALL, {{"bid", bagId}}); }

void cHeroCommands::CommandFromBag(const Value& bagId, const Value& id) {
  SendCommand(COMMAND_FROM_BAG, {{"bid", bagId}, {"id", id}});
}

void cHeroCommands::CommandFromBagAll(const Value& bagId) { SendCommand(COMMAND_FROM_BAG_ALL, {{"bid", bagId}}); }

void cHeroCommands::CommandGetItemOwners(const Value& id) { SendCommand(COMMAND_GET_ITEM_OWNERS, {{"id", id}}); }

void cHeroCommands::CommandGetShortcut() { SendCommand(COMMAND_SHORTCUT_GET); }

void cHeroCommands::CommandForShortcut() { SendCommand(COMMAND_SHORTCUT_FOR, {{"t", 0}}); }

void cHeroCommands::CommandAddShortcut(const Value& id) { SendCommand(COMMAND_SHORTCUT_ADD, {{"id", id}}); }

void cHeroCommands::CommandDelShortcut(const Value& id) { SendCommand(COMMAND_SHORTCUT_DEL, {{"id", id}}); }

void cHeroCommands::CommandUseShortcut(const Value& id, const Value& count, const Value& extras) {
  SendCommand(COMMAND_SHORTCUT_USE, {{"id", id}, {"c", count}, {"from", -1}, {"ap", extras}});
}

void cHeroCommands::CommandCompass() { SendCommand(COMMAND_COMPASS); }

void cHeroCommands::CommandUsePoint(const Value& id) { SendCommand(COMMAND_USE_POINT, {{"id", id}}); }

void cHeroCommands::CommandPointNote(const Value& id, const Value& note) {
  SendCommand(COMMAND_POINT_NOTE, {{"id", id}, {"note", note}});
}

void cHeroCommands::CommandHideBookRecord(const Value& recordId) {
  SendCommand(COMMAND_HIDE_BOOK_RECORD, {{"oid", recordId}});
}

void cHeroCommands::CommandRestoreBook() { SendCommand(COMMAND_RESTORE_BOOK); }

void cHeroCommands::CommandClanPort(const Value& heroId) { SendCommand(COMMAND_CLANPORT, {{"hid", heroId}}); }

void cHeroCommands::CommandClanPartyPort(const Value& id, const Value& heroId) {
  SendCommand(COMMAND_CLAN_PARTY_PORT, {{"id", id}, {"hid", heroId}});
}

void cHeroCommands::CommandRequest(const Value& id, const Value& answer) {
  SendCommand(COMMAND_REQUEST, {{"id", id}, {"a", answer}});
}

void cHeroCommands::CommandExchangeList(const Value& id, const Value& dialogId) {
  SendCommand(COMMAND_EXCHANGE_LIST, {{"id", id}, {"did", dialogId}});
}

void cHeroCommands::CommandExchange(const Value& id) { SendCommand(COMMAND_EXCHANGE, {{"id", id}}); }

void cHeroCommands::CommandToStore(const Value& storageId, const Value& id, const Value& count) {
  SendCommand(COMMAND_TO_STORE, {{"sid", storageId}, {"id", id}, {"c", count}});
}

void cHeroCommands::CommandFromStore(const Value& storageId, const Value& id, const Value& count) {
  SendCommand(COMMAND_FROM_STORE, {{"sid", storageId}, {"id", id}, {"c", count}});
}

void cHeroCommands::CommandBuyStore(const Value& storageId) { SendCommand(COMMAND_BUY_STORE, {{"sid", storageId}}); }

void cHeroCommands::CommandGetGifts(const Value& recipient) { SendCommand(COMMAND_GET_GIFTS, {{"n", recipient}}); }

void cHeroCommands::CommandGift(const Value& id, const Value& recipient, const Value& text) {
  SendCommand(COMMAND_GIFT, {{"id", id}, {"n", recipient}, {"t", text}});
}

void cHeroCommands::CommandUnGift(const Value& id, const Value& toolId, const Value& removeSignature) {
  SendCommand(COMMAND_UNGIFT, {{"id", id}, {"sid", toolId}, {"d", removeSignature}});
}

void cHeroCommands::CommandReturnClanItem(const Value& id, const Value& scroll, const Value& entryParams) {
  SendCommand(COMMAND_RETURN_CLANITEM, {{"id", id}, {"s", scroll}, {"p", entryParams}});
}

void cHeroCommands::CommandReroll() { SendCommand(COMMAND_REROLL); }

void cHeroCommands::CommandReborn(const Value& portrait, const Value& currency) {
  SendCommand(COMMAND_REBORN, {{"id", portrait}, {"t", currency}});
}

void cHeroCommands::CommandCheckHero(const Value& heroId) { SendCommand(COMMAND_CHECK_HERO, {{"hid", heroId}}); }

void cHeroCommands::CommandGetPosts(const Value& folder) { SendCommand(COMMAND_GET_POSTS, {{"f", folder}}); }

void cHeroCommands::CommandGetPost(const Value& folder, const Value& id) {
  SendCommand(COMMAND_GET_POST, {{"f", folder}, {"id", id}});
}

void cHeroCommands::CommandSendPost(const Value& addressee, const Value& clanId, const Value& subject,
                                    const Value& body, const Value& answeredId) {
  SendCommand(COMMAND_SEND_POST,
              {{"hname", addressee}, {"cid", clanId}, {"t", subject}, {"b", body}, {"r", answeredId}});
}

void cHeroCommands::CommandDeletePost(const Value& folder, const Value& id) {
  SendCommand(COMMAND_DELETE_POST, {{"f", folder}, {"id", id}});
}

void cHeroCommands::CommandToArchive(const Value& id) { SendCommand(COMMAND_TO_ARCHIVE, {{"id", id}}); }

void cHeroCommands::CommandPartyInvite(const Value& heroName) { SendCommand(COMMAND_PARTY_INVITE, {{"h", heroName}}); }

void cHeroCommands::CommandPartyJoin(const Value& partyId) { SendCommand(COMMAND_PARTY_JOIN, {{"pid", partyId}}); }

void cHeroCommands::CommandPartyReject(const Value& partyId) { SendCommand(COMMAND_PARTY_REJECT, {{"pid", partyId}}); }

void cHeroCommands::CommandPartyInfo() { SendCommand(COMMAND_PARTY_INFO, {{"pid", GetHeroPartyId()}}); }

void cHeroCommands::CommandPartyExit() { SendCommand(COMMAND_PARTY_EXIT, {{"pid", GetHeroPartyId()}}); }

void cHeroCommands::CommandPartyDismiss() { SendCommand(COMMAND_PARTY_DISMISS, {{"pid", GetHeroPartyId()}}); }

void cHeroCommands::CommandPartyKick(const Value& heroId) {
  SendCommand(COMMAND_PARTY_KICK, {{"pid", GetHeroPartyId()}, {"hid", heroId}});
}

void cHeroCommands::CommandMentoringInvite(const Value& heroName) {
  SendCommand(COMMAND_MENTORING_INVITE, {{"h", heroName}});
}

void cHeroCommands::CommandMentoringAccept(const Value& mentorId) {
  SendCommand(COMMAND_MENTORING_ACCEPT, {{"hid", mentorId}});
}

void cHeroCommands::CommandMentoringReject(const Value& mentorId) {
  SendCommand(COMMAND_MENTORING_REJECT, {{"hid", mentorId}});
}

void cHeroCommands::CommandMentoringBreakByMentor(const Value& studentId) {
  SendCommand(COMMAND_MENTORING_BREAK_BY_MENTOR, {{"hid", studentId}});
}

void cHeroCommands::CommandMentoringBreakByStudent() { SendCommand(COMMAND_MENTORING_BREAK_BY_STUDENT); }

void cHeroCommands::CommandGetAltarTab(const Value& tab) { SendCommand(COMMAND_GET_ALTAR_TAB, {{"t", tab}}); }

void cHeroCommands::CommandAltarPassUnits(const Value& unitType, const Value& count) {
  SendCommand(COMMAND_ALTAR_PASS_UNITS, {{"tid", unitType}, {"c", count}});
}

void cHeroCommands::CommandAltarPassItems(const Value& id) { SendCommand(COMMAND_ALTAR_PASS_ITEMS, {{"id", id}}); }

void cHeroCommands::CommandAltarTakeSphere(const Value& itemType, const Value& ingredients) {
  SendCommand(COMMAND_ALTAR_TAKE_SPHERE, {{"tid", itemType}, {"l", ingredients}});
}

void cHeroCommands::CommandAltarSellAchievement(const Value& count, const Value& id) {
  SendCommand(COMMAND_ALTAR_SELL_ACHIEVEMENT, {{"c", count}, {"id", id}});
}

void cHeroCommands::CommandAltarBuyAchievement(const Value& count, const Value& id) {
  SendCommand(COMMAND_ALTAR_BUY_ACHIEVEMENT, {{"c", count}, {"id", id}});
}

void cHeroCommands::CommandGetTacticBattles(const Value& data) {
  SendCommand(COMMAND_GET_TACTIC_BATTLES,
              {{"id", data["id"]}, {"m", data["month"]}, {"y", data["year"]}, {"p", data["p"].Number() - 1}});
}

void cHeroCommands::CommandGetTacticHeroArmy() { SendCommand(COMMAND_GET_TACTIC_HERO_ARMY); }

void cHeroCommands::CommandSetTacticHeroArmy(const Value& stacks) {
  SendCommand(COMMAND_SET_TACTIC_HERO_ARMY, {{"a", stacks}});
}

void cHeroCommands::CommandGetTacticHeroSkills() { SendCommand(COMMAND_GET_TACTIC_HERO_SKILLS); }

void cHeroCommands::CommandSetTacticHeroSkills(const Value& skills) {
  SendCommand(COMMAND_SET_TACTIC_HERO_SKILLS, {{"s", skills}});
}

void cHeroCommands::CommandGetTacticHeroSpells() { SendCommand(COMMAND_GET_TACTIC_HERO_SPELLS); }

void cHeroCommands::CommandSetTacticHeroSpells(const Value& spells) {
  SendCommand(COMMAND_SET_TACTIC_HERO_SPELLS, {{"s", spells}});
}

void cHeroCommands::CommandGetTacticHeroItems() { SendCommand(COMMAND_GET_TACTIC_HERO_ITEMS); }

void cHeroCommands::CommandSetTacticHeroItems(const Value& items) {
  SendCommand(COMMAND_SET_TACTIC_HERO_ITEMS, {{"i", items}});
}

void cHeroCommands::CommandGetTacticHeroOthers() { SendCommand(COMMAND_GET_TACTIC_HERO_OTHERS); }

void cHeroCommands::CommandSetTacticHeroOthers(const Value& spec) {
  SendCommand(COMMAND_SET_TACTIC_HERO_OTHERS, {{"s", spec}});
}

void cHeroCommands::CommandGetHongTab(const Value& tab, const Value& filter) {
  SendCommand(COMMAND_GET_HONG_TAB, {{"t", tab}, {"adds", filter}});
}

void cHeroCommands::CommandGetOpenEventsList(const Value& type) {
  SendCommand(COMMAND_GET_OPEN_EVENTS_LIST, {{"t", type}});
}

void cHeroCommands::CommandVoteGetInfo(const Value& voteId) { SendCommand(COMMAND_VOTE_GET_INFO, {{"vid", voteId}}); }

void cHeroCommands::CommandVoteAdd(const Value& voteId, const Value& answers) {
  SendCommand(COMMAND_VOTE_ADD, {{"vid", voteId}, {"v", answers}});
}

void cHeroCommands::CommandNewVoteGetData() { SendCommand(COMMAND_NEW_VOTE_GET_DATA); }

void cHeroCommands::CommandCreateVote(const Value& title, const Value& question, const Value& days,
                                      const Value& choices, const Value& answers) {
  SendCommand(COMMAND_CREATE_VOTE, {{"t", title}, {"q", question}, {"d", days}, {"v", choices}, {"a", answers}});
}

void cHeroCommands::CommandFractionBonusPay(const Value& amount) {
  SendCommand(COMMAND_FRACTION_BONUS_PAY, {{"c", amount}});
}

void cHeroCommands::CommandFractionBonusGet(const Value& bonusId) {
  SendCommand(COMMAND_FRACTION_BONUS_GET, {{"eid", bonusId}});
}

void cHeroCommands::CommandFractionBonusLeaders(const Value& group) {
  SendCommand(COMMAND_FRACTION_BONUS_LEADERS, {{"t", group}});
}

void cHeroCommands::CommandAutoeventInfo(const Value& eventId) {
  SendCommand(COMMAND_AUTOEVENT_GET_INFO, {{"aid", eventId}});
}

void cHeroCommands::CommandAutoeventData(const Value& eventId, const Value& minLevel, const Value& maxLevel,
                                         const Value& race, const Value& type) {
  SendCommand(COMMAND_AUTOEVENT_GET_DATA,
              {{"aid", eventId}, {"lmin", minLevel}, {"lmax", maxLevel}, {"tid", race}, {"pid", type}});
}

void cHeroCommands::CommandAutoeventCreate(const Value& filter) {
  SendCommand(COMMAND_AUTOEVENT_CREATE, {{"adds", filter}});
}

void cHeroCommands::CommandAutoeventCreateData(const Value& type, const Value& minLevel, const Value& maxLevel,
                                               const Value& rewardId, const Value& count, const Value& filter) {
  SendCommand(
      COMMAND_AUTOEVENT_CREATE_DATA,
      {{"taid", type}, {"lmin", minLevel}, {"lmax", maxLevel}, {"id", rewardId}, {"c", count}, {"adds", filter}});
}

void cHeroCommands::CommandGetHongAttacksLeaders(const Value& tab, const Value& month, const Value& year,
                                                 const Value& filter) {
  SendCommand(COMMAND_HONG_ATTACKS_LEADERS, {{"t", tab}, {"m", month}, {"y", year}, {"adds", filter}});
}

void cHeroCommands::CommandGetHongAttacksHeroBattles(const Value& id, const Value& month, const Value& year) {
  SendCommand(COMMAND_HONG_ATTACKS_HERO_BATTLES, {{"id", id}, {"m", month}, {"y", year}});
}

void cHeroCommands::CommandGetHongAttacksHistory(const Value& data) { SendCommand(COMMAND_HONG_ATTACKS_HISTORY, data); }

void cHeroCommands::CommandBotCheck(const Value& id, const Value& number, const Value& answer) {
  SendCommand(COMMAND_BOT_CHECK, {{"id", id}, {"t", number}, {"a", answer}});
}

void cHeroCommands::CommandBotCaptchaCheck(const Value& text, const Value& id, const Value& number,
                                           const Value& token) {
  SendCommand(COMMAND_BOT_CCHECK, {{"c", text}, {"id", id}, {"t", number}, {"tt", token}});
}
