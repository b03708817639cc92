#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cBattleList;
class cGrid;
class cList;
class cPager;
class cSimplePager;
class cTabPanel;
class cTextF;

// The records of monster attacks: the filters, the month's best defenders and the paged history of attacks.
class cHongAttacksTab : public cControlBase {
 public:
  using WorksFor = class cHong;

  cHongAttacksTab(cMain& main, const Value& params);
  ~cHongAttacksTab() override;

  // {est, ht, lmin, lmax} from the filters.
  Value GetAdds() const;
  // Each entry {t, p} replaces that inner tab; `active` shows one.
  void UpdateAttacksTabs(const Value& tabs, int active = -1);
  // Builds the history, or rebuilds the parts whose keys the reply has.
  void UpdateAttacksHistory(const Value& data);

  // A leader's battles of the month, in a window of their own.
  static void ShowHeroBattles(cMain& main, const Value& data);

 private:
  Ref<cControlBase> MakeAttacksTab(int tabId, const Value& params);
  Ref<cControlBase> MakeAttacksLeaders(const Value& data);
  void ShowLeadersPage(int page);
  void AskLeaders();
  Ref<cControlBase> MakeAttacksHistoryContainer(const Value& data);
  void MakeAttacksHistoryList(const Value& data);
  void MakeAttacksHistoryHeroes(const Value& data);
  void MakeAttacksHistoryBattles(const Value& data);
  cGrid::Row MakeAttackRow(const Value& attack, std::size_t index);
  void ChooseAttack(std::size_t row);

  Ref<cList> attackEventSType_, attackHeroType_;
  Ref<cTextF> attackMinLevel_, attackMaxLevel_;
  Ref<cTabPanel> attackTabs_;
  int attackLeadersMonth_ = 0, attackLeadersYear_ = 0;
  Value leaders_;
  WeakRef<cPager> leadersPager_;
  WeakRef<cControlBase> attackHistoryContainer_;
  WeakRef<cControlBase> attackHistoryList_, attackHistoryHeroes_, attackHistoryBattles_;
  WeakRef<cSimplePager> attackHistoryPager_;
  // The ebid and the row's texts, while it stands.
  std::vector<std::pair<Value, std::vector<WeakRef<DisplayObject>>>> attackRows_;
  std::optional<std::size_t> chosenAttack_;
};
