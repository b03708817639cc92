/*
 * Keeps the order of turns as stack ids around one battle::ROUND_END marker: ids before it are
 * still to act in this round, ids after it have had their turn and stand in order for the next. A
 * command marks its stack and then calls EndTurn, which moves the stack within that list and
 * offers the turn to the head until a stack takes it. When the marker reaches the head it goes to
 * the back and the round changes. The marks must come first, since the sorting reads
 * lastActionRound and isWait.
 */
#include "brindlefen/areas/demo/DemoTurnOrder.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#include "brindlefen/areas/demo/DemoOutcome.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace demo {
namespace {

constexpr int CAPE_MIN_FOR_MORALE = -3;
constexpr int CAPE_MAX_FOR_MORALE = 3;
// Morale is rolled against this number: a morale of 2 succeeds 2 times in 24, and the limit of 3
// makes 1 in 8 the best chance.
constexpr int CUBE_FACES = 24;
// Bounds the search for the next stack, which would not end if no stack could act.
constexpr int MAX_SKIPPED_TURNS = 100;

struct Entry {
  int id = battle::ROUND_END;
  int place = 0;
  int slot = 0;
  int speed = 0;
};

using Entries = std::vector<Entry>;

int QueueSpeed(const cDemoUnit& unit) {
  if (unit.IsArrowTower()) return 800 + 100 * (unit.GetCreatureGroup() - battle::UNIT_GROUP_LEFT_ARROW_TOWER);
  return unit.IsCatapult() ? 100 : unit.Speed();
}

bool HasActed(const cDemoBattle& battle, const cDemoUnit& unit) { return unit.lastActionRound == battle.roundNumber; }

// Faster stacks come first, then the lower slot, then the lower place: speed 6 in slot 3 goes
// before speed 5 in slot 0.
bool DirectSortBySpeed(const Entry& left, const Entry& right) {
  return std::tie(right.speed, left.slot, left.place) < std::tie(left.speed, right.slot, right.place);
}

// Swapping the arguments reverses all three keys, so waiting stacks go slowest first.
bool InvertSortBySpeed(const Entry& left, const Entry& right) { return DirectSortBySpeed(right, left); }

// The stack of that speed with the lowest id, among the places that are wanted; the end when there is none.
template <class IsWantedPlace>
Entries::iterator FindLowestId(Entries& entries, int speed, IsWantedPlace isWanted) {
  auto found = entries.end();
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (entry->id == battle::ROUND_END || entry->speed != speed || !isWanted(entry->place)) continue;
    if (found == entries.end() || entry->id < found->id) found = entry;
  }
  return found;
}

// Chooses who opens a sorted stretch: a stack of the battle's top speed, from the place after
// lastSide once round 1 is reached, otherwise from PLAYER_PLACE. With places 1 and 2, lastSide 1
// gives 2, while lastSide 2 finds no 3 and falls back to PLAYER_PLACE.
Entries::iterator PickFirst(const cDemoBattle& battle, Entries& entries, int round, int lastSide) {
  if (round <= 0 && battle.turnNumber > 0) return entries.end();
  const int side = round > 0 && battle.users.contains(lastSide + 1) ? lastSide + 1 : PLAYER_PLACE;
  return FindLowestId(entries, battle.maxSpeed, [side](int place) { return place == side; });
}

Entries::iterator PickAfter(const Entry& last, Entries& entries) {
  if (last.id == battle::ROUND_END) return entries.end();
  const auto isOtherSide = [&last](int place) { return place != last.place; };
  if (const auto asFast = FindLowestId(entries, last.speed, isOtherSide); asFast != entries.end()) return asFast;
  // The last stack's own side counts here, so a teammate of equal speed keeps nextSpeed up; the
  // search below then finds nobody, and the caller takes its first entry rather than a slower
  // enemy.
  int nextSpeed = 0;
  for (const Entry& entry : entries) {
    if (entry.speed <= last.speed) nextSpeed = std::max(nextSpeed, entry.speed);
  }
  return FindLowestId(entries, nextSpeed, isOtherSide);
}

