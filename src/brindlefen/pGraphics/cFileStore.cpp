/*
 * Loads pictures and model files from below the images root and keeps them in memory by path.
 * Construction fetches graphics.xml, preloads the pictures it lists and calls back once the last
 * one has settled, or as soon as the list proves unusable. Later pictures come through LoadImage
 * or LoadBuilding into the same pictures_ table, which the GetFromCache overloads read without
 * starting a load. Model requests are passed to one cModelFile per path.
 */
#include "brindlefen/pGraphics/cFileStore.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/ModelReading.h"
#include "brindlefen/pGraphics/cModelFile.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cFuncList.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Guard.h"
#include "platform/base/Xml.h"
#include "platform/system/HostSystem.h"

namespace {

constexpr Color OPAQUE_BLACK = 0xFF000000;

struct ListedPicture {
  QString key;
  int cellWidth;
  int cellHeight;
};

// Flattens the folder tree depth first into keys: with the prefix pics/, an image a.png in the
// folder b becomes pics/b/a.png. The cell size travels with the key, so that sheets can be cut
// later.
void ListPictures(const XmlNode& folder, const QString& prefix, std::vector<ListedPicture>& list) {
  for (const XmlNode& node : folder.Children()) {
    const QString path = prefix + node["@name"].Text();
    if (node.Name() == "dir") ListPictures(node, path + "/", list);
    if (node.Name() == "image") list.push_back({path, node["@width"].Int(), node["@height"].Int()});
  }
}

void LoadPicture(const QString& url, Callback<const Picture&> onLoaded, Callback<const LoadError&> onError = {}) {
  cFileLoader::Load(url, {.onSuccess = Unowned([onLoaded](const LoadedFile& file) { onLoaded(file.picture); }),
                          .onError = std::move(onError),
                          .dataFormat = cFileLoader::DataFormat::Binary});
}

}  // namespace

cFileStore::cFileStore(cMain& main, Callback<> onPreloaded) : main_(main), onPreloaded_(std::move(onPreloaded)) {
  LogMemory("Memory before load GUI -> ");
  cFileLoader::Load(main.GetImagesRoot() + "graphics.xml",
                    {.onSuccess = Weak([this](const LoadedFile& list) { Preload(list.text); }),
                     .onError = Weak([this](const LoadError& error) { FailPreload(error.Text()); })});
}

cFileStore::~cFileStore() = default;

// An unreadable or empty list ends in FailPreload; with no picture to count, the start callback
// would otherwise not run.
void cFileStore::Preload(const QString& list) {
  const XmlNode root = XmlNode::Parse(list);
  if (!root) return FailPreload("файл повреждён");
  std::vector<ListedPicture> listed;
  ListPictures(root, "pics/", listed);
  if (listed.empty()) return FailPreload("список пуст");

  // Set before the first load begins, because CountPreloaded divides by it.
  preloadTotal_ = static_cast<int>(listed.size());
  for (const auto& [key, width, height] : listed) {
    PreloadPicture(key, {.cellWidth = width, .cellHeight = height, .isInterface = true});
  }
}

// A picture that fails is stored as the single transparent pixel and still counted; without that
// the count would stay short of the total and the start would hang.
void cFileStore::PreloadPicture(const QString& key, const Entry& entry) {
  const QString url = main_.GetImagesRoot() + key;
  const auto store = [this, key, entry](const Picture& picture) {
    pictures_.insert(key, entry)->whole = picture;
    CountPreloaded();
  };
  const auto storeNothing = [this, url, store](const LoadError& error) {
    main_.Log("FileStore. ERROR with load file " + url + " -> " + error.reason);
    store(nothing_);
  };
  LoadPicture(url, Weak(store), Weak(storeNothing));
}

void cFileStore::CountPreloaded() {
  // Multiplies before dividing, in whole numbers: with three pictures the label shows 33, 66 and
  // 100.
  const int percent = ++preloadCount_ * 100 / preloadTotal_;
  // The start must go on whatever becomes of its label.
  Guarded([&] {
    cUtils::PreLoader(main_, _(this, "Загружаем элементы интерфейса") + ": " + markup::Plain(percent) + "%");
  });
  if (preloadCount_ < preloadTotal_) return;
  LogMemory("Memory after load GUI -> ");
  // The member is emptied before the call, so the callback cannot run a second time.
  std::exchange(onPreloaded_, {})();
}

void cFileStore::FailPreload(const QString& reason) {
  main_.LogError("ОШИБКА: graphics.xml не загружен: " + reason);
  std::exchange(onPreloaded_, {})();
}

void cFileStore::LogMemory(const QString& caption) const {
  main_.Log(caption + cUtils::GetSeparatedText(Services::System().MemoryInUse()));
}

// The first request for a key starts the load, and those that come before it settles just join the
// list in waiting_.
void cFileStore::LoadImage(const QString& key, Callback<const Picture&> onLoaded, Callback<> onFailed) {
  if (isBitmapCached(key)) return onLoaded(GetFromCache(key));
  waiting_[key].push_back({std::move(onLoaded), std::move(onFailed)});
  if (waiting_[key].size() > 1) return;
  const auto store = Weak([this, key](const Picture& picture) {
    if (!isBitmapCached(key)) pictures_.insert(key, {.whole = picture});
    // The list leaves waiting_ before the callbacks run, so one that asks for the same key again
    // does not change the list being walked. The guard keeps one failing callback from robbing the
    // others of theirs.
    for (const Waiter& waiter : waiting_.take(key)) Guarded([&] { waiter.onLoaded(picture); });
  });
  // Nothing is stored on failure, so the next request for the key loads it afresh.
  const auto fail = Weak([this, key] {
    for (const Waiter& waiter : waiting_.take(key)) Guarded(waiter.onFailed);
  });
  LoadPicture(main_.GetImagesRoot() + key, store, fail);
}

