#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cHero;

// The small panel of items that the player uses from any screen. The list is the server's; every change goes there.
class cShortcutsPanel : public cControlBase {
 public:
  using WorksFor = cHero;

  static constexpr double WIDTH = 110, TITLE_HEIGHT = 30;

  explicit cShortcutsPanel(cMain& main);

  // Rebuilds the cells from the list at that place, or at the place of the cells it replaces.
  void UpdateShortcuts(const Value& list, std::optional<Point> at = {});

 private:
  void AskToRemove(const Value& item);

  Ref<cControlBase> cells_;
};