// Lets the sides alternate among equally fast stacks.
Entries SortByPlace(const cDemoBattle& battle, Entries entries, int round, int lastSide) {
  Entries sorted;
  while (!entries.empty()) {
    auto pick = sorted.empty() ? PickFirst(battle, entries, round, lastSide) : PickAfter(sorted.back(), entries);
    // Without a pick the incoming order decides, so the entries must arrive sorted. At equal
    // speed, ids 0 and 1 of one side and 5 of another come out as 0, 5, 1 when 0 opens.
    if (pick == entries.end()) pick = entries.begin();
    sorted.push_back(*pick);
    entries.erase(pick);
  }
  return sorted;
}

// Sorts a stretch of the order in place, by the stacks' own speeds.
void Resort(const cDemoBattle& battle, std::span<int> stretch, int round, int lastSide) {
  Entries entries;
  for (const int id : stretch) {
    entries.push_back(id == battle::ROUND_END ? Entry() : Entry{id, battle.Unit(id).owner, 0, battle.Unit(id).Speed()});
  }
  std::ranges::transform(SortByPlace(battle, entries, round, lastSide), stretch.begin(), &Entry::id);
}

std::vector<int>::iterator FindMarker(std::vector<int>& queue) { return std::ranges::find(queue, battle::ROUND_END); }

// The side that ends this round.
int GetLastQueueUnitOwner(cDemoBattle& battle) {
  std::vector<int>& queue = battle.unitsQueue;
  if (queue.size() <= 1) return PLAYER_PLACE;
  const auto marker = FindMarker(queue);
  return battle.Unit(marker == queue.begin() ? queue.back() : *std::prev(marker)).owner;
}

// Moves the stack behind the marker, ahead of the first slower one or an equally fast one with a
// higher id: speeds 7, 5, 4 take a new 6 between 7 and 5.
void UpdateUnitQueueAfterAction(cDemoBattle& battle, const cDemoUnit& acted) {
  std::vector<int>& queue = battle.unitsQueue;
  std::erase(queue, acted.id);
  const int speed = QueueSpeed(acted);
  const auto comesAfter = [&](int id) {
    return battle.Unit(id).Speed() < speed || (battle.Unit(id).Speed() == speed && id > acted.id);
  };
  queue.insert(std::find_if(FindMarker(queue) + 1, queue.end(), comesAfter), acted.id);
  Resort(battle, {FindMarker(queue) + 1, queue.end()}, battle.roundNumber + 1, GetLastQueueUnitOwner(battle));
}

// Keeps the stack in this round, behind those that have not waited. Waiting stacks stand slowest
// first: with speeds 3 and 8 already waiting, a stack of speed 5 goes between them.
void UpdateUnitQueueAfterWait(cDemoBattle& battle, const cDemoUnit& waiting) {
  std::vector<int>& queue = battle.unitsQueue;
  std::erase(queue, waiting.id);
  const auto comesAfter = [&](int id) {
    const cDemoUnit& other = battle.Unit(id);
    const bool isFaster = other.Speed() > waiting.Speed() || (other.Speed() == waiting.Speed() && id < waiting.id);
    return HasActed(battle, other) || (other.isWait && isFaster);
  };
  const auto inserted = queue.insert(std::find_if(queue.begin(), FindMarker(queue), comesAfter), waiting.id);
  Resort(battle, {inserted, FindMarker(queue)}, battle.roundNumber + 1, waiting.owner);
}

void MoveHeadToEnd(std::vector<int>& queue) { std::rotate(queue.begin(), queue.begin() + 1, queue.end()); }

// 1 for good morale, -1 for bad morale, mostly 0.
int CheckMorale(cDemoBattle& battle, const cDemoUnit& unit) {
  const double morale = Clamp(unit.GetMorale(), CAPE_MIN_FOR_MORALE, CAPE_MAX_FOR_MORALE);
  if (unit.lastMoraleRound == battle.roundNumber || morale == 0) return 0;
  if (!battle.CheckChance(std::abs(morale), CUBE_FACES)) return 0;
  return morale > 0 ? 1 : -1;
}

