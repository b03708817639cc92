// The map's registry of the objects in its window.

#include <QSet>

#include "brindlefen/areas/map/cGameObject.h"
#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cFuncList.h"
#include "platform/base/Guard.h"
#include "platform/base/Html.h"

using namespace world;

namespace {

Markup WithLevel(const Markup& name, const Markup& level) { return name + " [ " + level + " ]"; }

}  // namespace

// Gives a null reference for an id that is not registered, and AddObjectOnLand tells a new object
// from a known one by that.
Ref<cGameObject> cMap::GetObjectById(const QString& id) const {
  const auto found = objects_.find(id);
  return found == objects_.end() ? nullptr : found->second;
}

// Searches in the order of the registry's keys and stops at the first match, so of two objects
// with one name the earlier id wins. Static objects are passed over, and an empty name finds
// nothing.
Ref<cGameObject> cMap::GetObjectByName(const QString& name) const {
  for (const auto& [id, object] : objects_) {
    if (object->GetType() != MAP_OBJECT_TYPE_STATIC_OBJECT && !name.isEmpty() && object->GetParams().n == name)
      return object;
  }
  return {};
}

// Each record becomes one step of a function list, and the step counts as done when its onPlaced
// is called. An empty batch reports done at once.
void cMap::UpdateObjects(const std::vector<ObjectInfo>& batch, Callback<> onDone) {
  if (batch.empty()) return onDone();
  cFuncList placings(std::move(onDone));
  for (const ObjectInfo& info : batch) {
    placings.AddFunction(Weak([this, info](const Callback<>& onPlaced) {
      // A record that fails must still call onPlaced here, or the rest of the batch and the queued
      // updates behind it would wait for good.
      if (!Guarded([&] { AddObjectOnLand(info, onPlaced); })) onPlaced();
    }));
  }
  placings.Start();
}

// Ends in one of two ways. If the picture is unchanged, the object is placed and onPlaced called
// before returning. Otherwise onPlaced is left with the object, and LoadModel's callbacks finish
// the work later.
void cMap::AddObjectOnLand(const ObjectInfo& info, const Callback<>& onPlaced) {
  Ref<cGameObject> object = GetObjectById(info.id);
  const bool isNew = !object;
  if (isNew) {
    // Registered before its model has arrived, so that a lookup by id finds the object while the
    // file is still loading.
    object = objects_[info.id] = New<cGameObject>(*GetLand(), info, main_.GetData()->MapObject(info.tid));
    if (info.id == currentHeroId_) {
      currentHero_ = object;
      object->OnMovingChanged(Weak([this] { PublishWalking(); }));
      PublishWalking();
    }
  } else {
    object->SetParams(info);
  }
  Label(*object);

  // Once created, nobody but a hero can change his model. Own hero of fid 3 stepping from land
  // into water goes from a "_my.xml" file under heroes/ to water/f3_my.xml; the names differ, so a
  // new model is loaded.
  const QString file = isNew || info.IsHero() ? ModelFileOf(info, isNew) : object->GetImageName();
  if (file != object->GetImageName()) {
    // The callback is handed over before the loading starts, so it is in place whenever the loader
    // answers.
    object->AwaitPlacing(onPlaced);
    return LoadModel(*object, file, isNew ? 1 : 2);
  }
  land_->PlaceObject(object);
  Present(*object);
  onPlaced();
}

// For heroes the order of the tests matters: water comes before everything, then the model named
// by m, then the hero's own name. A computer hero seen for the first time is shown by name even if
// m is set; his next update switches him to the m model.
QString cMap::ModelFileOf(const ObjectInfo& info, bool isNew) const {
  const QString name = main_.GetData()->MapObject(info.tid)["@NAME"].Text();
  if (info.t == MAP_OBJECT_TYPE_UNIT) return ServerFile("pics/units/map/", name, ".xml");
  if (!info.IsHero()) return ServerFile("pics/objects/", name, ".xml");

  const QString folder = "pics/units/heroes/";
  const bool isComputer = info.t == MAP_OBJECT_TYPE_AIHERO;
  const QString ending = info.id == currentHeroId_ ? "_my.xml" : isComputer ? "_ai.xml" : ".xml";
  // The minus sign is dropped from fid, so -4 and 4 both give f4.
  if (land_->GetGrid().At(info.cell).terrain.isWater)
    return ServerFile(folder + "water/", "f" + QString::number(info.fid).remove(u'-'), ending);
  return info.m.isEmpty() || (isComputer && isNew) ? ServerFile(folder, name, ending)
                                                   : ServerFile(folder, info.m, "_m.xml");
}

// The level follows the name in brackets, as in "Wolf [ 3 ]". Without a positive level a unit
// shows a question mark, and a computer hero just his name. Hero names from the record are plain
// text and are escaped before they become markup.
void cMap::Label(cGameObject& object) const {
  const ObjectInfo& info = object.GetParams();
  const Markup level = markup::Plain(info.l);
  if (info.t == MAP_OBJECT_TYPE_UNIT) {
    // The record's tid is matched with the catalogue's MID, while the name goes by the ID of the
    // unit found. If none matches, an empty value is passed on to NameOf.
    const std::vector<XmlNode> units = main_.GetData()->GetUnitData({{"MID", info.tid.Text("none")}});
    object.SetDescription(
        WithLevel(NameOf("unit", units.empty() ? Value() : units.front()["@ID"]), info.l > 0 ? level : Markup("?")),
        {});
  } else if (info.t == MAP_OBJECT_TYPE_HERO) {
    object.SetDescription(WithLevel(EscapeHtml(info.n), level), {});
  } else if (info.t == MAP_OBJECT_TYPE_AIHERO) {
    const Markup name = info.n.isEmpty() ? NameOf("aihero", info.tid) : EscapeHtml(info.n);
    object.SetDescription(info.l > 0 ? WithLevel(name, level) : name, {});
  } else {
    const Value group = main_.GetData()->MapObject(info.tid)["@GROUP"];
    object.SetDescription(NameOf("object", group), TextOf("object", group));
  }
}

