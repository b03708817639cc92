/*
 * Builds one HTML block with a centred heading and a line for each tournament, numbered from 1 in
 * the order given. An empty list still yields the heading.
 */
#include "brindlefen/pGame/lobby/cTournament.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/cTimer.h"

QString cTournament::MakeOpenTournamentsList(const Value& tournaments) {
  QString entries;
  int number = 0;
  for (const Value& tournament : tournaments) {
    // With `mi` 5 and `ma` 10 the levels read "5 / 10"; the <br> closes each entry, the last one
    // too.
    entries += QString::number(++number) + ". " + NameOf("tournament", tournament["ttype"]) + " " +
               _<cTournament>("Завершение") + ": " + cTimer::GetFullTime(tournament["end"].Number()) + " " +
               _<cTournament>("Уровни") + ": " + tournament["mi"].Text() + " / " + tournament["ma"].Text() + " " +
               _<cTournament>("Героев") + ": " + tournament["heroes"].Text() + "<br>";
  }
  return "<p align='center'><b>" + _<cTournament>("Открытые турниры") + ":</b></p><font size='-2'>" + entries +
         "</font>";
}