void DoRoundChange(cDemoBattle& battle, cDemoBatch& batch) {
  // The round number and isWait change before the queue is rebuilt, because CreateUnitsQueue sorts
  // the stacks into its three lists by them.
  ++battle.roundNumber;
  ++battle.turnNumber;
  const Value updates = Value::List();
  for (cDemoUnit& unit : battle.units) {
    unit.isWait = false;
    unit.cattack = 0;
    for (const Value& update : unit.Updates(unit.DropEffects())) updates.Push(update);
  }
  batch.ActionUpdateUnitInfo(updates);
  // A change in a stack may touch its speed, so any update calls for a full rebuild; otherwise the
  // present order, with the marker already at its back, is sorted in place.
  updates.IsEmpty() ? Resort(battle, battle.unitsQueue, battle.roundNumber, PLAYER_PLACE) : CreateUnitsQueue(battle);
  batch.PrepareResponse(ACTION_PARTY_NEW_ROUND, {{"n", battle.roundNumber}});
}

void TakeAdditionalTurn(cDemoBattle& battle, cDemoBatch& batch, cDemoUnit& unit) {
  // Makes HasActed false again, so a rebuild during the extra turn keeps the stack ahead of the
  // marker.
  unit.lastActionRound = battle.roundNumber - 1;
  unit.lastMoraleRound = battle.roundNumber;
  batch.ActionPlayEffect(EFFECT_ID_GOOD_MORALE, unit.id);
  batch.PrepareResponse(ACTION_PARTY_EXT_TURN, {{"id", unit.id}});
  if (unit.owner == PLAYER_PLACE) batch.PrepareHintResponse("morale");
}

// True when the head of the order takes the turn; otherwise it is moved back.
bool OfferTurnToHead(cDemoBattle& battle, cDemoBatch& batch) {
  cDemoUnit& head = battle.Unit(battle.unitsQueue.front());
  head.isDefense = false;
  if (!head.CanAction()) {
    // A waiting stack stands in slowest-first order, so it is put back by speed; the others come
    // fastest first and can simply go to the back.
    head.isWait ? UpdateUnitQueueAfterAction(battle, head) : MoveHeadToEnd(battle.unitsQueue);
    return false;
  }
  if (head.isWait || CheckMorale(battle, head) >= 0) {
    battle.turnOwner = head.id;
    return true;
  }
  batch.ActionPlayEffect(EFFECT_ID_BAD_MORALE, head.id);
  batch.PrepareResponse(ACTION_PARTY_PASS_TURN, {{"id", head.id}});
  // The lost turn counts as an action, which puts the stack behind the marker if the queue is
  // rebuilt.
  head.lastActionRound = battle.roundNumber;
  MoveHeadToEnd(battle.unitsQueue);
  return false;
}

void FindNextTurnOwner(cDemoBattle& battle, cDemoBatch& batch) {
  if (battle.unitsQueue.size() <= 1) return FinishWithoutWinner(battle);
  for (int skipped = 0; skipped < MAX_SKIPPED_TURNS; ++skipped) {
    // The marker must leave the head before the turn is offered, as it is not the id of a stack.
    if (battle.unitsQueue.front() == battle::ROUND_END) {
      MoveHeadToEnd(battle.unitsQueue);
      DoRoundChange(battle, batch);
    }
    if (OfferTurnToHead(battle, batch)) return;
  }
}

void CalculateNextTurnOwner(cDemoBattle& battle, cDemoBatch& batch, TurnEnd how) {
  cDemoUnit& last = battle.Unit(battle.turnOwner);
  if (how == TurnEnd::Action && last.CanAction() && CheckMorale(battle, last) > 0) {
    TakeAdditionalTurn(battle, batch, last);
  } else {
    // Kill has already taken a dead stack out of the queue, and either update would insert it
    // again.
    if (!last.IsDead()) (how == TurnEnd::Wait ? UpdateUnitQueueAfterWait : UpdateUnitQueueAfterAction)(battle, last);
    FindNextTurnOwner(battle, batch);
  }

  cDemoUnit& next = battle.Unit(battle.turnOwner);
  next.isDefense = false;
  if (battle.IsAITurn()) {
    batch.PrepareResponse(ACTION_USER_GIVE_TURN, {{"id", next.id}});
  } else {
    batch.PrepareResponse(ACTION_USER_GIVE_TURN, {{"id", next.id}, {"d", nullptr}});
    if (next.shots > 0) batch.PrepareHintResponse("archer");
  }
  AdvanceTurnNumber(battle, batch);
}

