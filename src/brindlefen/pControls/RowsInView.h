#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

// What a long list needs that makes its rows only as they come into the clip rectangle through which it is scrolled
// (ui::Scroll), so that it opens as fast as a short one.
namespace ui {

// The rows [first, last) of a list of `count` rows of one height, the first at `top`, that lie in the list's clip
// rectangle (or, without one, in the list) or within `margin` of it.
std::pair<int, int> RowsInView(const DisplayObject& list, double top, double rowHeight, int count, double margin);

// Calls `makeShown` whenever more rows may have come into view: when the list is put on the stage and when it scrolls,
// with the margin 0, and at each frame with a view's height, so that the rows a view away on either side are there
// before they are scrolled to. A list that is on the stage already makes its rows in view itself.
std::vector<Subscription> MakeRowsInView(DisplayObject& list, const Callback<double>& makeShown);

}  // namespace ui
