/*
 * Keeps the names of the server commands beside the methods that send them, so a request can be
 * looked up from either end. The class sits on top of cHeroState, inherits its constructors and
 * adds no data of its own. A call goes from a window or control to a method here and on to
 * SendCommand, while the name constants are public and open to other code as well. A new command
 * needs a constant, a declaration and a definition that picks the keys.
 */
#pragma once

#include "brindlefen/areas/hero/cHeroState.h"

// What the hero module can ask of the server. A sender checks nothing and waits for nothing.
class cHeroCommands : public cHeroState {
 public:
  // Each constant is a plain pointer to characters. Comparing two such pointers with == compares
  // addresses and not text, so a received name should be matched through a string type.
  static constexpr auto COMMAND_MAKE_HERO_WINDOW = "MakeHeroW";
  static constexpr auto COMMAND_GET_HEROW_CONTAINER = "GetHeroWContainer";
  static constexpr auto COMMAND_GET_HERO_SKILLS = "GetHeroSkills";
  // The text is what goes to the server, and it doesn't always follow the constant: this one has
  // `Hero` in it, and COMMAND_REFERALS is just `Refs`. Search for the text as well as the constant
  // when following a command.
  static constexpr auto COMMAND_GET_PERKS = "GetHeroPerks";
  static constexpr auto COMMAND_GET_SPELLS = "GetHeroSpells";
  static constexpr auto COMMAND_GET_HERO_MEDALS = "GetHeroMedals";
  static constexpr auto COMMAND_GET_BATTLES = "GetBattles";
  static constexpr auto COMMAND_GET_QUESTS = "GetHeroQuests";
  static constexpr auto COMMAND_QUEST_INFO = "GetQuestInfo";
  static constexpr auto COMMAND_REFERALS = "Refs";
  static constexpr auto COMMAND_GET_NOTE = "GetNote";
  static constexpr auto COMMAND_SET_NOTE = "SetNote";
  static constexpr auto COMMAND_VASSALS = "Vassals";
  static constexpr auto COMMAND_SET_VASSAL_TYPE = "SetVassalType";
  static constexpr auto COMMAND_PACK_VASSAL = "PackVassal";
  // The item names differ only in their last word and several take the same arguments, so the name
  // alone decides whether an item is sold or destroyed.
  static constexpr auto COMMAND_ITEM_ACTION_DELETE = "ItemDelete";
  static constexpr auto COMMAND_ITEM_ACTION_ON = "ItemOn";
  static constexpr auto COMMAND_ITEM_ACTION_OFF = "ItemOff";
  static constexpr auto COMMAND_ITEM_ACTION_SELL = "ItemSell";
  static constexpr auto COMMAND_ITEM_ACTION_TRADE = "ItemTrade";
  static constexpr auto COMMAND_ITEM_ACTION_POST = "ItemPost";
  static constexpr auto COMMAND_ITEM_ACTION_USE = "ItemUse";
  static constexpr auto COMMAND_ITEM_ACTION_REPAIR = "ItemRepair";

  // Names for the army, the skills and the saved sets, in roughly the order of their senders
  // below.
  static constexpr auto COMMAND_SET_UNIT_SLOT = "SetUnitSlot";
  static constexpr auto COMMAND_UNIT_ACTION_PACK = "UnitPack";
  // The first of two healing requests: this one names the stack's slot and id, and
  // COMMAND_UNIT_ACTION_HEAL then names a scroll type and a count.
  static constexpr auto COMMAND_UNIT_ACTION_HEAL_SCROLL = "GetHealScroll";
  static constexpr auto COMMAND_UNIT_ACTION_HEAL = "HealByScroll";
  static constexpr auto COMMAND_CLEAR_TACTIC = "ClearTactic";
  static constexpr auto COMMAND_LEARN_SKILL = "LearnSkill";
  static constexpr auto COMMAND_CLEAR_SKILLS = "ClearSkills";
  static constexpr auto COMMAND_TAKE_SPELL = "TakeSpell";
  // Not to be confused with COMMAND_ITEM_REMOVE_SPELLS, whose text is `RemoveSpells`: this one is
  // sent without arguments, that one names an item and a tool.
  static constexpr auto COMMAND_REMOVE_SPELLS = "ClearSpells";
  static constexpr auto COMMAND_TAKE_PERK = "TakePerk";
  static constexpr auto COMMAND_UNDRESS = "Undress";
  static constexpr auto COMMAND_SAVE_DRESS = "SaveDress";
  static constexpr auto COMMAND_LOAD_DRESS = "LoadDress";
  static constexpr auto COMMAND_SAVE_SKILLS = "SaveSkills";
  static constexpr auto COMMAND_LOAD_SKILLS = "LoadSkills";
  // Saved spells are called `Casts` in the text, while the constants and senders say magic.
  static constexpr auto COMMAND_SAVE_MAGIC = "SaveCasts";
  static constexpr auto COMMAND_LOAD_MAGIC = "LoadCasts";
  static constexpr auto COMMAND_LOAD_ALL_SAVES = "LoadAllSaves";

