#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

// What lies under a point, which is given in the coordinates of the node's parent. Hidden descendants do not count.
namespace display {

bool HitsShapes(const Node& node, Point point);
// The object that a pointer event there is for; null when there is none.
Node* FindTarget(Node& node, Point point);
// The same for the wheel, which a view that it scrolls takes wherever the view shows it, between its rows too.
Node* FindWheelTarget(Node& node, Point point);
void CollectDescendantsAt(const Node& node, Point point, std::vector<Ref<DisplayObject>>& found);

// A stage point in the coordinates of the node's parent.
Point InParentOf(const Node& node, Point global);

}  // namespace display
