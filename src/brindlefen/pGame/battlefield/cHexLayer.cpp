/*
 * Shows one picture on each marked cell, as children of the layer that marks_ finds by cell. Mark
 * keeps a bitmap whose picture shares its pixels with the new one and replaces the others.
 */
#include "brindlefen/pGame/battlefield/cHexLayer.h"

#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"

cHexLayer::cHexLayer(const QString& name, double alpha) {
  SetName(name);
  SetAlpha(alpha);
  IgnoreMouse();
}

cHexLayer::~cHexLayer() = default;

void cHexLayer::Mark(const hex::Grid& grid, const hex::Cells& cells, const Picture& picture, double scale) {
  std::map<hex::Cell, Ref<Bitmap>> stale = std::exchange(marks_, {});
  for (const hex::Cell cell : cells) {
    if (!grid.Contains(cell) || marks_.contains(cell)) continue;
    const auto kept = stale.find(cell);
    if (kept != stale.end() && kept->second->GetPicture().SharesPixelsWith(picture)) {
      // A kept mark leaves stale here, or the last loop would take it off the display.
      marks_.insert(stale.extract(kept));
      continue;
    }
    const auto mark = New<Bitmap>(picture, true);
    mark->SetScale(scale);
    marks_[cell] = AddChild(mark, Round(grid.Corner(cell).x), Round(grid.Corner(cell).y));
  }
  for (const auto& [cell, mark] : stale) mark->RemoveFromParent();
}

void cHexLayer::Clear() {
  marks_.clear();
  RemoveChildren();
}