  static constexpr auto COMMAND_SAVE_BLOCKED_SPELLS = "SaveBlockedSpells";
  static constexpr auto COMMAND_RESTORE_ITEM = "RestoreItem";
  // The spelling is part of the name that is sent, so it can change only together with the server.
  static constexpr auto COMMAND_MAKE_JEWERLY_HOLE = "MakeJewerlyHole";
  static constexpr auto COMMAND_INLAY = "Inlay";
  static constexpr auto COMMAND_DEINLAY = "DeInlay";
  // Sent by CommandGetEffectFromItem; the method's name says get where the command says choose.
  static constexpr auto COMMAND_CHOOSE_EFFECT_FROM_ITEM = "ChooseEffectFromItem";
  static constexpr auto COMMAND_CLEAR_EFFECTS = "ClearEffects";
  static constexpr auto COMMAND_DRESTORE = "DRestore";
  static constexpr auto COMMAND_ITEM_REMOVE_SPELLS = "RemoveSpells";
  static constexpr auto COMMAND_ITEM_REMOVE_NAME = "RemoveName";
  static constexpr auto COMMAND_ITEM_RENAME = "ItemRename";
  static constexpr auto COMMAND_MEDALS_CHANGE = "MedalsChange";
  static constexpr auto COMMAND_ITEM_DISASSEMBLE = "Disassemble";
  static constexpr auto COMMAND_CHOOSE_FROM_LIST = "ChooseFromList";
  static constexpr auto COMMAND_GET_SPEC = "GetSpec";
  static constexpr auto COMMAND_USE_TALISMAN = "UseTalisman";
  static constexpr auto COMMAND_TO_BAG = "ToBag";
  static constexpr auto COMMAND_TO_BAG_ALL = "ToBagAll";
  static constexpr auto COMMAND_FROM_BAG = "FromBag";
  static constexpr auto COMMAND_FROM_BAG_ALL = "FromBagAll";
  static constexpr auto COMMAND_SHORTCUT_GET = "GetShortcuts";
  // Sent with a fixed argument, unlike COMMAND_SHORTCUT_GET, which goes out with none.
  static constexpr auto COMMAND_SHORTCUT_FOR = "ForShortcut";
  static constexpr auto COMMAND_SHORTCUT_ADD = "AddShortcut";
  static constexpr auto COMMAND_SHORTCUT_DEL = "DelShortcut";
  static constexpr auto COMMAND_SHORTCUT_USE = "UseShortcut";

  static constexpr auto COMMAND_COMPASS = "Compass";
  static constexpr auto COMMAND_USE_POINT = "UsePoint";
  static constexpr auto COMMAND_POINT_NOTE = "PointNote";
  static constexpr auto COMMAND_HIDE_BOOK_RECORD = "HideBookRecord";
  static constexpr auto COMMAND_RESTORE_BOOK = "RestoreBook";
  static constexpr auto COMMAND_CLANPORT = "ClanPort";
  static constexpr auto COMMAND_CLAN_PARTY_PORT = "ClanPartyPort";
  static constexpr auto COMMAND_REQUEST = "Request";
  static constexpr auto COMMAND_EXCHANGE_LIST = "ExchangeList";
  static constexpr auto COMMAND_EXCHANGE = "Exchange";
  static constexpr auto COMMAND_GIFT = "Gift";
  static constexpr auto COMMAND_UNGIFT = "UnGift";
  // The second word has a small `i` in `ReturnClanitem`, while the method is
  // CommandReturnClanItem. The text has to be kept letter for letter.
  static constexpr auto COMMAND_RETURN_CLANITEM = "ReturnClanitem";
  static constexpr auto COMMAND_REROLL = "Reroll";
  static constexpr auto COMMAND_REBORN = "Reborn";

