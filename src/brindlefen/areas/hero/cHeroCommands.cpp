/*
 * Turns calls of the hero module into server commands: each method puts its arguments under short
 * keys and hands them to SendCommand, or to SendPoll in the case of PollPartyInfo. Nothing is
 * returned and no member is changed here, so a caller learns of the result elsewhere. Arguments go
 * out unchecked and almost unchanged; the battle page is the one that is recalculated. The same
 * key means different things in different commands, such as `c`, `t` and `n`, so a key has to be
 * read together with its command.
 */
#include "brindlefen/areas/hero/cHeroCommands.h"

namespace {

// Goes out with the page number in each request for battles, so the size of a page is set on this
// side.
constexpr int BATTLES_PER_PAGE = 9;

}  // namespace

// Here `c` is the container itself; the item commands below send the container as `from` and use
// `c` for a count.
void cHeroCommands::CommandGetHeroWContainer(const Value& container) {
  SendCommand(COMMAND_GET_HEROW_CONTAINER, {{"c", container}});
}

void cHeroCommands::CommandGetHeroSkills() { SendCommand(COMMAND_GET_HERO_SKILLS); }

void cHeroCommands::CommandGetPerks() { SendCommand(COMMAND_GET_PERKS); }

void cHeroCommands::CommandGetHeroSpells() { SendCommand(COMMAND_GET_SPELLS); }

void cHeroCommands::CommandGetHeroMedals() { SendCommand(COMMAND_GET_HERO_MEDALS); }

// Callers count pages from 1 and the request counts from 0, so page 1 goes out as 0 and page 3 as
// 2. The record is rebuilt key by key, and other fields in `data` are not sent.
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

// The behaviour travels as `t`, a key that other commands use for a text, a currency or a tab.
void cHeroCommands::CommandSetVassalType(const Value& id, const Value& behaviour) {
  SendCommand(COMMAND_SET_VASSAL_TYPE, {{"id", id}, {"t", behaviour}});
}

void cHeroCommands::CommandPackVassal(const Value& id) { SendCommand(COMMAND_PACK_VASSAL, {{"id", id}}); }

// Deleting, selling, trading, posting and using share the keys `from`, `id` and `c`, so only the
// command name tells them apart. A wrong constant in one of them would still send a well-formed
// request for another action.
void cHeroCommands::CommandItemActionDelete(const Value& container, const Value& id, const Value& count) {
  SendCommand(COMMAND_ITEM_ACTION_DELETE, {{"from", container}, {"id", id}, {"c", count}});
}

// Putting on, taking off and repairing concern one item as a whole, so no count is sent.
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
  // The extras are laid beside the fixed keys, not nested. They are set last, so an extra called
  // `from`, `id` or `c` would take the place of the argument. With no extras the three fixed keys
  // go out alone.
  for (const auto& [key, value] : extras.Entries()) params.Set(key, value);
  SendCommand(COMMAND_ITEM_ACTION_USE, params);
}

void cHeroCommands::CommandItemActionRepair(const Value& container, const Value& id) {
  SendCommand(COMMAND_ITEM_ACTION_REPAIR, {{"from", container}, {"id", id}});
}

// The army strip passes 0 as the count to move a whole stack. Moving all of stack 12 from slot 2
// to slot 5 sends id 12, from 2, to 5, c 0.
void cHeroCommands::CommandSetUnitSlot(const Value& id, const Value& from, const Value& to, const Value& count) {
  SendCommand(COMMAND_SET_UNIT_SLOT, {{"id", id}, {"from", from}, {"to", to}, {"c", count}});
}

// The stack is named by its id alone, without its slot, so the command still fits if the stack has
// moved while the count window was open.
void cHeroCommands::CommandUnitPack(const Value& id, const Value& count) {
  SendCommand(COMMAND_UNIT_ACTION_PACK, {{"id", id}, {"c", count}});
}

