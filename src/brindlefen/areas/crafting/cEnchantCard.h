#pragma once

#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/pControls/cControlBase.h"

class cBlackSmith;
class cItemsControll;

// The card of an enchanting place, the hero's own or another enchanter's. Its "Работать" enchants the artefact and
// the scroll chosen in the tab's grids.
class cEnchantCard : public cControlBase {
 public:
  using WorksFor = cBlackSmith;

  static constexpr double WIDTH = 390, HEIGHT = 95;

  cEnchantCard(cMain& main, cBlackSmith& smithy, const Value& place, const Ref<cItemsControll>& artefacts,
               const Ref<cItemsControll>& scrolls, int bsType);

  // What the place would work with on the grids' present choice.
  static crafting::EnchantChoice ChoiceOf(cMain& main, const Value& place, const cItemsControll& artefacts,
                                          const cItemsControll& scrolls);
  // "" when the place can do the work on the present choice, else the translated message of the first limit.
  static Markup CanEnchant(cMain& main, const crafting::EnchantConstants& constants, const Value& place,
                           const cItemsControll& artefacts, const cItemsControll& scrolls);

 private:
  void AddInfoLines();
  void AddButtons();
  void Work();

  cBlackSmith& smithy_;
  Value place_;
  WeakRef<cItemsControll> artefacts_;
  WeakRef<cItemsControll> scrolls_;
  int type_;
};
