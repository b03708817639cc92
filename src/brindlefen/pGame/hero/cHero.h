#pragma once

#include <optional>

#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGame/hero/cBattlePages.h"
#include "brindlefen/pGame/hero/cHeroCommands.h"
#include "brindlefen/pGame/hero/cItemPicker.h"
#include "brindlefen/pUtils/cTimer.h"

class cBagWindow;
class cShortcutsPanel;
class cDailyQuests;
class cHeroArmy;
class cHeroWindow;

// The chosen hero: its state (cHeroState), its commands (cHeroCommands), the server's actions and the windows they
// open.
class cHero : public cHeroCommands, public cCommonItem::Magnifiers {
 public:
  static constexpr auto ID = cMain::MODULE_ID_HERO;

  static constexpr int SCHOOL_ID_FIRE = 43, SCHOOL_ID_EARTH = 40, SCHOOL_ID_AIR = 37, SCHOOL_ID_WATER = 34;

  static constexpr int TAB_ID_INVENTORY = 0, TAB_ID_SKILLS = 1, TAB_ID_PERKS = 2, TAB_ID_SPELLS = 3;
  static constexpr int TAB_ID_ACHIEVEMENT = 4, TAB_ID_BATTLES = 5, TAB_ID_QUESTS = 6, TAB_ID_REFERALS = 7;
  static constexpr int TAB_ID_NOTE = 8, TAB_ID_VASSALS = 9;

  static constexpr int CONTAINER_ID_DOLL = 0, CONTAINER_ID_SKILLS = 1, CONTAINER_ID_PERKS = 2, CONTAINER_ID_SPELLS = 3;
  static constexpr int CONTAINER_ID_STORE = 4, CONTAINER_ID_BACKPACK = 5, CONTAINER_ID_BACKPACK_COMMON = 6;
  static constexpr int CONTAINER_ID_BACKPACK_RESOURCE = 7, CONTAINER_ID_BACKPACK_INGREDIENT = 8;
  static constexpr int CONTAINER_ID_BACKPACK_QUEST = 9, CONTAINER_ID_BACKPACK_PRESENT = 10;
  static constexpr int CONTAINER_ID_BACKPACK_SCROLLS = 11, CONTAINER_ID_BATTLES = 12, CONTAINER_ID_REFERALS = 13;
  static constexpr int CONTAINER_ID_QUESTS = 14, CONTAINER_ID_INFO = 15, CONTAINER_ID_ACHIEVEMENT = 16;
  static constexpr int CONTAINER_ID_VASSALS = 17;

  static constexpr int SLOT_HEAD = 1, SLOT_SHOULDERS = 2, SLOT_NECK = 3, SLOT_RIGHT_HAND = 4, SLOT_LEFT_HAND = 5;
  static constexpr int SLOT_TORSO = 6, SLOT_RIGHT_RING = 7, SLOT_LEFT_RING = 8, SLOT_FEET = 9, SLOT_BALLISTA = 10;
  static constexpr int SLOT_AMMO_CART = 11, SLOT_FIRST_AID_TENT = 12, SLOT_CATAPULT = 13, SLOT_MISC1 = 14;
  static constexpr int SLOT_MISC2 = 15, SLOT_MISC3 = 16, SLOT_MISC4 = 17, SLOT_MISC5 = 18, SLOT_SPELLBOOK = 19;
  static constexpr int SLOT_BACKPACK = 20, SLOT_RESOURCE = 21, SLOT_CITY_STORE = 22, SLOT_QUEST_ITEMS = 23;
  static constexpr int SLOT_SCROLLS = 24, SLOT_MARKS = 25, SLOT_ID_PET = 28, SLOT_MARKS2 = 29, SLOT_MISC6 = 30;
  static constexpr int SLOT_ID_MASQUE = 31, SLOT_ID_TATU = 32;

  // The parts of a Tactics hero that its editors change, each of which the server answers on its own.
  enum class TacticPart { Army, Items, Spells, Skills, Others };

