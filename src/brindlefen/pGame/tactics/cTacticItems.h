#pragma once

#include <vector>

#include "brindlefen/pGame/tactics/cTacticEditor.h"
#include "platform/base/Value.h"

class cDoll;
class cInventoryItem;
class cTacticHero;

// The Artifacts tab: artifacts bought with points at a flat price each and worn on the paper doll.
class cTacticItems : public cTacticEditor {
 public:
  cTacticItems(cMain& main, cTacticHero& owner, const Value& params);

 private:
  Ref<cControlBase> MakeOfferPanel(const Value& tids);
  Ref<cControlBase> MakeTypeGrid(const std::vector<int>& items);
  void PutOn(const Value& tid);
  void Wear(const Value& art, double price);
  void TakeOff(int slot, double price, bool wornAtOpening);
  void RefreshMarks();
  void ShowBudgetRow();
  void Save() override;
  void Clear() override;

  double remaining_;
  double itemsSpend_;
  Ref<cDoll> doll_;
  std::vector<Ref<cInventoryItem>> offered_;
};
