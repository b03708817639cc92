#pragma once

#include <QSet>
#include <deque>
#include <map>

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/map/PathFinder.h"
#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Clock.h"

class cControlBase;
class cGameObject;
class cLand;
class cMiniMap;

// The world map: keeps a window of the world in step with the server, and walks the own hero through it one cell for
// each request. A map exists from ActionInit to CloseMap.
class cMap : public cModuleBase, public cUser::MapScreen, public cHeroData::FiefStamps, public cHero::MapWalk {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MAP;

  static constexpr auto COMMAND_GET_ALL = "GetAll", COMMAND_START_MOVE = "Move", COMMAND_GET_DYNAMIC = "GetDynamic";
  static constexpr auto COMMAND_GET_EDGES = "GetEdges", COMMAND_TO_OBJECT = "ToObject", COMMAND_TO_COAST = "ToCoast";
  static constexpr auto COMMAND_GET_INFO = "GetInfo", COMMAND_GET_NPC_INFO = "GetNPCInfo";
  static constexpr auto COMMAND_GET_AIHERO_INFO = "GetAIHeroInfo", COMMAND_MAKE_STAMP = "MakeStamp";
  static constexpr auto COMMAND_VIEW_MAP_PIECE = "ViewPiece";

  struct Clan {
    int index;
    QString name;
  };

  explicit cMap(cMain& main, QString moduleId);
  ~cMap() override;

  // Opens the map from a `sethero` payload.
  void EnterMap(const Value& params) override { ActionInit(params); }
  void StampFief(const Value& objectId) override { CommandMakeStamp(objectId); }

  // The other members of the own hero's party on its map, by id, which neither block the way nor count as targets. The
  // party keeps them.
  bool IsInParty(const Value& heroId) const { return partyMembers_.contains(heroId.Text()); }
  void SetPartyMembers(QSet<QString> ids) { partyMembers_ = std::move(ids); }
  void DropPartyMember(const Value& heroId) { partyMembers_.remove(heroId.Text()); }

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  // Takes the params of "sethero".
  void ActionInit(const Value& params);
  void CloseMap();
  // Hides the wait overlay and, unless `dwp` is false, drops the walk.
  void ActionDummy(const Value& params = {});

  // Empty while the map is closed.
  Ref<cLand> GetLand() const { return land_.Lock(); }
  Ref<cMiniMap> GetMiniMap() const { return miniMap_.Lock(); }
  // The window record.
  const Value& GetMapParams() const { return mapInfo_; }
  world::Cell GetCoordTopLeftCell() const { return world::Cell::Of(mapInfo_); }
  world::Cell GetMapSize() const { return world::Cell::Of({{"x", mapInfo_["mw"]}, {"y", mapInfo_["mh"]}}); }
  std::optional<Clan> GetControllingClan(world::Cell cell) const;
  bool IsInViewPieceMode() const { return mapInfo_["piece"].Truthy(); }

  // These do nothing while the map is closed. The cover is the view's wait overlay.
  void ShowCover();
  void HideCover();
  // The hero's windows and the clan's move call off the walk and cover the land while the server moves the hero.
  void CallOffWalk() override { DropWalkParams(); }
  void Cover(bool shown) override;
  void ToggleDevelopPanel();
  // A speech bubble over the figure of that name.
  void AddMessage(const QString& name, const Markup& html);
  // Points the minimap at {m, x, y}, when that lies on the present map.
  void ShowQuestTarget(const Value& target);
  const Value& GetQuestTargetData() const { return questTargetData_; }

  void CommandGetAll(world::Cell topLeft);
  // A walk step, by the cells it goes; and a step near the window's edge, by the cells the window moves.
  void CommandStartMove(world::Cell step);
  void CommandGetEdges(world::Cell scroll);
  void CommandGetInfo(const Value& id, const Value& tid, int zone);
  void CommandGetNPCInfo(const Value& id);
  void CommandGetAIHeroInfo(const Value& id, const Value& tid, int zone);
  void CommandMakeStamp(const Value& id);
  void CommandViewMapPiece(world::Cell topLeft);

  // The objects of the window, by their key.
  const std::map<QString, Ref<cGameObject>>& GetObjects() const { return objects_; }
  Ref<cGameObject> GetObjectById(const QString& id) const;
  Ref<cGameObject> GetObjectByName(const QString& name) const;
  bool RemoveObjectById(const QString& id);
  // The own hero's latest figure, even when it has left the window; empty before the first.
  const Ref<cGameObject>& GetCurrentHero() const { return currentHero_; }
  const QString& GetCurrentHeroId() const { return currentHeroId_; }
  int GetCurrentHeroFraction() const { return currentHeroFraction_; }

