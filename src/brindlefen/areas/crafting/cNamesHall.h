#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cGrail;
class cItemsControll;
class cTextF;

// The names hall: the hero gives one of his artefacts a name, paying in gold or the second currency.
class cNamesHall : public cControlBase {
 public:
  using WorksFor = cGrail;

  // From {profs, items, c}; without a payload the hall is empty.
  cNamesHall(cMain& main, const Value& params);

 private:
  void ChooseArtefact(const Value& record);
  void MakeNamingPanel();
  Markup Details() const;
  void AskToName(int payment, const Value& price);

  Value profs_;
  Value artefact_;
  Ref<cItemsControll> grid_;
  Ref<cControlBase> panel_;
  Ref<cTextF> name_;
};
