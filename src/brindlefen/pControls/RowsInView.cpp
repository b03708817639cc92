/*
 * Turns a scroll position into a range of row indices, and ties the making of rows to the events
 * that can change that range.
 */
#include "brindlefen/pControls/RowsInView.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::pair<int, int> RowsInView(const DisplayObject& list, double top, double rowHeight, int count, double margin) {
  const Rect shown = list.Clip().value_or(Rect(0, 0, list.Width(), list.Height()));
  // With rows 20 high from 0 and a clip from 50 to 150, this gives [2, 8), partly seen rows
  // included. Only one end of each bound is limited, so a clip wholly past the rows gives a first
  // above last, which callers must take as no rows.
  const int first = std::max(static_cast<int>(std::floor((shown.y - margin - top) / rowHeight)), 0);
  const int last = std::min(static_cast<int>(std::ceil((shown.Bottom() + margin - top) / rowHeight)), count);
  return {first, last};
}

std::vector<Subscription> MakeRowsInView(DisplayObject& list, const Callback<double>& makeShown) {
  std::vector<Subscription> subscriptions;
  subscriptions.push_back(list.Listen(Event::ADDED_TO_STAGE, Unowned([makeShown] { makeShown(0); })));
  subscriptions.push_back(list.Listen(Event::SCROLL, Unowned([makeShown] { makeShown(0); })));
  subscriptions.push_back(list.Listen(Event::FRAME, Unowned([&list, makeShown] {
                                        if (list.IsOnStage())
                                          makeShown(list.Clip() ? list.Clip()->height : list.Height());
                                      })));
  return subscriptions;
}

}  // namespace ui