  static constexpr auto COMMAND_PARTY_JOIN = "PartyJoin";
  static constexpr auto COMMAND_PARTY_REJECT = "PartyReject";
  // Two methods share this name, CommandPartyInfo and PollPartyInfo, so the name alone doesn't
  // show which of them asked.
  static constexpr auto COMMAND_PARTY_INFO = "PartyInfo";
  static constexpr auto COMMAND_MENTORING_ACCEPT = "MentoringAccept";
  static constexpr auto COMMAND_MENTORING_REJECT = "MentoringReject";
  static constexpr auto COMMAND_MENTORING_BREAK_BY_MENTOR = "MentoringBreakByMentor";
  static constexpr auto COMMAND_MENTORING_BREAK_BY_STUDENT = "MentoringBreakByStudent";

  static constexpr auto COMMAND_GET_HONG_TAB = "GetHongTab";
  static constexpr auto COMMAND_GET_OPEN_EVENTS_LIST = "GetOpenEventsList";

  static constexpr auto COMMAND_BOT_CHECK = "BotCheck";
  // One letter apart from COMMAND_BOT_CHECK, but with other keys: the typed text is under `c`
  // here, and the answer is under `a` there.
  static constexpr auto COMMAND_BOT_CCHECK = "BotCCheck";

  using cHeroState::cHeroState;

  // The hero window, its tabs and its items.
  void CommandGetHeroWContainer(const Value& container);
  void CommandGetHeroSkills();
  void CommandGetPerks();
  void CommandGetHeroSpells();
  void CommandGetHeroMedals();
  // Takes `id`, `m`, `y`, `pvp` and the page `p`, counted from 1.
  void CommandGetBattles(const Value& data);
  // Asks for the whole list; CommandQuestInfo then takes the id of one quest.
  void CommandQuests();
  void CommandQuestInfo(const Value& questId);
  void CommandReferals();
  void CommandGetNote();
  void CommandSetNote(const Value& text);
  void CommandVassals();
  void CommandSetVassalType(const Value& id, const Value& behaviour);
  void CommandPackVassal(const Value& id);
  // The count has no default in the commands that give an item away or destroy it, so the caller
  // has to state how many.
  void CommandItemActionDelete(const Value& container, const Value& id, const Value& count);
  void CommandItemActionOn(const Value& container, const Value& id);
  void CommandItemActionOff(const Value& container, const Value& id);
  void CommandItemActionSell(const Value& container, const Value& id, const Value& count);
  void CommandItemActionTrade(const Value& container, const Value& id, const Value& count);
  void CommandItemActionPost(const Value& container, const Value& id, const Value& count);
  // Left out, `extras` adds nothing. Its keys share one level with `from`, `id` and `c`, so they
  // need other names.
  void CommandItemActionUse(const Value& container, const Value& id, const Value& count, const Value& extras = {});
  void CommandItemActionRepair(const Value& container, const Value& id);

  // The army, skills, perks, spells and saved sets. Sets count from 1.
  void CommandSetUnitSlot(const Value& id, const Value& from, const Value& to, const Value& count = 0);
  // The limit on the count is the caller's job: the pack window, for example, allows no more than
  // the healthy units.
  void CommandUnitPack(const Value& id, const Value& count);
  // Takes the slot first, unlike CommandSetUnitSlot, which begins with the id.
  void CommandGetHealScroll(const Value& slot, const Value& id);
  void CommandHealByScroll(const Value& stackId, const Value& scrollType, const Value& count);
  void CommandClearTactic();
  void CommandLearnSkill(const Value& id);
  void CommandClearSkills();
  // Count before id; almost all the other senders that take both put the id first.
  void CommandTakeSpell(const Value& count, const Value& id);
  void CommandRemoveSpells();
  void CommandTakePerk(const Value& id, const Value& points);
  void CommandUnDress();
  // A plain int goes out as it is, so the first set is 1 and no caller should pass an index
  // counted from 0.
  void CommandSaveDress(int set);
  void CommandLoadDress(int set);
  void CommandSaveSkills(int set);
  void CommandLoadSkills(int set);
  void CommandSaveMagic(int set);
  void CommandLoadMagic(int set);
  // Takes one number, so the saves it loads are those stored under the same number.
  void CommandLoadAllSaves(int set);

