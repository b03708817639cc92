/*
 * Shows one picture in each marked cell of a hex grid and reuses the bitmaps between calls. Mark
 * takes the whole new set of cells, leaves marks that already fit in place and moves the others.
 * Clear hides the marks and puts them with the spares, from which the next Mark draws.
 */
#include "brindlefen/areas/battlefield/cHexLayer.h"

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
  hex::Cells fresh;
  for (const hex::Cell cell : cells) {
    if (!grid.Contains(cell) || marks_.contains(cell)) continue;
    const auto kept = stale.find(cell);
    if (kept != stale.end() && kept->second->GetPicture().SharesPixelsWith(picture)) {
      marks_.insert(stale.extract(kept));
    } else {
      // The empty entry reserves the cell, so a duplicate later in the list is skipped; the loop
      // below fills it.
      marks_[cell] = nullptr;
      fresh.push_back(cell);
    }
  }
  // The stale marks move to the fresh cells first, then the hidden ones are shown again.
  std::vector<Ref<Bitmap>> free;
  for (const auto& [cell, mark] : stale) free.push_back(mark);
  free.insert(free.end(), spare_.begin(), spare_.end());
  spare_.clear();

  std::size_t used = 0;
  for (const hex::Cell cell : fresh) {
    Ref<Bitmap> mark;
    if (used < free.size()) {
      mark = free[used++];
      if (!mark->GetPicture().SharesPixelsWith(picture)) mark->SetPicture(picture);
      mark->SetVisible(true);
    } else {
      mark = AddChild(New<Bitmap>(picture, true));
    }
    mark->SetScale(scale);
    mark->MoveTo(Round(grid.Corner(cell).x), Round(grid.Corner(cell).y));
    marks_[cell] = mark;
  }
  // With five old marks, two kept and one fresh cell, one of the three free marks is moved and the
  // other two are hidden here as spares.
  for (; used < free.size(); ++used) {
    free[used]->SetVisible(false);
    spare_.push_back(free[used]);
  }
}

void cHexLayer::Clear() {
  for (const auto& [cell, mark] : std::exchange(marks_, {})) {
    mark->SetVisible(false);
    spare_.push_back(mark);
  }
}