void cFileStore::LoadImages(QStringList keys, Callback<> onSettled) {
  keys.removeDuplicates();
  cFuncList loads(std::move(onSettled));
  for (const QString& key : keys) {
    // The same callback serves success and failure, or one failed picture would hold up onSettled.
    loads.AddFunction(Weak([this, key](const Callback<>& done) { LoadImage(key, done, done); }));
  }
  loads.Start();
}

void cFileStore::LoadBuilding(const QString& key, const BuildingSettings& settings, Callback<> onLoaded) {
  LoadPicture(main_.GetImagesRoot() + key, Weak([this, key, settings, onLoaded](const Picture& picture) {
                StoreBuilding(key, settings, picture);
                onLoaded();
              }));
}

// With a width of 100 the building takes columns 0 to 99, and the outline the 99 columns from 101
// on. A building has no whole picture, so isBitmapCached stays false for it. An unknown type
// stores nothing.
void cFileStore::StoreBuilding(const QString& key, const BuildingSettings& settings, const Picture& picture) {
  const auto& [type, width, height, inrow] = settings;
  if (type == "fone" || type == "unitfone") {
    pictures_.insert(key, {.whole = picture});
  } else if (type == "tile") {
    pictures_.insert(key, {.whole = picture, .cellWidth = width, .cellHeight = height, .inrow = inrow});
  } else if (type == "building") {
    // The outline lies right of the building, less its first column.
    pictures_.insert(
        key, {.pic = picture.Cut({0, 0, width, height}), .contour = picture.Cut({width + 1, 0, width - 1, height})});
  }
}

void cFileStore::UnloadImage(const QString& key) { pictures_.remove(key); }

void cFileStore::ClearStore() {
  // Interface pictures must stay, because they are loaded during construction and not fetched
  // again on a miss.
  pictures_.removeIf([](auto entry) { return !entry->isInterface; });
}

bool cFileStore::isBitmapCached(const QString& key) const {
  const auto entry = pictures_.constFind(key);
  return entry != pictures_.cend() && entry->whole;
}

Picture cFileStore::GetFromCache(const QString& key) const {
  const auto entry = pictures_.constFind(key);
  return entry != pictures_.cend() && entry->whole ? entry->whole : nothing_;
}

// An entry without a cell size is no sheet and gives the transparent pixel. With cells 32 wide,
// column 3 spans 96 to 128, so a sheet 96 wide answers with a black cell. A sheet that failed to
// preload is one pixel large and gives black for larger cells.
Picture cFileStore::GetFromCache(const QString& key, const SheetCell& cell) const {
  const auto entry = pictures_.constFind(key);
  if (entry == pictures_.cend() || entry->cellWidth < 1 || entry->cellHeight < 1) return nothing_;
  const double width = entry->cellWidth;
  const double height = entry->cellHeight;
  const Rect area(cell.col * width, cell.row * height, width, height);
  if (area.Right() > entry->whole.Width() || area.Bottom() > entry->whole.Height())
    return {width, height, OPAQUE_BLACK};
  const Picture cut = entry->whole.Cut(area);
  return cell.flipX || cell.flipY ? cut.Mirrored(cell.flipX, cell.flipY) : cut;
}

Picture cFileStore::GetFromCache(const QString& key, const BuildingCut& cut) const {
  // A missing key yields an empty Entry here; a picture that turns out empty is replaced by the
  // transparent pixel at the end.
  const Entry entry = pictures_.value(key);
  Picture picture;
  if (cut.building == "fone" || cut.building == "unitfone") {
    picture = entry.whole;
  } else if (cut.building == "tile") {
    const ModelSize size(entry.cellWidth, entry.cellHeight);
    picture = CutNumberedCell(entry.whole, cut.frame, entry.inrow, size);
  } else if (cut.building == "pic") {
    picture = entry.pic;
  } else if (cut.building == "contour") {
    picture = entry.contour;
  }
  return picture ? picture : nothing_;
}

// Requests for one path share a cModelFile, so the cutting and progress callback of the request
// that created it stay in force, and those of later requests are not used. A failed file is
// replaced, which lets a new request try again.
void cFileStore::LoadModel(const QString& path, Callback<const ModelAnswer&> onAnswer,
                           Callback<double, double> onProgress, const ModelCutting& cutting) {
  Ref<cModelFile> file = models_.value(path);
  if (!file || file->HasFailed()) {
    file = New<cModelFile>(main_.GetImagesRoot(), path, cutting, std::move(onProgress));
    // Stored before Request, which may answer within the call: a callback that loads the same path
    // must find this file.
    models_.insert(path, file);
  }
  file->Request(std::move(onAnswer));
}

void cFileStore::UnloadModel(const QString& path) {
  const Ref<cModelFile> file = models_.value(path);
  // A file that has no info yet stays in the table, so requests for it still meet the same object.
  if (!file || !file->HasInfo() || path == POINTER_MODEL) return;
  file->DropPictures();
  models_.remove(path);
}

void cFileStore::UnloadModels() {
  // The keys are a copy, so UnloadModel may remove entries during the loop.
  for (const QString& path : models_.keys()) UnloadModel(path);
}