// The heal icon of a stack leads here. The slot comes before the id; both are Values, so the
// compiler won't notice a swap.
void cHeroCommands::CommandGetHealScroll(const Value& slot, const Value& id) {
  SendCommand(COMMAND_UNIT_ACTION_HEAL_SCROLL, {{"s", slot}, {"id", id}});
}

// Unlike its neighbours, this one sends the stack as `uid`, because the request also has to name
// the scroll, as `iid`.
void cHeroCommands::CommandHealByScroll(const Value& stackId, const Value& scrollType, const Value& count) {
  SendCommand(COMMAND_UNIT_ACTION_HEAL, {{"uid", stackId}, {"iid", scrollType}, {"c", count}});
}

// Sent when the player unticks the box for keeping the formation; ticking it sends nothing.
void cHeroCommands::CommandClearTactic() { SendCommand(COMMAND_CLEAR_TACTIC); }

void cHeroCommands::CommandLearnSkill(const Value& id) { SendCommand(COMMAND_LEARN_SKILL, {{"id", id}}); }

void cHeroCommands::CommandClearSkills() { SendCommand(COMMAND_CLEAR_SKILLS); }

// The count comes first and the id second, the reverse of CommandUnitPack. Swapped arguments would
// compile and ask for the wrong spell.
void cHeroCommands::CommandTakeSpell(const Value& count, const Value& id) {
  SendCommand(COMMAND_TAKE_SPELL, {{"c", count}, {"id", id}});
}

void cHeroCommands::CommandRemoveSpells() { SendCommand(COMMAND_REMOVE_SPELLS); }

// The points go out as `v`, not as the `c` used for counts.
void cHeroCommands::CommandTakePerk(const Value& id, const Value& points) {
  SendCommand(COMMAND_TAKE_PERK, {{"id", id}, {"v", points}});
}

void cHeroCommands::CommandUnDress() { SendCommand(COMMAND_UNDRESS); }

// The number of the set is sent as `id`, counted from 1 and not shifted, unlike the battle page.
// The other commands for saved sets do the same.
void cHeroCommands::CommandSaveDress(int set) { SendCommand(COMMAND_SAVE_DRESS, {{"id", set}}); }

void cHeroCommands::CommandLoadDress(int set) { SendCommand(COMMAND_LOAD_DRESS, {{"id", set}}); }

void cHeroCommands::CommandSaveSkills(int set) { SendCommand(COMMAND_SAVE_SKILLS, {{"id", set}}); }

void cHeroCommands::CommandLoadSkills(int set) { SendCommand(COMMAND_LOAD_SKILLS, {{"id", set}}); }

void cHeroCommands::CommandSaveMagic(int set) { SendCommand(COMMAND_SAVE_MAGIC, {{"id", set}}); }

void cHeroCommands::CommandLoadMagic(int set) { SendCommand(COMMAND_LOAD_MAGIC, {{"id", set}}); }

void cHeroCommands::CommandLoadAllSaves(int set) { SendCommand(COMMAND_LOAD_ALL_SAVES, {{"id", set}}); }

// The blocked spells go out in one value under `l`, so one command carries them together.
void cHeroCommands::CommandSaveBlockedSpells(const Value& id, const Value& spells) {
  SendCommand(COMMAND_SAVE_BLOCKED_SPELLS, {{"id", id}, {"l", spells}});
}

// In the item services `id` is the item worked on and `sid` the tool used on it. Swapping the two
// still gives a valid-looking request, with the tool as the target.
void cHeroCommands::CommandRestoreItem(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_RESTORE_ITEM, {{"id", id}, {"sid", toolId}});
}

void cHeroCommands::CommandMakeJewerlyHole(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_MAKE_JEWERLY_HOLE, {{"id", id}, {"sid", toolId}});
}

void cHeroCommands::CommandInlay(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_INLAY, {{"id", id}, {"sid", toolId}});
}

