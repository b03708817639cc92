#pragma once

#include <optional>

#include "brindlefen/areas/hero/cBattlePages.h"
#include "brindlefen/areas/hero/cHeroCommands.h"
#include "brindlefen/areas/hero/cItemPicker.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pUtils/Connected.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Signal.h"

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

  cHero(cMain& main, const QString& moduleId);
  ~cHero() override;

  // The item cells' ownership magnifier, while a hero is chosen.
  Ref<cControlBase> MakeMagnifier(const Value& id, const Value& tid, double width, double height) const override;

  // What the hero's windows ask of the areas above the hero, which make those pages and texts. The start-up hands the
  // hero one of each, once the modules are made.

  // The hero window's pages of records.
  class RecordPanels {
   public:
    // The panel of a hero's medals and titles, of that size.
    virtual Ref<cControlBase> MakeAchievements(const Value& params, double width, double height) = 0;
    // A paged list of battles.
    virtual Ref<cBattlePages> MakeBattleList(const cBattlePages::Options& options) = 0;

   protected:
    ~RecordPanels() = default;
  };

  // The pages of a conversation, of that size.
  class QuestPages {
   public:
    // A page whose links go off once it has been answered.
    virtual Ref<cControlBase> MakeQuestPage(const QString& text, Point size) = 0;
    // One page among several, whose links stay on and tell the server its name.
    virtual Ref<cControlBase> MakeQuestPageAmongMany(const QString& text, Point size) = 0;

   protected:
    ~QuestPages() = default;
  };

  // The blocks of the events window, each with its heading.
  class News {
   public:
    virtual Markup DescribeAstrologers(const Value& params) = 0;
    virtual Markup DescribeCommonCause(const Value& params) = 0;
    virtual markup::ListBlock DescribeOpenVotes(const Value& list) = 0;
    virtual markup::ListBlock DescribeOpenEvents(const Value& list) = 0;
    virtual markup::ListBlock DescribeOpenTournaments(const Value& list) = 0;

   protected:
    ~News() = default;
  };

  // The chat's common tab and the texts of its logs.
  class Chat {
   public:
    // Writes a line, which ends with its own line break, while there is a chat.
    virtual void WriteInChat(const Markup& html) = 0;
    // The template of an event log's entry of that type.
    virtual QString DescribeLogEntry(const Value& type) = 0;

   protected:
    ~Chat() = default;
  };

  // The account's windows that the hero's opens.
  class Account {
   public:
    // Asks the server for the account's heroes, which opens the choice of hero.
    virtual void AskForHeroes() = 0;
    // Opens the purse on that tab.
    virtual void OpenPurse(int tab) = 0;

   protected:
    ~Account() = default;
  };

  // The shops.
  class Shops {
   public:
    // Opens the shop of that id; the clan, when it is given, is the one whose shop it is.
    virtual void OpenShop(const Value& shopId, const Value& clanId) = 0;

   protected:
    ~Shops() = default;
  };

  // The own figure's walk on the map and the wait cover over its land, which the map keeps.
  class MapWalk {
   public:
    // The hero is about to be moved by the server: the walk is called off.
    virtual void CallOffWalk() = 0;
    // The wait cover over the land is shown, or taken away.
    virtual void Cover(bool shown) = 0;

   protected:
    ~MapWalk() = default;
  };

  struct Parts {
    RecordPanels& recordPanels;
    QuestPages& questPages;
    News& news;
    Chat& chat;
    Account& account;
    Shops& shops;
    MapWalk& map;
  };

  // Hands them in, once, right after the modules are made.
  void Connect(const Parts& parts) { parts_.Connect(parts); }

  // The hero's state that the windows of other areas show.
  Signal<> manaChanged;
  Signal<> healthChanged;
  // `u` of the params holds the units: the windows that hire or show them count anew.
  Signal<const Value&> unitsChanged;
  // The resources may have changed: what shows them for buying reads them anew.
  Signal<> resourcesChanged;
  // The hero window has closed, and the mail goes with it.
  Signal<> windowsClosed;

  // Whether the own hero's figure is walking on the map, which the map keeps up to date.
  bool IsWalking() const { return isWalking_; }
  void SetWalking(bool walking) { isWalking_ = walking; }

  // Whether the party's panel is shown, which the party's panel keeps up to date.
  bool IsPartyShown() const { return isPartyShown_; }
  void SetPartyShown(bool shown) { isPartyShown_ = shown; }
  // The hero has joined a party, or left it.
  Signal<bool> inPartyChanged;
  // A member, by hero id, has left the party.
  Signal<const Value&> partyMemberLeft;

  // The shop of that id, with the clan whose shop it is when that is given.
  void OpenShop(const Value& shopId, const Value& clanId = {});
  void OpenPurse(int tab);
  // Asks the server for the account's heroes, which opens the choice of hero.
  void AskForHeroes();
  // What the hero's windows ask of the areas above; it throws before Connect.
  const Parts& GetParts() const { return *parts_; }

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
  void ActionMakeUnitHealWindow(const Value& params);
  // For the links in the texts of the server's dialogs: the hero's own, and the info panels and the place on the
  // minimap, which go to the router.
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
  void ShowHeroCheck(const Value& params, const char* line);

  void EnumerateHeroChecks();
  void ActionSetUnitsCount(const Value& params);
  void ActionMakeHeroWindow(const Value& params);
  void ActionUpdateHeroWindowContainer(const Value& params);
  void ActionArchived(const Value& params);
  void ActionDressLoaded(const Value& params);
  void ActionSkillsLoaded(const Value& params);
  void ActionCastsLoaded(const Value& params);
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

  Connected<Parts> parts_;
  bool isWalking_ = false;
  bool isPartyShown_ = false;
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
