#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Xml.h"

// The city's construction board: a tile for each place, with a strip that tells its building's state.
class cBuildingHall : public cWindow {
 public:
  cBuildingHall(cMain& main, const XmlNode& layout, const Value& params);

 private:
  void MakeTile(cControlBase& board, const Value& building, Point at);
  void HandleTileClick(const Value& building, const Event& event);
  QString PlaceOf(const Value& building) const;

  XmlNode xmlCity_;
};
