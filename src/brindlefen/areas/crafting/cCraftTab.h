#pragma once

#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/pControls/MadeLines.h"
#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Value.h"

class cBlackSmith;
class cItemsControll;
class cTextF;

// Crafting from recipes: the creator's profession, the recipes, and for the chosen one its result and ingredients.
class cCraftTab : public cControlBase {
 public:
  using WorksFor = cBlackSmith;

  // From {p, d, r: {r, i}, c}.
  cCraftTab(cMain& main, cBlackSmith& smithy, const Value& params);

 protected:
  void TearDown() override;

 private:
  bool HasProfession() const { return params_["p"].IsRecord(); }
  void ChooseRecipe(const Value& recipe);
  // The result cells and the state text or "Создать", for the current recipe or none.
  void MakeCraftResultContainer(const Value& skillLevel);
  // The text of the first reason why the current recipe cannot be made, or "". Starts the countdown of a cooldown.
  Markup GetCurrentState();
  void Tick();
  void MakeIngredients();
  void AskToCraft(double skillLevel);
  Ref<cControlBase> CraftQuestion(const Value& recipe, const MadeLines& text, bool offersParams);

  cBlackSmith& smithy_;
  Value params_;
  Value recipe_;
  Ref<cItemsControll> recipes_;
  Ref<cControlBase> result_;
  Ref<cTextF> state_;
  Ref<DisplayObject> ingredients_;
  Ref<DisplayObject> ingredientsBar_;
  crafting::Stock stock_;
  double secondsLeft_ = 0;
  cTimer::Entry leftToReadyTimerFunctionId_;
};