  // What the hero needs of the areas above it, which their modules fill in as they are made. A hook that nothing has
  // filled does nothing and gives an empty result. The areas above that need the same deed call these too.
  struct Hooks {
    // Whether the own hero's figure is walking on the map.
    Function<bool()> isHeroWalking;
    // Stops the own hero's walk on the map and starts the idle refresh.
    Function<void()> stopWalk;
    // Shows the wait cover over the map's land, or takes it away; nothing while the map is closed.
    Function<void(bool shown)> coverMap;

    // Writes a line, which ends with its own line break, into the chat's common tab, while there is a chat.
    Function<void(const QString& html)> writeInChat;
    // The astrologers' news, as a block with its heading.
    Function<QString(const Value& params)> describeAstrologers;
    // The common cause's news, as a block with its heading.
    Function<QString(const Value& params)> describeCommonCause;
    // The template of an event log's entry of that type.
    Function<QString(const Value& type)> describeLogEntry;

    // Opens the window of a new letter. `params` may hold the addressee `hname`, and the `t`, `b` and `id` of the
    // letter that is answered.
    Function<void(const Value& params)> openNewLetter;
    // Closes the window of the new letter, which the server has sent.
    Function<void()> letterSent;
    // Closes the post's windows; they can be opened again.
    Function<void()> closePost;

    // Lets the toolbar's party button be pressed, or not.
    Function<void(bool enabled)> enablePartyButton;
    // Whether the party's window is shown.
    Function<bool()> isPartyShown;
    // Takes a hero out of the party's members.
    Function<void(const Value& heroId)> dropPartyMember;
    // Closes the party's window. Without a value its own visibility is stored for the next time.
    Function<void(std::optional<bool> containerVisible)> closeParty;

    // Draws the hero's mana anew.
    Function<void()> showHeroMana;
    // Draws the health of the hero's army anew.
    Function<void()> showHeroHealth;
    // The hero's units have changed (`u` of the params): the windows that hire or show them count anew.
    Function<void(const Value& params)> unitsChanged;
    // The hero's resources may have changed: what shows them for buying reads them anew.
    Function<void()> resourcesChanged;

    // Asks the server for the account's heroes, which opens the choice of hero.
    Function<void()> askForHeroes;
    // Opens the purse on that tab.
    Function<void(int tab)> openPurse;

    // The panel of a hero's medals and titles, of that size.
    Function<Ref<cControlBase>(const Value& params, double width, double height)> makeAchievements;
    // A paged list of battles.
    Function<Ref<cBattlePages>(const cBattlePages::Options& options)> makeBattleList;

    // Opens the altar's window, unless it is open, and shows those tabs.
    Function<void(const Value& tabs)> openAltar;
    // A price at the altar, in the second currency.
    Function<QString(double amount)> describeAltarPrice;
    // Opens the shop of that id; the clan, when it is given, is the one whose shop it is.
    Function<void(const Value& shopId, const Value& clanId)> openShop;

    // A page of a conversation, of that size, whose links go off once it has been answered.
    Function<Ref<cControlBase>(const QString& text, Point size)> makeQuestPage;
    // One page of a conversation among several, of that size, whose links stay on and tell the server its name.
    Function<Ref<cControlBase>(const QString& text, Point size)> makeQuestPageAmongMany;

    // Opens the gong hall with its tabs, or fills the open one.
    Function<void(const Value& params)> showGongHall;
    // Opens the window of a new vote.
    Function<void(const Value& params)> openNewVote;
    // Shows the leaders of the monsters' attacks in the gong hall.
    Function<void(const Value& params)> showAttackLeaders;
    // Shows the history of the monsters' attacks in the gong hall.
    Function<void(const Value& params)> showAttackHistory;
    // Opens the window of a hero's battles against the monsters' attacks.
    Function<void(const Value& params)> showAttackBattles;
    // The open votes, as a block with its heading.
    Function<QString(const Value& list)> describeOpenVotes;
    // The open competitions, as a block with its heading.
    Function<Markup(const Value& list)> describeOpenEvents;
    // The open tournaments, as a block with its heading.
    Function<QString(const Value& list)> describeOpenTournaments;