// `t` carries the choice about the stones; it is passed on as given, without being turned into a
// flag.
void cHeroCommands::CommandDeInlay(const Value& id, const Value& toolId, const Value& keepStones) {
  SendCommand(COMMAND_DEINLAY, {{"id", id}, {"sid", toolId}, {"t", keepStones}});
}

void cHeroCommands::CommandGetEffectFromItem(const Value& id, const Value& effectId) {
  SendCommand(COMMAND_CHOOSE_EFFECT_FROM_ITEM, {{"id", id}, {"eid", effectId}});
}

// Takes several effects in one value under `e`, where CommandGetEffectFromItem names a single one
// under `eid`.
void cHeroCommands::CommandClearEffects(const Value& id, const Value& effectIds) {
  SendCommand(COMMAND_CLEAR_EFFECTS, {{"id", id}, {"e", effectIds}});
}

// The count stands between the two ids here, so the tool is the third argument and not the second.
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

// There is no `id` in this request: the tool comes first, and the record is named by `ttid` and
// `place`.
void cHeroCommands::CommandMedalsChange(const Value& toolId, const Value& recordType, const Value& place) {
  SendCommand(COMMAND_MEDALS_CHANGE, {{"sid", toolId}, {"ttid", recordType}, {"place", place}});
}

void cHeroCommands::CommandDisassemble(const Value& id, const Value& toolId) {
  SendCommand(COMMAND_ITEM_DISASSEMBLE, {{"id", id}, {"sid", toolId}});
}

// `n` is a number here, while CommandItemRename and CommandSetNote send text under the same key.
void cHeroCommands::CommandChooseFromList(const Value& id, const Value& number) {
  SendCommand(COMMAND_CHOOSE_FROM_LIST, {{"id", id}, {"n", number}});
}

// `sid` names the chosen spec here and not a tool, although the request looks just like those of
// the item services.
void cHeroCommands::CommandGetSpec(const Value& id, const Value& specId) {
  SendCommand(COMMAND_GET_SPEC, {{"id", id}, {"sid", specId}});
}

void cHeroCommands::CommandUseTalisman(const Value& id, const Value& unitType) {
  SendCommand(COMMAND_USE_TALISMAN, {{"id", id}, {"tid", unitType}});
}

// The bag comes before the item, as in CommandFromBag. The variants for a whole bag send only
// `bid`.
void cHeroCommands::CommandToBag(const Value& bagId, const Value& id) {
  SendCommand(COMMAND_TO_BAG, {{"bid", bagId}, {"id", id}});
}

void cHeroCommands::CommandToBagAll(const Value& bagId) { SendCommand(COMMAND_TO_BAG_ALL, {{"bid", bagId}}); }

void cHeroCommands::CommandFromBag(const Value& bagId, const Value& id) {
  SendCommand(COMMAND_FROM_BAG, {{"bid", bagId}, {"id", id}});
}

void cHeroCommands::CommandFromBagAll(const Value& bagId) { SendCommand(COMMAND_FROM_BAG_ALL, {{"bid", bagId}}); }

void cHeroCommands::CommandGetShortcut() { SendCommand(COMMAND_SHORTCUT_GET); }

// `t` is a constant of the request, so the caller has nothing to choose.
void cHeroCommands::CommandForShortcut() { SendCommand(COMMAND_SHORTCUT_FOR, {{"t", 0}}); }

void cHeroCommands::CommandAddShortcut(const Value& id) { SendCommand(COMMAND_SHORTCUT_ADD, {{"id", id}}); }

void cHeroCommands::CommandDelShortcut(const Value& id) { SendCommand(COMMAND_SHORTCUT_DEL, {{"id", id}}); }

// A shortcut has no container to name, so `from` is fixed at -1. The extras stay together under
// `ap`, whereas CommandItemActionUse spreads them among the other keys; extras of uid 7 go out as
// ap with uid 7 inside.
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

// `id` and `hid` are separate here; CommandClanPort sends the hero alone.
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

