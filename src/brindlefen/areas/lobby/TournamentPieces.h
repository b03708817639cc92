#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cTournament;

// What the tournaments tab and the two tournament windows share.
namespace tournament {

// The tournaments window and a branch's window: the margin round their content, and its width.
constexpr double WINDOW_MARGIN = 15, WINDOW_WIDTH = 740;
// The stone background of such a window and its content inside the margin, that high, with the title at its top, in a
// larger font when a size is given; gives the content.
Ref<cControlBase> AddWindowContent(cControlBase& window, double height, const Markup& title, double titleSize = 0);

struct Column {
  Markup title;
  double width;
  Function<Markup(const Value&)> cell;
};

// A grid of tournaments, grey for finished and cancelled ones, under the pointer cursor; a click on a row gives it
// a yellow glow and calls back with the row.
Ref<cGrid> MakeTournamentsGrid(cMain& main, const std::vector<Column>& columns, const Value& rows,
                               Callback<const Value&> onClick);
// The framed conditions and statistics of a branch, with its check and description buttons.
Ref<cControlBase> MakeBranchBlock(cMain& main, const Value& branch, double width);
// "9:05 05.03.2024" of a unix time.
Markup FullTime(const Value& time);
Markup TournamentName(const Value& row);

}  // namespace tournament