    // The Tactics screen's editors send their commands through the hero module, whose answers go on to the screen
    // while it exists. A save is confirmed.
    Function<void()> tacticSaved;
    // The Tactics hero's battles.
    Function<void(const Value& params)> showTacticBattles;
    // The Tactics hero's status and queue.
    Function<void(const Value& params)> showTacticStatus;
    // The payload of one of the Tactics hero's editors.
    Function<void(TacticPart part, const Value& params)> showTacticPart;
  };

  cHero(cMain& main, const QString& moduleId);
  ~cHero() override;

  // The item cells' ownership magnifier, while a hero is chosen.
  Ref<cControlBase> MakeMagnifier(const Value& id, const Value& tid, double width, double height) const override;

  Hooks& GetHooks() { return hooks_; }

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  // Stores a hero payload, makes a new army strip and starts or stops the mana timer.
  void SetHeroInfo(const Value& data);
  void ClearHeroInfo();

  // The hero window. `c` of the data names the container to open. It is refused without a hero and in a battle.
  void CommandMakeHeroWindow(const Value& data = nullptr);
  // Empty while it is closed.
  Ref<cControlBase> GetHeroWindow() const;
  Ref<cControlBase> GetHeroWindowContainer(int id) const;
  // Closes it, and the mail with it; Hide also stops the mana timer.
  void Destroy();
  void Hide();
  // Sends the command of an item action code.
  void MakeArtifactActions(int container, int action, const Value& id, const Value& count, const Value& extras = {});

  // The one army strip, empty without a hero. It outlives a window that borrows it, which calls ShowHeroArmy after
  // closing to put it back into an open hero window.
  const Ref<cHeroArmy>& GetHeroArmy() const { return heroArmy_; }
  void ShowHeroArmy();
  void ShowUnits(bool showArmy = true);

  // The callback runs once the close button has closed the window.
  void MakeTradingPost(const Value& params, Callback<> onClosed = {});
  // The window of a new letter; `hname` names the recipient.
  void ShowNewPostWindow(const Value& params);
  void ActionMakeUnitHealWindow(const Value& params);
  // For the links in the texts of the server's dialogs: the hero's own, and the info panels and the quest target,
  // which go to the router.
  void LinkHandler(const QString& target);

  // The quick-access panel and its list.
  void SetShortcutsData(const Value& list);
  void MakeShortcuts();
  // Rebuilds the panel's cells when it is open, at that place in the panel or where they were.
  void UpdateShortcuts(std::optional<Point> at = {});

 private:
  void EnumerateStateActions();
  void EnumerateRelays();
  void EnumeratePartyActions();
  void EnumerateServices();
  void EnumerateItemServices();
  void EnumerateWindowServices();

  void ShowItemPicker(const cItemPicker::Options& options);
  void ActionDrestore(const Value& params);
  void ActionRemoveSpells(const Value& params);
  void ActionDisassemble(const Value& params);
  void ActionRemoveItemName(const Value& params);
  void ActionInlayList(const Value& params);
  void ActionJewerlyHoleList(const Value& params);
  void ActionItemsForRestore(const Value& params);
  void ActionUnGift(const Value& params);
  void ActionItemRename(const Value& params);
  void ActionMedalsChange(const Value& params);
  void ActionDeInlayList(const Value& params);
  void ActionGifts(const Value& params);
  void ActionItemsChoseList(const Value& params);
  void ActionForShortcut(const Value& params);

