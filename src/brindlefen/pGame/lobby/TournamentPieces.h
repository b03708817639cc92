#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cTournament;

// What the tournaments tab and the two tournament windows share.
namespace tournament {

struct Column {
  QString title;
  double width;
  Function<QString(const Value&)> cell;
};

// A grid of tournaments, grey for finished and cancelled ones, under the pointer cursor; a click on a row gives it
// a yellow glow and calls back with the row.
Ref<cGrid> MakeTournamentsGrid(cMain& main, const std::vector<Column>& columns, const Value& rows,
                               Callback<const Value&> onClick);
// The framed conditions and statistics of a branch, with its check and description buttons.
Ref<cControlBase> MakeBranchBlock(cMain& main, const Value& branch, double width);
// "9:05 05.03.2024" of a unix time.
QString FullTime(const Value& time);
QString TournamentName(const Value& row);

}  // namespace tournament
