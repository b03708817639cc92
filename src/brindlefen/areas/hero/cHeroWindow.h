#pragma once

#include <map>
#include <set>

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cBattlePages;
class cHero;
class cHeroSpells;
class cSkills;
class cTabPanel;

// The hero's ten tabs above the army strip. A tab's click asks the server, whose answer fills the tab. The window is
// hidden until the inventory has come.
class cHeroWindow : public cWindow {
 public:
  using WorksFor = cHero;

  explicit cHeroWindow(cMain& main);
  ~cHeroWindow() override;

  // `tabs` holds the tabs' payloads by index, and `tab` names the one to show.
  void ShowTabs(const Value& params);
  void UpdateContainer(int id, const Value& content);
  void UpdateGamesList(const Value& params);
  void ShowQuestPage(const QString& text);
  void PlaceArmy();
  // The control that was built last for that container.
  Ref<cControlBase> GetContainer(int id) const;

 private:
  void AddTabs();
  void ClickTab(int id);
  void AskToClose();

  Ref<cControlBase> MakeInventory(const Value& params);
  Ref<cControlBase> MakeDoll(const Value& params);
  Ref<cControlBase> MakeBags(const Value& items);
  void AddItemsCountIcon(cControlBase& pane, Point at);
  void UpdateDoll(const Value& changes);
  void UpdateSkills(const Value& skills);
  void UpdatePerks(const Value& perks);
  void UpdateSpells(const Value& spells);
  void MakeBattles(const Value& battles);
  void AskForBattles(int page, bool pvpOnly);
  void ShowContainer(int id, int tab, const Ref<cControlBase>& content);

  cHero& hero_;
  Ref<cTabPanel> tabs_;
  std::map<int, WeakRef<cControlBase>> containers_;
  std::set<int> filled_;  // the bags whose whole list has come
  WeakRef<cSkills> heroSkills_;
  WeakRef<cHeroSpells> heroSpells_;
  WeakRef<cBattlePages> battleList_;
};
