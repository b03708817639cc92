/*
 * Turns a battle's result record into one entry per side, then into a second list grouped by how
 * each side ended. The constructor does this once, joining the record's separate tables by the
 * side's index. Names, picture paths and the player's own entry are worked out from those entries
 * on demand.
 */
#include "brindlefen/pGame/battle/BattleOutcome.h"

#include "brindlefen/pGame/battlefield/BattleCodes.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/Random.h"

namespace battle {
namespace {

constexpr double JOKE_CHANCE = 0.25;
constexpr int JOKE_ITEMS[] = {50, 56, 62, 68, 71, 169, 173, 314};

Value WithAprilJoke(const Value& items) {
  // Each side's list gets its own draw, and an empty list stays empty.
  if (items.IsEmpty() || !cUtils::IsFirstApril() || Random::Shared().Next() > JOKE_CHANCE) return items;
  const Value more = Value::ListOf(items.Items());
  more.Push({{"id", JOKE_ITEMS[cUtils::mt_rand(0, std::size(JOKE_ITEMS) - 1)]}, {"c", 1}, {"joke", true}});
  return more;
}

}  // namespace

// The order here is the order of the groups in heroes; a side whose status is not listed stays in
// sides but is left out of heroes.
const std::vector<StatusGroup> STATUS_GROUPS = {
    {HERO_STATUS_WIN, "Победители"},
    {HERO_STATUS_DRAW, "Сыгравшие в ничью"},
    {HERO_STATUS_LOSE, "Проигравшие"},
    {HERO_STATUS_WAIT, "WAIT"},
    {HERO_STATUS_READY, "READY"},
    {HERO_STATUS_SURRENDER, "Сдавшиеся"},
    {HERO_STATUS_QUIT, "Покинувшие поле боя"},
};

QString Participant::Name() const {
  // The result is HTML with the record's text already escaped, so escaping it again would garble
  // names that hold an ampersand.
  if (IsHero()) return EscapeHtml(side["name"].Text());
  return NameOf("unit", side["thid"].Int()) + " [" + EscapeHtml(side["level"].Text()) + "]";
}

QString Participant::LargePicture() const {
  return IsHero() ? "pics/units/heroes/p/" + side["pic"].Text() + "_b.png"
                  : "pics/units/ico/" + side["thid"].Text() + ".jpg";
}

QString Participant::SmallPicture() const {
  return IsHero() ? "pics/units/heroes/p/" + side["pic"].Text() + "_s.png"
                  : "pics/units/ico/tiny/" + side["thid"].Text() + ".gif";
}

Outcome::Outcome(const Value& params, int myId)
    : myId(myId), newLevel(params["levelups"].Find("hid", myId)), hasChances(!params["chances"].IsEmpty()) {
  for (const auto& [index, side] : params["sides"].Entries()) {
    sides.push_back({.side = side,
                     .exp = params["exp"][index],
                     .items = WithAprilJoke(params["items"][index]),
                     .lost = params["lost"][index],
                     .kill = params["kill"][index],
                     .cast = params["cast"][index],
                     .broken = params["items_broken"][index],
                     .chances = params["chances"][index]});
    // One side with broken items is enough to set this for the whole outcome.
    hasBrokenItems |= !sides.back().broken.IsEmpty();
  }
  for (const StatusGroup& group : STATUS_GROUPS) {
    for (const Participant& participant : sides) {
      if (participant.Status() == group.status) heroes.push_back(participant);
    }
  }
}

// Null when no side has the player's id; otherwise it points into sides, so it holds only while
// that list is unchanged.
const Participant* Outcome::Me() const {
  const auto me =
      std::find_if(sides.begin(), sides.end(), [this](const Participant& one) { return one.side["id"] == myId; });
  return me == sides.end() ? nullptr : &*me;
}

// Without an entry for the player, every side counts as an opponent.
bool Outcome::IsOpponent(const Participant& other) const { return !Me() || other.side["side"] != Me()->side["side"]; }

}  // namespace battle
