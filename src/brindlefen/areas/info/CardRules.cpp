/*
 * Prepares a hero's awards for display and wraps the text of gifts. Awards are grouped by a key
 * that depends on their type, each group is reduced to one record, and the records are sorted by
 * the rank of their type and then by two of their fields. The tooltip takes such a merged record
 * and reads its fields according to the type.
 */
#include "brindlefen/areas/info/CardRules.h"

#include <array>
#include <map>

#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Sort.h"

namespace card {
namespace {

// `mergedBy` names the fields that must agree for two awards to merge, `rank` places the type in
// the strip, and `orderedBy` sorts within a rank. KINDS is indexed by AwardType, so both must keep
// one order.
struct AwardKind {
  std::vector<const char*> mergedBy;
  double rank;
  std::array<const char*, 2> orderedBy;
};

// By type.
const AwardKind KINDS[] = {{{"tid", "ttid"}, 3, {"ttid", "place"}},
                           {{"tid"}, 1, {"place", "place"}},
                           {{"tid", "thid", "place"}, 0, {"place", "thid"}},
                           {{"tid"}, 4, {"place", "place"}},
                           {{"thid", "place"}, 2, {"thid", "place"}}};

// A PvP rating with place 1 and `thid` 40 gives {0, 1, 40} and stands before any clan rating,
// whose rank is 1.
std::array<double, 3> OrderOf(const Value& group) {
  const AwardKind& kind = KINDS[group["type"].Int()];
  return {kind.rank, group[kind.orderedBy[0]].Number(), group[kind.orderedBy[1]].Number()};
}

}  // namespace

Value MakeAwardsInfo(const Value& awards) {
  // A group shows its last award, and lists them all.
  struct Merged {
    Value last;
    Value list;
  };
  std::map<QString, Merged> merged;
  for (const Value& award : awards) {
    const int type = award["type"].Int(-1);
    // A missing type reads as -1. Dropping unknown types here lets the later code index KINDS
    // without a check.
    if (type < 0 || type >= std::ssize(KINDS)) continue;
    // Type 0 with `tid` 5 and `ttid` 12 gives "0/5/12". The slashes keep 1 and 23 apart from 12
    // and 3.
    QString key = QString::number(type);
    for (const char* part : KINDS[type].mergedBy) key += "/" + award[part].Text();
    Merged& group = merged[key];
    group.last = award;
    group.list.Push(award);
  }
  // Each group's order is read once, not at every comparison.
  std::vector<std::pair<std::array<double, 3>, Value>> groups;
  for (const auto& [key, found] : merged) {
    // The group is changed below, so it must be a copy, or the caller's award would change with
    // it.
    const Value group = found.last.Copy();
    group.Set("list", found.list);
    group.Remove("time");  // of the award, not of the item's end
    const int type = group["type"].Int();
    // Tournaments and clan ratings count their merged awards, events and PvE ratings show 1, and a
    // PvP rating keeps the `c` it came with.
    if (type != AWARD_TYPE_PVP_RATING) group.Set("c", type <= AWARD_TYPE_CLAN_RATING ? found.list.Size() : 1);
    groups.emplace_back(OrderOf(group), group);
  }
  StableSort(groups, [](const auto& a, const auto& b) { return a.first < b.first; });
  const Value ordered = Value::List();
  for (const auto& [order, group] : groups) ordered.Push(group);
  return ordered;
}

Markup AwardTooltip(const Value& group) {
  const Markup place = markup::Plain(group["place"]);
  switch (group["type"].Int()) {
    case AWARD_TYPE_TOURNAMENT:
      return _<cHeroData>("%0 За %1 место. %2", {"", place, NameOf("tournament", group["ttid"])});
    case AWARD_TYPE_CLAN_RATING:
      return _<cHeroData>("%0 За %1 место в клановом рейтинге", {"", place});
    case AWARD_TYPE_PVP_RATING:
      return _<cHeroData>("%0: %1 место в еженедельном ПвП-рейтинге", {NameOf("hero", group["thid"]), place});
    // For this type `place` holds the season and `thid` the year.
    case AWARD_TYPE_PVE_RATING:
      return _<cHeroData>("Лучший охотник сезона \"%0\" %1 года",
                          {NameOf("season", group["place"]), markup::Plain(group["thid"])});
    default:
      return {};
  }
}

// While 60 or more characters remain, a piece of 60 is cut after its first line break, else after
// its last blank, else whole. 130 letters without blanks become lines of 60, 60 and 10. Text
// beyond 101 pieces is dropped.
QString WrapGiftText(const QString& text) {
  constexpr int LINE_LENGTH = 60, MAX_LINES = 101;
  QString rest = cUtils::RemoveEmptyLines(text), wrapped;
  for (int line = 0; line < MAX_LINES; ++line) {
    if (rest.size() < LINE_LENGTH) return wrapped + rest;
    QString piece = rest.left(LINE_LENGTH);
    const auto end = piece.contains('\n') ? piece.indexOf('\n') : piece.lastIndexOf(' ');
    if (end >= 0) piece.truncate(end + 1);
    rest.remove(0, piece.size());
    wrapped += piece.endsWith('\n') ? piece : piece + '\n';
  }
  return wrapped;
}

}  // namespace card
