#pragma once

#include "brindlefen/pGame/hero/cHeroCommands.h"
#include "brindlefen/pGame/hero/cItemPicker.h"
#include "brindlefen/pUtils/cTimer.h"

class cAltar;
class cBagWindow;
class cShortcutsPanel;
class cTacticHero;
class cDailyQuests;
class cHeroArmy;
class cHeroWindow;
class cPost;
class cStorage;

// The chosen hero: its state (cHeroState), its commands (cHeroCommands), the server's actions and the windows they
// open.
class cHero : public cHeroCommands {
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
  // `hname` names the recipient.
  void ShowNewPostWindow(const Value& params);
  void ActionMakeUnitHealWindow(const Value& params);
  // For the links in the texts of the server's dialogs.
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
  cTacticHero* TacticScreen() const;
  void ActionTacticSaved(const Value& params);
  void UpdateTacticBattleList(const Value& params);
  void ActionTacticStatus(const Value& params);
  void ActionGetTacticArmy(const Value& params);
  void ActionGetTacticHeroItems(const Value& params);
  void ActionGetTacticHeroSpells(const Value& params);
  void ActionGetTacticHeroSkills(const Value& params);
  void ActionGetTacticHeroOthers(const Value& params);
  void SetTacticTab(int tab, const Value& params);
  void ActionSetUnitsCount(const Value& params);
  void ActionMakeHeroWindow(const Value& params);
  void ActionUpdateHeroWindowContainer(const Value& params);
  void ActionEnterStorage(const Value& params);
  void ActionAltar(const Value& params);
  void ActionPosted(const Value& params);
  void ActionKicked(const Value& params);
  void ActionQuestInfo(const Value& params);
  void ActionReferals(const Value& params);
  void ActionViewBattle(const Value& params);
  void ActionStored(const Value& params);
  void ActionUnStored(const Value& params);
  void ActionAddStore(const Value& params);
  void ActionDailyQuests(const Value& params);
  void ActionHideDailyQuest(const Value& params);
  void ActionSaved(const Value& params);
  void ActionDrestored(const Value& params);
  void ActionAltarSuccess(const Value& params);
  void ActionAltarFailure(const Value& params);
  cPost& GetPosts();
  void OpenParty(const Value& id);
  void CloseParty();
  void ActionMakeInviteWindow(const Value& params);
  // The party's invitation or refusal, in place of the one shown.
  void ShowPartyWindow(const Value& params, int kind);

  bool IsArmyLent() const;
  void ReplaceArmyStrip();
  void UpdateManaTimer(const Value& data);
  void RegenerateMana();

  cTimer::Entry manaTimer_;
  Value shortcutsData_ = Value::List();
  Ref<cHeroArmy> heroArmy_;
  WeakRef<cHeroWindow> heroWindow_;
  WeakRef<cControlBase> tradingPost_;
  WeakRef<cDailyQuests> dailyQuests_;
  Ref<cStorage> storage_;
  Ref<cPost> posts_;
  WeakRef<cAltar> altar_;
  WeakRef<cBagWindow> bagWindow_;
  WeakRef<cControlBase> partyWindow_;
  WeakRef<cControlBase> bookmarks_;
  WeakRef<cControlBase> portList_;
  WeakRef<cControlBase> rebornWindow_;
  WeakRef<cControlBase> recordBook_;
  WeakRef<cControlBase> exchanges_;
  WeakRef<cShortcutsPanel> shortcuts_;
};
