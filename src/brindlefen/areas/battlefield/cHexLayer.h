#pragma once

#include <map>
#include <vector>

#include "brindlefen/areas/battlefield/Hex.h"
#include "platform/display/Container.h"

class Bitmap;

// Marks cells of the grid with a picture each, so that only the cells that change are painted again. A mark that a
// cell no longer needs is hidden and kept for the next cell that does, since taking a child off the display and
// putting one on costs more than moving one: a replay gives the turn to stack after stack within one frame.
class cHexLayer : public Container {
 public:
  cHexLayer(const QString& name, double alpha);
  ~cHexLayer() override;

  // Replaces the marks. Cells outside the grid get none.
  void Mark(const hex::Grid& grid, const hex::Cells& cells, const Picture& picture, double scale);
  void Clear();

 private:
  std::map<hex::Cell, Ref<Bitmap>> marks_;
  std::vector<Ref<Bitmap>> spare_;  // hidden
};
