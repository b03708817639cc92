#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Xml.h"

// Describes a building that has no window of its own.
class cBuildingCard : public cWindow {
 public:
  cBuildingCard(cMain& main, const XmlNode& layout, const Value& buildingType);
};