  // The walk.
  bool IsHeroMoving() const;
  bool IsSailing() const;
  // From the own hero, as his walk type asks.
  world::Search SearchTo(world::Cell target, const QString& targetId) const;
  // Sends the next step, or ends the walk.
  void AddHeroMoveFunction();
  void DropWalkParams(bool needDynamic = true);
  // The idle refresh, which asks for the window's moving things while the hero stands.
  void AddUpdateDynamicFunction();
  void RemoveTimerFunctionUpdateDynamic() { idleRefresh_.Stop(); }

  // Tells what stands on the cell: in a list, or for a single thing in its own window.
  void MakeObjectsListWindow(world::Cell cell);
  // Offers to scout around that point of the map.
  void ViewMapPiece(Point center);

 private:
  // Tells the hero module whether the own hero walks, after each change of it.
  void PublishWalking();
  using Handler = void (cMap::*)(const Value&);

  void AddMapAction(const char* id, Handler handler);
  void ActionStartMove(const Value& params);
  void ActionStopMove(const Value& params);
  void ActionStartPve(const Value& params);
  void ActionGetInfo(const Value& params);
  void ActionGetNPCInfo(const Value& params);
  void ActionTake(const Value& params);
  void ActionManaUp(const Value& params);
  void ActionDialog(const Value& params);
  void ActionTradingPost(const Value& params);
  void ActionFortress(const Value& params);
  void ActionMine(const Value& params);
  // The params get the window's keys. Nothing is sent while a scouted piece is shown.
  void SendForWindow(const char* command, const Value& params, bool locksCursor = true);
  // The idle refresh's "GetDynamic", which a timer sends.
  void PollDynamic();
  void OfferRetry();
  void CatchUpWithStep(const Value& step);

  // MapReplies.cpp: the queue that applies the window's updates one at a time.
  void ActionAll(const Value& params, bool onlyDynamic = false);
  void ActionGetEdges(const Value& params);
  void Enqueue(Callback<> apply);
  void NextAction();
  void FinishAction();
  void QueueAction(const Value& params, bool onlyDynamic);
  void EdgesQueueAction(const Value& params);
  void TakeWindow(const Value& window, const Value& fog);
  void UpdateDynamicObjects(const std::vector<world::ObjectInfo>& listed, Callback<> onDone);
  void MakeMiniMap();

  // MapObjects.cpp: the registry.
  void UpdateObjects(const std::vector<world::ObjectInfo>& batch, Callback<> onDone);
  void AddObjectOnLand(const world::ObjectInfo& info, const Callback<>& onPlaced);
  QString ModelFileOf(const world::ObjectInfo& info, bool isNew) const;
  void Label(cGameObject& object) const;
  void LoadModel(cGameObject& object, const QString& file, int attempt);
  void Present(cGameObject& object) const;
  void RemoveDynamicObjects(const std::vector<world::ObjectInfo>& kept);
  void RemoveObjects();
  void RemoveAllObjectsFromStage();
  void CollectMovingObjects(const std::vector<world::ObjectInfo>& listed);

  // MapWalk.cpp
  void SendStep(world::Cell next, bool isLast);
  void EnterObject(cGameObject& object, world::Cell cell);
  void CommandToObject(const QString& id, world::Cell cell);
  void CommandToCoast(world::Cell to);
  void CommandGetDynamic();

  // MapWindows.cpp
  void ShowObjectInfo(const cGameObject& object, int zone);
  void AddObjectsList(cControlBase& list, const Markup& title, const std::vector<world::Occupant>& objects, int zone);
  void MakeViewPieceWarningWindow();

  QSet<QString> partyMembers_;
  WeakRef<cLand> land_;
  WeakRef<cMiniMap> miniMap_;
  WeakRef<cControlBase> viewPieceWarningWindow_;
  Value mapInfo_;
  Value questTargetData_;
  world::Cell entryWindow_;

  std::deque<Callback<>> actionsQueue_;
  bool actionsQueueIsWorked_ = false;

  std::map<QString, Ref<cGameObject>> objects_;
  Ref<cGameObject> currentHero_;
  QString currentHeroId_;
  int currentHeroFraction_ = -1;
  Value pointers_;
  Timer idleRefresh_;
};
