#pragma once

#include <map>

#include "brindlefen/pGame/battlefield/Hex.h"
#include "platform/display/Container.h"

class Bitmap;

// Marks cells of the grid with a picture each, so that only the cells that change are painted again.
class cHexLayer : public Container {
 public:
  cHexLayer(const QString& name, double alpha);
  ~cHexLayer() override;

  // Replaces the marks. Cells outside the grid get none.
  void Mark(const hex::Grid& grid, const hex::Cells& cells, const Picture& picture, double scale);
  void Clear();

 private:
  std::map<hex::Cell, Ref<Bitmap>> marks_;
};
