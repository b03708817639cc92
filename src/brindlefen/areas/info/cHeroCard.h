#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cBattleList;
class cHeroData;
class cLogs;
class cTabPanel;

// The window about one hero. Its first tab comes with it; a click on any other asks the server for it.
class cHeroCard : public cWindow {
 public:
  using WorksFor = cHeroData;

  cHeroCard(cMain& main, const Value& card);

  // Each takes the reply for its tab.
  void ShowHero(const Value& card);
  void ShowMedals(const Value& params);
  void ShowHistory(const Value& params);
  void ShowBattles(const Value& params);
  void ShowLogs(const Value& params);

 private:
  enum Tab { TAB_HERO, TAB_MEDALS, TAB_HISTORY, TAB_BATTLES, TAB_LOG };

  void AddTabs();
  void AddTopRow(const QString& heroName);
  void AskForBattles(int page, bool isPvpOnly, bool keepsPeriod);
  void AskForLog(int page, bool isImportantOnly);

  cHeroData& module_;
  Value id_;
  bool isTactic_;  // such a hero has only the first tab and, after it, the battles
  Ref<cTabPanel> tabs_;
  WeakRef<cBattleList> battles_;
  WeakRef<cLogs> logs_;
};
