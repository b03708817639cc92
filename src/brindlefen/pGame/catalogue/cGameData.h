#pragma once

#include "brindlefen/pGame/catalogue/cCatalogue.h"

class cControlBase;
class Container;

// The catalogue, and the front of the info panels and windows that every screen shares.
class cGameData : public cCatalogue {
 public:
  using cCatalogue::cCatalogue;

  // Empty unless the item type is a unique one.
  Ref<cControlBase> MakeMagnifierContainer(const Value& id, const Value& tid, double width, double height);
  void AddJewelriesToParent(Container& parent, const Value& jewelry, int layer = -1);

  // Panels and menus come unplaced; their inputs are records with the server's own keys.
  Ref<cControlBase> HeroInfoSprite(const Value& input, bool withCloseButton = true);
  Ref<cControlBase> ItemInfoSprite(const Value& input);
  Ref<cControlBase> MakeHeroInteractionMenu(const QString& name);
  // Rows of icons, for lists of {tid, c, border} and of {id, t}. No effects give no row.
  Ref<cControlBase> MakeUnitsList(const Value& units);
  Ref<cControlBase> MakeEffectsList(const Value& effects);
  // In a draggable window beside the pointer.
  void ShowSomeContentWindow(const Ref<cControlBase>& content);
};
