#pragma once

#include "brindlefen/pGame/catalogue/cCatalogue.h"

class cControlBase;
class Container;
class cTextF;

// The catalogue, and the front of the info panels and windows that every screen shares.
class cGameData : public cCatalogue {
 public:
  using cCatalogue::cCatalogue;

  // Empty unless the item type is a unique one.
  Ref<cControlBase> MakeMagnifierContainer(const Value& id, const Value& tid, double width, double height);
  void AddJewelriesToParent(Container& parent, const Value& jewelry, int layer = -1);

  // Panels and menus come unplaced; their inputs are records with the server's own keys.
  Ref<cControlBase> HeroInfoSprite(const Value& input, bool withCloseButton = true);
  // With a `liveTime` above 0 the panel has a line for it, which is also handed out for the caller to keep current.
  Ref<cControlBase> ItemInfoSprite(const Value& input, WeakRef<cTextF>* liveTextField = nullptr);
  Ref<cControlBase> MakeHeroInteractionMenu(const QString& name);
  // Rows of icons, for lists of {tid, c, border} and of {id, t}. No effects give no row.
  Ref<cControlBase> MakeUnitsList(const Value& units);
  Ref<cControlBase> MakeEffectsList(const Value& effects);
  // In a draggable window beside the pointer.
  void ShowSomeContentWindow(const Ref<cControlBase>& content);
  Ref<cControlBase> UnitInfoSprite(const Value& input);
  Ref<cControlBase> SkillInfoSprite(const Value& input);
  Ref<cControlBase> SpellInfoSprite(const Value& input);
  void MakeObjectInfoWindow(const Value& params);
  // Each entry is a text and its action.
  Ref<cControlBase> MakeInventoryItemInteractionMenu(const QString& name,
                                                     const std::vector<std::pair<QString, Callback<>>>& entries);
  void ShowGameErrorDialog(const QString& text, const Value& condition);
  // `e` holds the effects and `h.hname` their hero's name.
  void ShowHeroEffectsList(const Value& params);
};