  // Item services, bags and the quick-access panel. The tool is the item whose use opened the picker.
  void CommandSaveBlockedSpells(const Value& id, const Value& spells);
  // The senders up to CommandDisassemble that take a tool have it as the second argument, apart
  // from CommandDRestore, where it is third, and CommandMedalsChange, where it is first. All the
  // types are Value, so the order is the only guard.
  void CommandRestoreItem(const Value& id, const Value& toolId);
  void CommandMakeJewerlyHole(const Value& id, const Value& toolId);
  void CommandInlay(const Value& id, const Value& toolId);
  void CommandDeInlay(const Value& id, const Value& toolId, const Value& keepStones);
  void CommandGetEffectFromItem(const Value& id, const Value& effectId);
  void CommandClearEffects(const Value& id, const Value& effectIds);
  void CommandDRestore(const Value& id, const Value& count, const Value& toolId);
  void CommandRemoveItemSpells(const Value& id, const Value& toolId);
  void CommandRemoveItemName(const Value& id, const Value& toolId);
  void CommandItemRename(const Value& id, const Value& toolId, const Value& name);
  void CommandMedalsChange(const Value& toolId, const Value& recordType, const Value& place);
  void CommandDisassemble(const Value& id, const Value& toolId);
  void CommandChooseFromList(const Value& id, const Value& number);
  // The second argument is the chosen spec and not a tool, though it shares the key `sid` with the
  // tools.
  void CommandGetSpec(const Value& id, const Value& specId);
  void CommandUseTalisman(const Value& id, const Value& unitType);
  void CommandToBag(const Value& bagId, const Value& id);
  void CommandToBagAll(const Value& bagId);
  void CommandFromBag(const Value& bagId, const Value& id);
  void CommandFromBagAll(const Value& bagId);
  void CommandGetShortcut();
  void CommandForShortcut();
  void CommandAddShortcut(const Value& id);
  void CommandDelShortcut(const Value& id);
  // The extras are sent as a single nested value here, so their keys can't collide with the
  // others. An empty value is still sent when they are left out.
  void CommandUseShortcut(const Value& id, const Value& count, const Value& extras = {});

  // Travel, records, exchanges, storage, gifts and progress.
  void CommandCompass();
  void CommandUsePoint(const Value& id);
  void CommandPointNote(const Value& id, const Value& note);
  void CommandHideBookRecord(const Value& recordId);
  void CommandRestoreBook();
  void CommandClanPort(const Value& heroId);
  // The first id is separate from the hero's; CommandClanPort takes only the hero.
  void CommandClanPartyPort(const Value& id, const Value& heroId);
  void CommandRequest(const Value& id, const Value& answer);
  void CommandExchangeList(const Value& id, const Value& dialogId);
  void CommandExchange(const Value& id);
  void CommandGift(const Value& id, const Value& recipient, const Value& text);
  // The last argument decides about the signature and has no default, so each caller has to
  // choose.
  void CommandUnGift(const Value& id, const Value& toolId, const Value& removeSignature);
  void CommandReturnClanItem(const Value& id, const Value& scroll, const Value& entryParams);
  void CommandReroll();
  void CommandReborn(const Value& portrait, const Value& currency);

  // Mail, party and mentoring.
  void CommandPartyJoin(const Value& partyId);
  void CommandPartyReject(const Value& partyId);
  // Takes no party id: the one in the hero's state is used, so call it after that state has been
  // updated.
  void CommandPartyInfo();
  // Use this for repeated background requests; it differs from CommandPartyInfo only in going
  // through SendPoll.
  void PollPartyInfo();
  void CommandMentoringAccept(const Value& mentorId);
  void CommandMentoringReject(const Value& mentorId);
  // Needs the student's id, because a mentor's request has to say which bond to end; the student's
  // own version takes no argument.
  void CommandMentoringBreakByMentor(const Value& studentId);
  void CommandMentoringBreakByStudent();

  // The altar, the Tactics arena and the gong hall.
  // Takes `id`, `month`, `year` and the page `p`, counted from 1.
  void CommandGetHongTab(const Value& tab, const Value& filter = {});
  void CommandGetOpenEventsList(const Value& type);
  // Takes `adds`, and either the page `p`, counted from 0, or the `id` of an attack.

  // Anti-automation checks.
  void CommandBotCheck(const Value& id, const Value& number, const Value& answer);
  // Starts with the typed text, where CommandBotCheck starts with the id, so arguments can't
  // simply be copied from one call to the other.
  void CommandBotCaptchaCheck(const Value& text, const Value& id, const Value& number, const Value& token);
};
