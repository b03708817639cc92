#pragma once

#include <vector>

#include "platform/base/Ref.h"

class DisplayObject;

namespace world {

// The map's figures, from the one that is drawn first to the one that covers all others.
std::vector<Ref<DisplayObject>> InDepthOrder(const std::vector<Ref<DisplayObject>>& figures);

}  // namespace world