  void ActionSetUnits(const Value& params);
  void ActionUpdateBagItems(const Value& params);
  void ActionShortcuts(const Value& params);
  void ActionRequest(const Value& params);
  void ActionReborned(const Value& params);
  void ActionBagItems(const Value& params);
  void ActionEffectsClearList(const Value& params);
  void ActionEffectsChooseList(const Value& params);
  void ActionBookMarks(const Value& params);
  void ActionClanports(const Value& params);
  void ActionClanPartyPorts(const Value& params);
  void ShowPortList(const Value& params, bool isPartyList);
  void ActionClanItems(const Value& params);
  void ActionClanItemReturned(const Value& params);
  void ActionMakeSpellsListForBlock(const Value& params);
  void ActionItemOwners(const Value& params);
  void ActionCheckLuck(const Value& params);
  void ActionTalismans(const Value& params);
  void ActionForReborn(const Value& params);
  void ActionHeroRestored(const Value& params);
  void ActionPedigree(const Value& params);
  void ActionPrimaryParameters(const Value& params);
  void ActionReroll(const Value& params);
  void ActionPuzzle(const Value& params);
  void ActionVisits(const Value& params);
  void ActionOpenEventsList(const Value& params);
  void ActionSpecsChoseList(const Value& params);
  void ActionExchanges(const Value& params);
  void MakeExchangesList(const Value& params);
  void ActionCheckHeroOK(const Value& params);
  void ActionCheckHeroWRONG(const Value& params);
  void ActionCheckHeroAccs(const Value& params);
  void ShowHeroCheck(const Value& params, QString text);

  void EnumerateHeroChecks();
  void EnumerateTacticRelays();
  void ActionSetUnitsCount(const Value& params);
  void ActionMakeHeroWindow(const Value& params);
  void ActionUpdateHeroWindowContainer(const Value& params);
  void ActionPosted(const Value& params);
  void ActionArchived(const Value& params);
  void ActionDressLoaded(const Value& params);
  void ActionSkillsLoaded(const Value& params);
  void ActionCastsLoaded(const Value& params);
  // What the storage window, the altar, the party's window, the gong hall and the Tactics screen are sent, relayed
  // to them.
  void ActionAltar(const Value& params);
  void ActionHongTabs(const Value& params);
  void ActionNewVoteData(const Value& params);
  void ActionAttacksLeaders(const Value& params);
  void ActionAttacksHistory(const Value& params);
  void ActionAttacksBattles(const Value& params);
  void ActionTacticStatus(const Value& params);
  void ActionIamInvited(const Value& params);
  void ActionMentoringInvite(const Value& params);
  void ActionCommonReject(const Value& params);
  void ActionCommonAccept(const Value& params);
  void ActionKicked(const Value& params);
  void ActionQuestInfo(const Value& params);
  void ActionReferals(const Value& params);
  void ActionViewBattle(const Value& params);
  void ActionDailyQuests(const Value& params);
  void ActionHideDailyQuest(const Value& params);
  void ActionSaved(const Value& params);
  void ActionDrestored(const Value& params);
  void ActionAltarSuccess(const Value& params);
  void ActionAltarFailure(const Value& params);
  void OpenParty(const Value& id);
  void CloseParty();
  void ActionMakeInviteWindow(const Value& params);
  // The party's invitation or refusal, in place of the one shown.
  void ShowPartyWindow(const Value& params, int kind);

  bool IsArmyLent() const;
  void ReplaceArmyStrip();
  void UpdateManaTimer(const Value& data);
  void RegenerateMana();

  Hooks hooks_;
  cTimer::Entry manaTimer_;
  Value shortcutsData_ = Value::List();
  Ref<cHeroArmy> heroArmy_;
  WeakRef<cHeroWindow> heroWindow_;
  WeakRef<cControlBase> tradingPost_;
  WeakRef<cDailyQuests> dailyQuests_;
  WeakRef<cBagWindow> bagWindow_;
  WeakRef<cControlBase> partyWindow_;
  WeakRef<cControlBase> bookmarks_;
  WeakRef<cControlBase> portList_;
  WeakRef<cControlBase> rebornWindow_;
  WeakRef<cControlBase> recordBook_;
  WeakRef<cControlBase> exchanges_;
  WeakRef<cShortcutsPanel> shortcuts_;
};
