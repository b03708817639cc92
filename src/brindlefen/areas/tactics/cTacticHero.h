#pragma once

#include <array>

#include "brindlefen/areas/tactics/TacticsRules.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pControls/cTextF.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Value.h"

class cBattleList;
class cControlBase;
class cGrid;
class cScrollbar;
class cTabPanel;
class cWindow;
namespace ui {
struct LinePiece;
}

// The screens of the Tactics arena: its heroes' list, the creator, and the window of one hero with its editors, its
// battles and the queue. The Tactics module makes it on the first Tactics payload, which the account hands on, and
// hands it the editors' answers, which come to the hero module.
class cTacticHero : public Object {
 public:
  static constexpr int TAB_ID_INVENTORY = 0, TAB_ID_ARMY = 1, TAB_ID_ITEMS = 2, TAB_ID_SPELLS = 3, TAB_ID_SKILLS = 4,
                       TAB_ID_OTHERS = 5, TAB_ID_BATTLES = 6;
  // Behaviours of a new hero; the common one is never offered.
  static constexpr int HERO_TYPE_COMMON = 0, HERO_TYPE_ATTACKER = 1, HERO_TYPE_DEFENDER = 2, HERO_TYPE_MAGE = 3;

  struct CasualButton {
    Markup text;
    double width = 150;
    double height = 50;
    int border = 14;
    double textWidth = 0;  // the button's width
    cTextF::Type textType = cTextF::TEXT_TYPE_TITLE;
    Callback<> OnOk;
  };

  explicit cTacticHero(cMain& main);
  ~cTacticHero() override;

  void ShowHeroList(const Value& params);
  void ShowHeroCreator(const Value& params);
  void ShowHero(const Value& params);

  // The editors' payloads, for tabs 1 to 5; ignored while the window is closed.
  void SetTabContent(int id, const Value& params);
  // One cell of the budget row; for tab 6 the remaining points and the total.
  void UpdateHeroPionts(int tabId, double count, double total = 0);
  // Every cell but the first from an editor's figures.
  void ShowBudget(const tactics::Spends& spends, double remaining, double total);
  void ActionTacticSaved();
  void SetDataIsChanged(bool value) { dataIsChanged_ = value; }
  bool IsDataChanged() const { return dataIsChanged_; }
  // The editor built last saves and rolls the budget row back through these, and learns that a save was confirmed.
  void AttachEditor(Callback<> save, Callback<> rollback, Callback<> saved);

  void UpdateTacticBattleList(const Value& params);
  void UpdateHeroStatusInfo(const Value& params);
  // The queue's answer, which comes to the hero module.
  void ActionTacticStatus(const Value& params) { UpdateHeroStatusInfo(params); }

  // Forgets the unsaved-changes state, the editor, the choice latch and the queue; the windows go with their layer.
  void Destroy();

  // The large stone button of these screens.
  Ref<cControlBase> MakeCasualButton(const CasualButton& options) const;
  // The four primary parameters of a hero type at that level, for the creator.
  Ref<cControlBase> MakeSkills(const Value& heroType, double level) const;

  bool IsHeroWindowShown() const;
  const Value& GetHeroParams() const { return heroParams_; }

 private:
  // The list.
  // A countdown on the card goes on from the time the list arrived.
  Ref<cControlBase> MakeHeroInfoSprite(const Value& hero, double width, std::int64_t arrived);
  void ChooseHero(const Value& hero);
  void AskToDelete(const Value& hero);
  void AskToRestore(const Value& hero);

  // The creator.
  Ref<cControlBase> GetHeroModel(const Value& heroType, const Value& portraits);
  void AskToCreate(const Value& heroType, int behaviour, const QString& name, const Value& portrait);

  // The hero window and its editors.
  Ref<cControlBase> MakeTab(int tabId, const Value& params);
  Ref<cControlBase> GetArmy(const Value& params);
  Ref<cControlBase> GetItems(const Value& params);
  Ref<cControlBase> GetSpells(const Value& params);
  Ref<cControlBase> GetSkills(const Value& params);
  Ref<cControlBase> GetOthers(const Value& params);
  Ref<cControlBase> MakeBudgetRow(const Value& hero);
  void ClickTab(int tabId);
  void RequestTab(int tabId);
  void CloseHeroWindow();

  // The battles and the queue.
  Ref<cControlBase> CreateActiveGamesSprite();
  void UpdateGamesListActive(const Value& params);
  void ScrollActiveGames();
  Ref<DisplayObject> CreateViewButton(const Value& id);
  void CreatViewDialogWindow(const Value& id);
  Ref<cControlBase> CreateJoinGameSprite(const Value& row);
  ui::LinePiece CreateHeroSprite(const Value& participant);
  Ref<cControlBase> MakeStatusPanel(const Value& params);

  cMain& main_;
  WeakRef<cWindow> heroListWindow_;
  WeakRef<cWindow> heroListCreateWindow_;
  WeakRef<cControlBase> heroModel_;
  bool isButtonPressed_ = false;
  double level_ = 0;

  WeakRef<cWindow> heroWindow_;
  WeakRef<cTabPanel> heroTab_;
  Value currentHeroId_;
  Value heroParams_;
  std::array<WeakRef<cTextF>, 7> heroPoints_;
  bool dataIsChanged_ = false;
  Callback<> save_;
  Callback<> rollback_;
  Callback<> confirmed_;
  Callback<> callback_;

  WeakRef<cBattleList> battleList_;
  Value battleMonth_;
  Value battleYear_;
  WeakRef<cControlBase> activeGamesSprite_;
  WeakRef<cGrid> activeGamesList_;
  WeakRef<cControlBase> activeGamesView_;
  WeakRef<cScrollbar> activeGamesListScroller_;
  WeakRef<cControlBase> statusContainer_;
  QString checkedTactic_;
  cTimer::Entry statusPoll_;
  cTimer::Entry statusCountdown_;
};
