/*
 * Declares an editor that redraws its whole view from one pending choice and a fixed allowance.
 */
#pragma once

#include <vector>

#include "brindlefen/areas/tactics/cTacticEditor.h"
#include "platform/base/Value.h"

class cItemsControll;
class cTacticHero;
class cTextF;

// The Others tab: the hero's specialisation.
class cTacticOthers : public cTacticEditor {
 public:
  cTacticOthers(cMain& main, cTacticHero& owner, const Value& params);

 private:
  void Choose(const Value& record);
  void Refresh();
  void Save() override;
  void Clear() override;

  // Total points less the other four sections' spends, set once in the constructor.
  double available_;  // B
  tactics::Specialisation spec_;
  Ref<cTextF> name_;
  Ref<cTextF> text_;
  Ref<cItemsControll> grid_;
  std::vector<Value> offers_;
};
