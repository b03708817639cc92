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
  // The players of an application laid out whole, or nothing where they do not fit the room.
  Ref<cControlBase> LaidOutPlayers(const Value& application, double across, double room);
  // The players one under another, made as they come into sight; clipped to the room, for its scroll bar.
  Ref<cControlBase> PlayersColumn(const Value& application, double width, double room);
  Ref<DisplayObject> ClanLine(const Value& clan);
  Ref<DisplayObject> HeroLine(const Value& hero);
  Ref<DisplayObject> CreateJoinButton(const Value& application, const Markup& question);
  Ref<cControlBase> Stacked(int count, Function<Ref<DisplayObject>(int)> makeCard, double height);

  Ref<cTabPanel> adventureTabs_;
};