// The figure owns the callbacks, so they end when it is removed.
void cMap::LoadModel(cGameObject& object, const QString& file, int attempt) {
  // NotePlaced stands outside the guard: the batch is waiting for it even when the placing itself
  // fails.
  const auto place = object.Weak([this, &object] {
    Guarded([&] { land_->PlaceObject(&object); });
    object.NotePlaced();
  });
  // A walking figure is left alone, because the standing animation would replace its walk.
  const auto present = object.Weak([this, &object] {
    if (!object.IsMoving()) Present(object);
  });
  const auto drop = object.Weak([this, &object, file, attempt] {
    // The file's name without its ending; a path that was refused may have no name at all.
    const QString name = file.section(u'/', -1);
    // From pics/objects/tree.xml the last section is tree.xml, and without its four last
    // characters the log shows tree. The number after it is 1 for a new object and 2 for a change
    // of model.
    main_.Log(QString("Модель %1 не загружена %2").arg(name.left(name.size() - 4)).arg(attempt));
    // The object leaves the registry as well, so when a later update lists it again it counts as
    // new and its model is requested once more.
    RemoveObjectById(object.GetParams().id);
  });
  object.SetImage(file, present, {}, place, drop);
}

// Turns the figure to its recorded direction and shows the hint arrow if the hint for its tid has
// v equal to 1. A figure without a parent is not on the stage and gets no arrow.
void cMap::Present(cGameObject& object) const {
  if (object.IsDestroyed()) return;
  object.PlayStayAnimation(object.GetParams().dir);
  const Value hint = pointers_["t" + object.GetParams().tid.Text()];
  if (hint["v"] != 1 || !object.Parent()) return;
  object.ShowPointer(
      {.position = hint["p"].Or(1).Int(), .indent_v = hint["vi"].Or(5).Number(), .indent_h = hint["hi"].Number()});
  // It is shown again at every refresh of the map, and must stay under the windows open over the map.
  if (const Ref<cModel>& pointer = main_.GetPointer(); pointer && pointer->Parent() == main_.GetDialogSprite()) {
    const Ref<Container>& layer = main_.GetMapSprite();
    // The place is converted through global coordinates while the pointer still has its old
    // parent, so it stays where it was on the screen when it changes layers.
    pointer->MoveTo(layer->GlobalToLocal(pointer->LocalToGlobal()));
    layer->AddChild(pointer);
  }
}

// Returns false for an unknown id. The entry is taken out of the map first but kept to the end of
// the method, because id may refer to the map's own key or to the object's own parameters, as it
// does for some callers here.
bool cMap::RemoveObjectById(const QString& id) {
  const auto entry = objects_.extract(id);
  if (!entry) return false;
  if (land_) land_->ReleaseCells(entry.key());
  entry.mapped()->Destroy();
  return true;
}

void cMap::RemoveDynamicObjects(const std::vector<ObjectInfo>& kept) {
  QSet<QString> keptIds;
  for (const ObjectInfo& info : kept) keptIds << info.id;
  // Goes over a copy, since RemoveObjectById takes entries out of the registry during the loop.
  // Static objects stay whether they are listed or not.
  for (const auto& [id, object] : std::map(objects_)) {
    if (object->GetType() != MAP_OBJECT_TYPE_STATIC_OBJECT && !keptIds.contains(id)) RemoveObjectById(id);
  }
}

// Placing every figure anew removes those that the window has left behind.
void cMap::RemoveObjects() {
  // A copy again, as placing may take objects out of the registry.
  for (const auto& [id, object] : std::map(objects_)) {
    land_->PlaceObject(object);
    if (object->IsHasPointer()) Present(*object);
  }
}

// Starts from the first entry each time, because the removal makes any iterator to it invalid.
void cMap::RemoveAllObjectsFromStage() {
  while (!objects_.empty()) RemoveObjectById(objects_.begin()->first);
}

// Records with a nonzero et are set moving together, and AddHeroMoveFunction is the callback that
// carries the own hero's walk on from there. If he is listed, has et 0 and needs no move, the
// timer for the next refresh is started instead.
void cMap::CollectMovingObjects(const std::vector<ObjectInfo>& listed) {
  std::vector<Ref<cGameObject>> moving;
  for (const ObjectInfo& info : listed) {
    const Ref<cGameObject> object = GetObjectById(info.id);
    if (object && info.et != 0) {
      moving.push_back(object);
    } else if (object && object == currentHero_ && !object->NeedMove()) {
      AddUpdateDynamicFunction();
    }
  }
  land_->StartMoveObjects(moving, Weak([this] { AddHeroMoveFunction(); }));
}
