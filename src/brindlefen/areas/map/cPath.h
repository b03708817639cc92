#pragma once

#include <map>

#include "platform/display/Picture.h"

class cMain;

// Makes the arrows of a path.
class cPath {
 public:
  static constexpr auto SHEET = "pics/path/map.png";
  static constexpr int END_MARKER = 0;

  explicit cPath(cMain& main) : main_(main) {}

  // The sheet's column for a cell that is entered and left in those directions; -1 stands for the path's end.
  static int ColumnOf(int incoming, int outgoing);
  Picture GetArrow(int incoming, int outgoing, bool isShadow = true);

 private:
  cMain& main_;
  std::map<int, Picture> shadowed_;  // by column
};