Error CheckMayPass(cDemoBattle& battle, const cDemoUnit* unit) {
  if (!unit) return ERROR_UNIT_IS_NOT_FOUND;
  if (!battle.HasTurn(*unit)) return ERROR_UNIT_NOT_HAVE_TURN;
  return unit->state == battle::UNIT_STATE_ALIVE ? ERROR_NO_ERROR : ERROR_UNIT_CANT_ACTION;
}

}  // namespace

void CreateUnitsQueue(cDemoBattle& battle, int keptUnitId) {
  // Dead stacks take part in the sorting and in the top speed, but never enter the order.
  Entries ready, waiting, done;
  battle.maxSpeed = 0;
  for (const cDemoUnit& unit : battle.units) {
    if (unit.IsAmmoCart() || unit.position.empty()) continue;
    battle.maxSpeed = std::max(battle.maxSpeed, QueueSpeed(unit));
    if (unit.id == keptUnitId) continue;
    // HasActed is asked first because isWait stays set until the round changes: a stack that
    // waited and then acted belongs behind the marker.
    Entries& list = HasActed(battle, unit) ? done : unit.isWait ? waiting : ready;
    list.push_back({unit.id, unit.owner, unit.Slot(), QueueSpeed(unit)});
  }

  // Must be read before the queue is cleared, since the old order tells which side came last.
  int lastSide = keptUnitId == NO_UNIT ? GetLastQueueUnitOwner(battle) : battle.Unit(keptUnitId).owner;
  battle.unitsQueue.clear();
  if (keptUnitId != NO_UNIT) battle.unitsQueue.push_back(keptUnitId);
  // lastSide runs on from list to list, dead stacks included, so the next list opens with regard
  // to the side that closed the one before.
  const auto append = [&](Entries& entries, auto comesBefore) {
    StableSort(entries, comesBefore);
    for (const Entry& entry : SortByPlace(battle, entries, battle.roundNumber, lastSide)) {
      if (!battle.Unit(entry.id).IsDead()) battle.unitsQueue.push_back(entry.id);
      lastSide = entry.place;
    }
  };
  append(ready, DirectSortBySpeed);
  append(waiting, InvertSortBySpeed);
  battle.unitsQueue.push_back(battle::ROUND_END);
  append(done, DirectSortBySpeed);
}

Value QueuePayload(const cDemoBattle& battle) { return {{"u", Value::ListOf(battle.unitsQueue)}}; }

void EndTurn(cDemoBattle& battle, cDemoBatch& batch, TurnEnd how) {
  CalculateNextTurnOwner(battle, batch, how);
  batch.PrepareResponse(ACTION_PARTY_UPDATE_UNIT_QUEUE, QueuePayload(battle));
}

void AdvanceTurnNumber(cDemoBattle& battle, cDemoBatch& batch) {
  batch.PrepareResponse(ACTION_PARTY_SET_TURN_NUMBER, {{"n", ++battle.turnNumber}});
}

Error CommandDef(cDemoBattle& battle, const Value& args, cDemoBatch& batch) {
  cDemoUnit* unit = battle.FindUnit(args["id"]);
  if (const Error error = CheckMayPass(battle, unit)) return error;
  if (unit->isDefense) return ERROR_UNIT_ALREADY_IN_DEFENSE;
  unit->isDefense = true;
  unit->lastActionRound = battle.roundNumber;
  batch.PrepareResponse(ACTION_PARTY_SET_DEFEND, {{"id", unit->id}});
  EndTurn(battle, batch, TurnEnd::Pass);
  return ERROR_NO_ERROR;
}

Error CommandWait(cDemoBattle& battle, const Value& args, cDemoBatch& batch) {
  cDemoUnit* unit = battle.FindUnit(args["id"]);
  if (const Error error = CheckMayPass(battle, unit)) return error;
  if (unit->isWait) return ERROR_UNIT_ALREADY_WAIT;
  // lastActionRound stays as it was, so the stack can still act in this round; isWait lasts until
  // the round changes and so permits one wait a round.
  unit->isWait = true;
  batch.PrepareResponse(ACTION_PARTY_SET_WAIT, {{"id", unit->id}});
  EndTurn(battle, batch, TurnEnd::Wait);
  return ERROR_NO_ERROR;
}

}  // namespace demo
