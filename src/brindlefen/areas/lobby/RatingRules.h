#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/base/Value.h"

// The rules of the rating tables, free of any display.
namespace rating {

// One "Rating" request; two that are equal send nothing the second time.
struct Request {
  int tab = -1;
  QString race;  // the hero-type filter, as text
  QString minLevel;
  QString maxLevel;
  int rid = 0;
  bool oa = false;
  bool operator==(const Request&) const = default;
};
// The command's params: an empty level goes as the number -1.
Value ToCommand(const Request& request);

// The census of heroes by fraction, race and hero type, with the totals as numbers.
struct Census {
  static constexpr int FRACTIONS = 3, RACES = 9, TYPES = 18;
  std::array<std::optional<double>, TYPES + 1> types;  // by type, from 1
  std::array<std::optional<double>, RACES + 1> races;
  std::array<std::optional<double>, FRACTIONS + 1> fractions;
  double total = 0;

  void Fill(const Value& rows);
};
int FractionOfRace(int race);
int FractionOfType(int type);

// A row of the records tab: a record, or a filler that holds only its place; `icon` starts a new monster.
struct RecordRow {
  Value record;  // absent for a filler
  int place = 0;
  bool icon = false;
  Value uid;
};
// Each monster fills three rows, the records of a run of one monster and fillers after them; a longer run takes
// another three rows and another icon for each three records.
std::vector<RecordRow> RecordRows(const Value& data);

}  // namespace rating
