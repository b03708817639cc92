/*
 * Chooses a path arrow's column from the turn made in a cell, and composes its shadowed picture
 * once per column for this object.
 */
#include "brindlefen/areas/map/cPath.h"

#include "brindlefen/areas/map/World.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cFileStore.h"

int cPath::ColumnOf(int incoming, int outgoing) {
  if (incoming < 0 || outgoing < 0) return END_MARKER;
  // Directions run from 0 to 7 around the circle. Entering by 7 and leaving by 1 gives (1 - 7 + 8)
  // % 8 = 2, a right turn, hence column 18.
  const int rightTurn = (outgoing - incoming + 8) % 8;
  if (rightTurn == 0) return 9 + outgoing;
  if (rightTurn <= 2) return 17 + outgoing;
  return rightTurn >= 6 ? 1 + outgoing : END_MARKER;
}

Picture cPath::GetArrow(int incoming, int outgoing, bool isShadow) {
  const int column = ColumnOf(incoming, outgoing);
  const Picture arrow = main_.GetStore()->GetFromCache(SHEET, cFileStore::SheetCell{.col = column});
  if (!isShadow || column == END_MARKER) return arrow;

  Picture& shadowed = shadowed_[column];
  if (!shadowed) {
    constexpr double SHIFT = 0.2 * world::TILE_SIZE;
    shadowed = Picture(world::TILE_SIZE, world::TILE_SIZE);
    // The skewed, half-transparent black copy goes first, so that the arrow lies over its own
    // shadow.
    shadowed.Draw(arrow, {.matrix = {.c = 0.3, .tx = -SHIFT, .ty = SHIFT}, .colors = {0, 0, 0, 0.5}, .smooth = true});
    shadowed.Draw(arrow);
  }
  return shadowed;
}
