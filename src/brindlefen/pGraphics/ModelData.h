#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <memory>

#include "platform/base/Geometry.h"
#include "platform/display/Picture.h"

struct ModelSize {
  double width = 0;
  double height = 0;
};

// What a model file says of its figure. A text is empty where the file has nothing.
struct ModelInfo {
  Point base;  // the point of a cell that stands on the ground
  ModelSize dimensions;
  double shadowScale = 0;
  double shadowTilt = 0;
  double shadowTranslateX = 0;
  double shadowTranslateY = 0;
  double speed = 0;  // pixels per frame
  double parabola = 0;
  bool isStatic = false;
  std::map<QString, Point> shoots;  // a missile's launch points by the angle of the shot
  QString missile;
  QString effect;
  QStringList external;
  QString spellStage;
};

struct ModelMovie {
  QString type;
  QStringList frames;   // keys of the frame set, in playing order
  double interval = 0;  // milliseconds
};

// Indexed by direction. Models fill an empty slot when they first need it.
struct ModelFrame {
  std::array<Picture, 2> frames;
  std::array<Picture, 2> shadows;
};

// A cut sheet, shared by all models of one file. Unloading the file empties `allFrames`.
struct ModelFrameSet {
  std::map<QString, ModelMovie> movies;
  std::map<QString, ModelFrame> allFrames;
};

// A request for a model is answered first with `info` and then with `frames`; `failed` takes the place of the
// answers that cannot be given.
struct ModelAnswer {
  std::shared_ptr<const ModelInfo> info;
  std::shared_ptr<ModelFrameSet> frames;
  bool failed = false;
};

// How a sheet is cut; the request that starts the load decides.
struct ModelCutting {
  static constexpr int OPTIMIZATION_MEMORY = 1;       // mirror images are made on first need
  static constexpr int OPTIMIZATION_PERFORMANCE = 2;  // both directions are made at once

  int optimization = OPTIMIZATION_MEMORY;
  bool onlyfirstframe = true;
};
