#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTabPanel;
class cTavern;

// The tavern's adventures: the maps that can be started or applied for, the open applications of other groups, and
// the history.
class cAdventureContent : public cControlBase {
 public:
  using WorksFor = cTavern;

  // The payload of `adv_maps`: `l`.
  cAdventureContent(cMain& main, const Value& params);

  // Rebuilds the sub-tabs that the entries name; `active` -1 keeps the one on show.
  void UpdateAdventureTabs(const Value& tabs, int active = -1);

  // The texts of the four adventure types, and a preview that may open the adventure's description.
  static Markup TypeText(const Value& type);
  static Ref<cControlBase> MakePreview(cMain& main, const Value& mapId, const Value& adventureId, bool opens);

 private:
  Ref<DisplayObject> MakeAdventureTab(int tabId, const Value& params);
  Ref<cControlBase> MakeAdventureMapList(const Value& params);
  Ref<cControlBase> MakeAdventureMapInfo(const Value& map);
  Ref<cControlBase> MakeAdventureActive(const Value& params);
  Ref<cControlBase> MakeAdventureActiveMapInfo(const Value& application);
  Ref<DisplayObject> CreateJoinButton(const Value& application, const Markup& question);
  Ref<cControlBase> Stacked(int count, Function<Ref<DisplayObject>(int)> makeCard, double height);

  Ref<cTabPanel> adventureTabs_;
};
