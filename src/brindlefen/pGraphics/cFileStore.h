#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "brindlefen/pGraphics/ModelData.h"
#include "platform/base/Callback.h"
#include "platform/display/Picture.h"

class cMain;
class cModelFile;

// Owns the client's decoded pictures and model files. A key is a path below the images root; what the store hands
// out is the caller's own, and shares its pixels until it is written to.
class cFileStore : public Object {
 public:
  static constexpr auto POINTER_MODEL = "pics/others/pointer.xml";

  // A cell of an interface picture, counted from 0.
  struct SheetCell {
    int row = 0;
    int col = 0;
    bool flipX = false;
    bool flipY = false;
  };

  struct BuildingSettings {
    QString type;  // "fone", "unitfone", "tile" or "building"
    int width = 0;
    int height = 0;
    int inrow = 0;
  };

  struct BuildingCut {
    QString building;  // "fone", "unitfone", "tile", "pic" or "contour"
    int frame = 0;     // of a tile, counted from 1
  };

  // Preloads the interface pictures and calls back once, whatever becomes of them.
  cFileStore(cMain& main, Callback<> onPreloaded);
  ~cFileStore() override;

  // A cached picture is given within the call. `onLoaded` is not called when the load fails.
  void LoadImage(const QString& key, Callback<const Picture&> onLoaded = {}, Callback<> onFailed = {});
  // Calls back when each of them is in the store or has failed.
  void LoadImages(QStringList keys, Callback<> onSettled);
  void LoadBuilding(const QString& key, const BuildingSettings& settings, Callback<> onLoaded = {});
  void UnloadImage(const QString& key);
  // Unloads all but the interface pictures and the models.
  void ClearStore();

  bool isBitmapCached(const QString& key) const;
  // A missing key gives one transparent pixel; a cell outside its sheet is black.
  Picture GetFromCache(const QString& key) const;
  Picture GetFromCache(const QString& key, const SheetCell& cell) const;
  Picture GetFromCache(const QString& key, const BuildingCut& cut) const;

  // What is already known is answered within the call. The progress gets the sheet's bytes in all and loaded.
  void LoadModel(const QString& path, Callback<const ModelAnswer&> onAnswer, Callback<double, double> onProgress = {},
                 const ModelCutting& cutting = {});
  // The attention pointer's file is never unloaded.
  void UnloadModel(const QString& path);
  void UnloadModels();

 private:
  struct Entry {
    Picture whole;
    Picture pic;  // a building has these two in place of a whole picture
    Picture contour;
    int cellWidth = 0;
    int cellHeight = 0;
    int inrow = 0;
    bool isInterface = false;
  };

  struct Waiter {
    Callback<const Picture&> onLoaded;
    Callback<> onFailed;
  };

  void Preload(const QString& list);
  void PreloadPicture(const QString& key, const Entry& entry);
  void CountPreloaded();
  void FailPreload(const QString& reason);
  void LogMemory(const QString& caption) const;
  void StoreBuilding(const QString& key, const BuildingSettings& settings, const Picture& picture);

  cMain& main_;
  Callback<> onPreloaded_;
  int preloadTotal_ = 0;
  int preloadCount_ = 0;
  const Picture nothing_{1, 1};
  QHash<QString, Entry> pictures_;
  QHash<QString, std::vector<Waiter>> waiting_;  // all who asked for a picture share one load
  QHash<QString, Ref<cModelFile>> models_;
};