// The recipient goes out as `n` and the message as `t`.
void cHeroCommands::CommandGift(const Value& id, const Value& recipient, const Value& text) {
  SendCommand(COMMAND_GIFT, {{"id", id}, {"n", recipient}, {"t", text}});
}

void cHeroCommands::CommandUnGift(const Value& id, const Value& toolId, const Value& removeSignature) {
  SendCommand(COMMAND_UNGIFT, {{"id", id}, {"sid", toolId}, {"d", removeSignature}});
}

// The entry parameters are sent as one nested value under `p`, the key that stands for a page in
// the battle request.
void cHeroCommands::CommandReturnClanItem(const Value& id, const Value& scroll, const Value& entryParams) {
  SendCommand(COMMAND_RETURN_CLANITEM, {{"id", id}, {"s", scroll}, {"p", entryParams}});
}

void cHeroCommands::CommandReroll() { SendCommand(COMMAND_REROLL); }

// The portrait is what `id` means here; the hero isn't named in the request.
void cHeroCommands::CommandReborn(const Value& portrait, const Value& currency) {
  SendCommand(COMMAND_REBORN, {{"id", portrait}, {"t", currency}});
}

void cHeroCommands::CommandPartyJoin(const Value& partyId) { SendCommand(COMMAND_PARTY_JOIN, {{"pid", partyId}}); }

void cHeroCommands::CommandPartyReject(const Value& partyId) { SendCommand(COMMAND_PARTY_REJECT, {{"pid", partyId}}); }

// The party id is read from the hero's state at the moment of sending, so the state must already
// hold the party that is meant.
void cHeroCommands::CommandPartyInfo() { SendCommand(COMMAND_PARTY_INFO, {{"pid", GetHeroPartyId()}}); }

// Same command and payload as above, but sent through SendPoll. A change to one request has to be
// made in the other too.
void cHeroCommands::PollPartyInfo() { SendPoll(COMMAND_PARTY_INFO, {{"pid", GetHeroPartyId()}}); }

void cHeroCommands::CommandMentoringAccept(const Value& mentorId) {
  SendCommand(COMMAND_MENTORING_ACCEPT, {{"hid", mentorId}});
}

void cHeroCommands::CommandMentoringReject(const Value& mentorId) {
  SendCommand(COMMAND_MENTORING_REJECT, {{"hid", mentorId}});
}

// `hid` names the other side of the bond: the student here, the mentor when accepting or
// rejecting.
void cHeroCommands::CommandMentoringBreakByMentor(const Value& studentId) {
  SendCommand(COMMAND_MENTORING_BREAK_BY_MENTOR, {{"hid", studentId}});
}

// The student's side sends no id, so the mentor isn't named.
void cHeroCommands::CommandMentoringBreakByStudent() { SendCommand(COMMAND_MENTORING_BREAK_BY_STUDENT); }

void cHeroCommands::CommandGetHongTab(const Value& tab, const Value& filter) {
  SendCommand(COMMAND_GET_HONG_TAB, {{"t", tab}, {"adds", filter}});
}

void cHeroCommands::CommandGetOpenEventsList(const Value& type) {
  SendCommand(COMMAND_GET_OPEN_EVENTS_LIST, {{"t", type}});
}

// The answer goes out as `a` beside the check's `id` and its number `t`; here too the keys differ
// from the parameter names.
void cHeroCommands::CommandBotCheck(const Value& id, const Value& number, const Value& answer) {
  SendCommand(COMMAND_BOT_CHECK, {{"id", id}, {"t", number}, {"a", answer}});
}

// The typed text comes first and the id second, the reverse of CommandBotCheck. It travels as `c`,
// and the token as `tt` because `t` is taken by the number.
void cHeroCommands::CommandBotCaptchaCheck(const Value& text, const Value& id, const Value& number,
                                           const Value& token) {
  SendCommand(COMMAND_BOT_CCHECK, {{"c", text}, {"id", id}, {"t", number}, {"tt", token}});
}
