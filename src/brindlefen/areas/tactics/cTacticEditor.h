#pragma once

#include "brindlefen/areas/tactics/TacticsRules.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTacticHero;

// What the five editors of the Tactics hero window share: the budget of their payload, the text across the top, the
// buttons "Сохранить" and "Очистить", and the save and rollback that the window runs when the player leaves the tab.
// Each editor changes one of the five spends; a save sends it, and the server's confirmation makes it the saved one.
class cTacticEditor : public cControlBase {
 public:
  using WorksFor = cTacticHero;

 protected:
  // Clears the window's unsaved-changes flag, as every editor does when it is built. `own` is the editor's spend.
  cTacticEditor(cMain& main, cTacticHero& owner, const Value& params, double tactics::Spends::*own, double width,
                double height);

  // Lines are broken at "\n". Gives the text's bottom.
  double AddIntro(Markup html);
  // The two buttons at that height, and this editor's callbacks in the window.
  void AddButtons(double y);
  void MarkChanged();
  // The budget row with these spends.
  void ShowSpends(const tactics::Spends& shown, double remaining) const;
  // The editor's own spend that the save being sent would store; it counts as saved only once the server confirms.
  void Sending(double spend) { sending_ = spend; }

  virtual void Save() = 0;
  virtual void Clear() = 0;

  cTacticHero& owner_;
  const double total_;
  const tactics::Spends spends_;

 private:
  // The row as last saved: the payload's spends with the editor's own one as the server last confirmed it.
  void Rollback() const;

  double tactics::Spends::*const own_;
  double saved_;
  double sending_;
};
