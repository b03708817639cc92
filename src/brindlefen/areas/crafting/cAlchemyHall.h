#pragma once

#include "brindlefen/areas/crafting/GrailParts.h"
#include "brindlefen/pControls/cControlBase.h"

class cGrail;
class cItemsControll;
class cScrollArea;

// The alchemy hall: the boosts of the chosen artefact are replaced or added for gold or the second currency.
class cAlchemyHall : public cControlBase {
 public:
  using WorksFor = cGrail;

  // From {profs, hidden, items, c}; without a payload the hall is empty.
  cAlchemyHall(cMain& main, const Value& params);

 private:
  void ChooseArtefact(const Value& record);
  void MakeSections();
  void MakeReplaceSection(cControlBase& section);
  void MakeAddSection(cControlBase& section);
  Value BoostRows() const;
  void AskToReplace(int payment, const Value& price);
  void AskToAdd(int payment, const Value& price);

  Value params_;
  Value alchemist_;
  Value artefact_;
  Ref<cItemsControll> grid_;
  Ref<cControlBase> sections_;
  Ref<cScrollArea> boosts_;
  crafting::PaymentPair replacePair_;
  bool limitReached_ = false;
};
