#pragma once

#include <memory>
#include <set>
#include <vector>

#include "brindlefen/areas/tactics/cTacticEditor.h"
#include "brindlefen/pControls/LazyList.h"
#include "platform/base/Value.h"
#include "platform/base/Xml.h"

class cDoll;
class cInventoryItem;
class cTabPanel;
class cTacticHero;

// The Artifacts tab: artifacts bought with points at a flat price each and worn on the paper doll.
class cTacticItems : public cTacticEditor {
 public:
  cTacticItems(cMain& main, cTacticHero& owner, const Value& params);

 private:
  Ref<cControlBase> MakeOfferPanel(const Value& tids);
  void ShowTypeGrid(std::size_t index);
  // An artefact on offer, with its descriptor.
  struct Offer {
    int tid;
    XmlNode data;
  };
  struct TypeTab;
  Ref<cControlBase> MakeTypeGrid(TypeTab& tab);
  void PutOn(const Value& tid);
  void Wear(const Value& art, double price);
  void TakeOff(int slot, double price, bool wornAtOpening);
  void RefreshMarks();
  void MarkWaiting();
  void ShowBudgetRow();
  void Save() override;
  void Clear() override;

  double remaining_;
  double itemsSpend_;
  Ref<cDoll> doll_;
  std::vector<Ref<cInventoryItem>> offered_;

  // A type's cells are made when its tab is first shown, as most of the artefacts on offer never are. Until then the
  // put-on marks that its cells would have been given are kept for each artefact, so that they come out the same.
  struct TypeTab {
    WeakRef<cTabPanel> panel;
    int id = 0;
    std::vector<Offer> items;
    bool isMade = false;
    std::shared_ptr<std::vector<bool>> madeRows;  // of a long list, whose rows are made as they come into sight
  };
  std::vector<TypeTab> typeTabs_;
  std::set<int> waitingMarks_;
  std::vector<std::unique_ptr<LazyList>> lines_;
};
