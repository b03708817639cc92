#pragma once

#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/pControls/cControlBase.h"

class cBlackSmith;
class cCommonItem;
class cNumericStepper;
class cTextF;

// Asks how many spells to put into the artefact, and shows what they take: the contents of its window.
class cEnchantWindow : public cControlBase {
 public:
  using WorksFor = cBlackSmith;

  cEnchantWindow(cMain& main, cBlackSmith& smithy, const Value& place, const Value& artefact, const Value& scroll,
                 const crafting::EnchantChoice& choice, bool own);

 private:
  void Follow(double count);
  void Enchant();
  void Close();

  cBlackSmith& smithy_;
  Value place_;
  Value artefact_;
  Value scroll_;
  crafting::EnchantChoice choice_;
  bool own_;
  double unitPrice_;
  Ref<cTextF> text_;
  Ref<cCommonItem> gold_;
  Ref<cCommonItem> scrollCell_;
  Ref<cNumericStepper> count_;
};
