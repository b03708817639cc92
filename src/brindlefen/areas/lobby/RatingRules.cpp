/*
 * Builds the rating request and reshapes the two kinds of reply: census rows become counts by
 * type, race and fraction, and records become groups of three table rows.
 */
#include "brindlefen/areas/lobby/RatingRules.h"

namespace rating {

Value ToCommand(const Request& request) {
  const auto level = [](const QString& text) { return text.isEmpty() ? Value(-1) : Value(text); };
  return {{"rid", request.rid},
          {"oa", request.oa},
          {"id", request.tab},
          {"r", request.race},
          {"l1", level(request.minLevel)},
          {"l2", level(request.maxLevel)}};
}

// Whole division maps races 1 to 3 to fraction 1 and 7 to 9 to fraction 3. Race 0 would also give
// 1, so callers check the range first.
int FractionOfRace(int race) { return (race - 1) / 3 + 1; }
int FractionOfType(int type) { return (type - 1) / 6 + 1; }

// Starts from an empty census, so a second call does not add to the first. The range checks also
// guard the array indexes. A row whose type or race does not match its fraction still counts for
// the fraction, but total grows only with matching types.
void Census::Fill(const Value& rows) {
  *this = {};
  for (const Value& row : rows) {
    const int fraction = row["fid"].Int(), race = row["rid"].Int(), type = row["thid"].Int();
    const double count = row["cnt"].Number();
    if (fraction < 1 || fraction > FRACTIONS) continue;
    if (type >= 1 && type <= TYPES && FractionOfType(type) == fraction) {
      types[std::size_t(type)] = count;
      total += count;
    }
    if (race >= 1 && race <= RACES && FractionOfRace(race) == fraction) {
      races[std::size_t(race)] = races[std::size_t(race)].value_or(0) + count;
    }
    fractions[std::size_t(fraction)] = fractions[std::size_t(fraction)].value_or(0) + count;
  }
}

// Four records of one monster give places 1, 2, 3, 1 and fillers 2 and 3, with icons on the first
// and fourth rows.
std::vector<RecordRow> RecordRows(const Value& data) {
  std::vector<RecordRow> rows;
  const std::vector<Value> records = data.Items();
  const auto fill = [&rows](int inGroup) {
    for (int place = inGroup + 1; place <= 3; ++place) rows.push_back({.place = place});
  };
  int inGroup = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Value uid = records[i]["uid"];
    const bool isNewMonster = i == 0 || !(records[i - 1]["uid"] == uid);
    if (isNewMonster && inGroup > 0) fill(inGroup);
    if (isNewMonster || inGroup == 3) inGroup = 0;
    // The place follows from the row count alone, which works because each group is filled up to
    // three before the next one starts.
    rows.push_back({.record = records[i], .place = int(rows.size() % 3) + 1, .icon = inGroup == 0, .uid = uid});
    ++inGroup;
  }
  if (inGroup > 0) fill(inGroup);
  return rows;
}

}  // namespace rating
