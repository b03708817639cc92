/*
 * Builds the result of a finished battle from the server's payload. The constructor joins its
 * parallel lists into one participant for each side, then copies them into `heroes` by status
 * group. `Me` and `IsOpponent` rest on an index into `sides` found at that time, so `sides` must
 * not be reordered afterwards.
 */
#include "brindlefen/areas/battle/BattleOutcome.h"

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/Random.h"

namespace battle {
namespace {

constexpr double JOKE_CHANCE = 0.25;
constexpr int JOKE_ITEMS[] = {50, 56, 62, 68, 71, 169, 173, 314};

Value WithAprilJoke(const Value& items) {
  // An empty list stays empty. Each side draws for itself, so on that day about one filled list in
  // four gets the extra item.
  if (items.IsEmpty() || !cUtils::IsFirstApril() || Random::Shared().Next() > JOKE_CHANCE) return items;
  const Value more = Value::ListOf(items.Items());
  more.Push({{"id", JOKE_ITEMS[cUtils::mt_rand(0, std::size(JOKE_ITEMS) - 1)]}, {"c", 1}, {"joke", true}});
  return more;
}

}  // namespace

// A status without a group here keeps its sides out of `heroes`, though they stay in `sides`.
const std::vector<StatusGroup> STATUS_GROUPS = {
    {HERO_STATUS_WIN, "Победители"},
    {HERO_STATUS_DRAW, "Сыгравшие в ничью"},
    {HERO_STATUS_LOSE, "Проигравшие"},
    {HERO_STATUS_WAIT, "WAIT"},
    {HERO_STATUS_READY, "READY"},
    {HERO_STATUS_SURRENDER, "Сдавшиеся"},
    {HERO_STATUS_QUIT, "Покинувшие поле боя"},
};

Markup Participant::Name() const {
  if (IsHero()) return EscapeHtml(side["name"].Text());
  return NameOf("unit", side["thid"].Int()) + " [" + EscapeHtml(side["level"].Text()) + "]";
}

QString Participant::LargePicture() const {
  return IsHero() ? ServerFile("pics/units/heroes/p/", side["pic"].Text(), "_b.png")
                  : ServerFile("pics/units/ico/", side["thid"].Text(), ".jpg");
}

QString Participant::SmallPicture() const {
  return IsHero() ? ServerFile("pics/units/heroes/p/", side["pic"].Text(), "_s.png")
                  : ServerFile("pics/units/ico/tiny/", side["thid"].Text(), ".gif");
}

Outcome::Outcome(const Value& params, int myId)
    : myId(myId), newLevel(params["levelups"].Find("hid", myId)), hasChances(!params["chances"].IsEmpty()) {
  const Value exp = params["exp"], items = params["items"], lost = params["lost"], kill = params["kill"],
              cast = params["cast"], broken = params["items_broken"], chances = params["chances"];
  const std::vector<Value::Entry> entries = params["sides"].Entries();
  sides.reserve(entries.size());
  std::vector<int> statuses;
  statuses.reserve(entries.size());
  for (const auto& [index, side] : entries) {
    // The other lists share the keys of `sides`: the side under key 2 takes exp[2], items[2] and
    // so on.
    const Value::Key key(index);
    sides.push_back({.side = side,
                     .exp = exp[key],
                     .items = WithAprilJoke(items[key]),
                     .lost = lost[key],
                     .kill = kill[key],
                     .cast = cast[key],
                     .broken = broken[key],
                     .chances = chances[key]});
    hasBrokenItems |= !sides.back().broken.IsEmpty();
    statuses.push_back(sides.back().Status());
  }
  // Found once, as the player's side is asked for each of the others.
  me_ = std::find_if(sides.begin(), sides.end(), [myId](const Participant& one) { return one.side["id"] == myId; }) -
        sides.begin();
  // With the groups outermost, each group keeps the order of arrival: lose, win, win gives sides
  // 1, 2, 0.
  for (const StatusGroup& group : STATUS_GROUPS) {
    for (std::size_t index = 0; index < sides.size(); ++index) {
      if (statuses[index] == group.status) heroes.push_back(sides[index]);
    }
  }
}

// The pointer goes into `sides` and holds only while that vector is unchanged.
const Participant* Outcome::Me() const { return me_ < sides.size() ? &sides[me_] : nullptr; }

// To a watcher everybody is an opponent; to a player, nobody on the same side is, the player
// included.
bool Outcome::IsOpponent(const Participant& other) const { return !Me() || other.side["side"] != Me()->side["side"]; }

}  // namespace battle
