// The updates of the map's window. One may have to wait for model files, so they are applied one at a time. Whatever
// waits belongs to the view, and so comes to nothing once the map is closed.

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/map/cMiniMap.h"
#include "platform/base/Guard.h"

using namespace world;

namespace {

std::vector<ObjectInfo> ObjectsIn(std::initializer_list<Value> lists) {
  std::vector<ObjectInfo> objects;
  for (const Value& list : lists) {
    for (const Value& record : list) objects.push_back(ObjectInfo::Of(record));
  }
  return objects;
}

}  // namespace

// Checks an update on arrival and then queues it. One that brings no geography but describes
// another window than the one shown is out of date: it is dropped and the walk with it. An update
// with geography may move the window.
void cMap::ActionAll(const Value& params, bool onlyDynamic) {
  if (!land_) return;
  const Value window = params["m"];
  if (window["piece"].Truthy()) MakeViewPieceWarningWindow();
  if (window.Exists() && mapInfo_.Exists() && !params["g"].Exists() && Cell::Of(window) != GetCoordTopLeftCell()) {
    main_.ErrorMessage("Ошибка: устаревшие данные об окружающем мире...\n\n");
    return DropWalkParams();
  }
  Enqueue(Weak([this, params, onlyDynamic] { QueueAction(params, onlyDynamic); }));
}

// The reply itself brings the fresh objects, so the pending idle refresh is cancelled first.
void cMap::ActionStartMove(const Value& params) {
  RemoveTimerFunctionUpdateDynamic();
  ActionAll(params["map"], true);
}

void cMap::ActionGetEdges(const Value& params) {
  if (land_) Enqueue(Weak([this, params] { EdgesQueueAction(params); }));
}

void cMap::Enqueue(Callback<> apply) {
  actionsQueue_.push_back(std::move(apply));
  NextAction();
}

// Runs one update at a time. The flag stays set while an update waits for models, which ends the
// loop; FinishAction clears it and calls this method again.
void cMap::NextAction() {
  while (!actionsQueueIsWorked_ && !actionsQueue_.empty()) {
    const Callback<> apply = actionsQueue_.front();
    // Taken off the queue and marked as running before it is called, because an update that needs
    // no loading reaches FinishAction, and so this method, before apply returns.
    actionsQueue_.pop_front();
    actionsQueueIsWorked_ = true;
    // An update that failed will not reach FinishAction, so the flag is cleared here to let the
    // next one run.
    if (!Guarded(apply)) actionsQueueIsWorked_ = false;
  }
}

void cMap::FinishAction() {
  // The guard keeps a failure in the drawing from leaving the queue blocked. The mini map is made
  // here the first time an update has brought a window.
  Guarded([this] {
    if (miniMap_) miniMap_->RedrawAroundWorld();
    if (!miniMap_ && mapInfo_.Exists()) MakeMiniMap();
    land_->FinishUpdate();
  });
  actionsQueueIsWorked_ = false;
  NextAction();
}

void cMap::MakeMiniMap() {
  // Above the map, and under every window: the result of the battle that led here is open already.
  miniMap_ = main_.GetMapSprite()->AddChild(New<cMiniMap>(main_, *this));
  miniMap_->Init();
  miniMap_->SetMapImage(mapInfo_["pid"]);
}

void cMap::TakeWindow(const Value& window, const Value& fog) {
  // The record is copied because politic and piece are set in it later, and the reply must not
  // change with it.
  mapInfo_ = window.IsRecord() ? window.Copy() : Value::Record();
  land_->SetWindow(GetCoordTopLeftCell());
  if (window["fow"].Exists()) land_->SetFOWLayerVisible(window["fow"].Truthy());
  // The list of visible cells is applied after the window has moved, and just when the window has
  // fog and the reply brought a list.
  if (window["fow"].Truthy() && fog.Exists()) land_->UpdateFogOfWar(fog);
}

// The order is fixed: a reset empties the stage, then come the window, the geography, the static
// objects, and last the dynamic ones, which wait until the static batch is done.
void cMap::QueueAction(const Value& params, bool onlyDynamic) {
  HideCover();
  const Value window = params["m"];
  const bool isReset = window["r"] == 1;
  if (isReset) {
    RemoveAllObjectsFromStage();
    land_->ClearPassabilityCells();
  }
  if (window.Exists()) {
    // Compared before TakeWindow, which overwrites the old mid.
    const bool isNewMap = miniMap_ && mapInfo_["mid"] != window["mid"];
    TakeWindow(window, params["fow"]);
    if (isNewMap) {
      miniMap_->SetMapImage(window["pid"]);
      miniMap_->Init();
      DropWalkParams();
    }
  }
  // Set after TakeWindow, because that replaces the whole record.
  if (params["p"].Exists() && mapInfo_.Exists()) mapInfo_.Set("politic", params["p"]);
  if (params["twalk"].Exists()) main_.Module<cHero>().SetWalkType(params["twalk"]);
  if (params["g"].Exists()) land_->UpdateGeography(params["g"]);
  if (!onlyDynamic) RemoveObjects();
  land_->RemovePreloader();

  const Callback<> finish = land_->Weak([this, isReset] {
    if (isReset) DropWalkParams();
    FinishAction();
  });
  UpdateObjects(ObjectsIn({params["s"]}), land_->Weak([this, dynamic = params["d"], finish] {
    // Without a d list the dynamic objects stay as they are; an empty list removes them all.
    dynamic.Exists() ? UpdateDynamicObjects(ObjectsIn({dynamic}), finish) : finish();
  }));
}

// The list is complete: what it leaves out is gone.
void cMap::UpdateDynamicObjects(const std::vector<ObjectInfo>& listed, Callback<> onDone) {
  RemoveDynamicObjects(listed);
  UpdateObjects(listed, land_->Weak([this, listed, onDone] {
    // Guarded so that onDone is reached, and the queue goes on, even if the moves cannot be
    // started.
    Guarded([&] { CollectMovingObjects(listed); });
    onDone();
  }));
}

void cMap::EdgesQueueAction(const Value& params) {
  HideCover();
  // Read before TakeWindow changes the corner. From 10,10 to 13,10 the geography is scrolled by
  // 3,0.
  const Cell former = GetCoordTopLeftCell();
  const Value edges = params["edges"];
  // A scroll brings no politics; the known ones are in map coordinates and still hold.
  const Value politic = mapInfo_["politic"];
  TakeWindow(params["map"], params["fow"]);
  if (!mapInfo_["politic"].Exists()) mapInfo_.Set("politic", politic);
  if (miniMap_) miniMap_->SetToCenter();
  land_->SetPathLayerVisible(false);
  land_->ScrollGeography(GetCoordTopLeftCell() - former, edges);
  RemoveObjects();
  // A diagonal scroll brings objects for two edges, a row and a column, and they are placed as one
  // batch. No d list is read here; with no walk pending, AddHeroMoveFunction asks for the dynamic
  // objects.
  UpdateObjects(ObjectsIn({edges["y"]["m"]["s"], edges["x"]["m"]["s"]}), land_->Weak([this] {
    Guarded([this] { AddHeroMoveFunction(); });
    FinishAction();
  }));
}
