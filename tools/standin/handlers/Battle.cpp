// A short fight against monsters. Damage is canned, and the monsters answer at once and never wipe a stack out.

#include <deque>
#include <map>

#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"
#include "tools/standin/Call.h"

namespace {

using standin::Call;
using Cell = std::pair<int, int>;
using Path = std::vector<Cell>;

constexpr int SIEGE_ID = 1;
constexpr int ROWS = 11, COLS = 15;
// These are the owners of stacks, and also the positions of the two sides in the list of losses.
constexpr int PLAYER = 0, MONSTERS = 1;
constexpr int STATE_DEAD = 1;
constexpr int STATUS_IN_CITY = 0, STATUS_ON_MAP = 1, STATUS_IN_MAP_BATTLE = 4;
constexpr int TURN_SECONDS = 120;

// Units name their cell "row" and "col", while orders and obstacles use "r" and "c".
Cell CellOf(const Value& thing, const char* row = "row", const char* col = "col") {
  return {thing[row].Int(), thing[col].Int()};
}

// The six neighbours on a grid of hexagons, less those off the field. Rows are staggered, so the
// two diagonal ones lie a column to the right in even rows and to the left in odd ones: (2,5)
// touches (1,6) and (3,6), and (3,5) touches (2,4) and (4,4).
Path Neighbours(Cell cell) {
  const auto [row, col] = cell;
  const int aside = row % 2 == 0 ? col + 1 : col - 1;
  Path cells = {{row, col - 1}, {row, col + 1}, {row - 1, col}, {row + 1, col}, {row - 1, aside}, {row + 1, aside}};
  std::erase_if(
      cells, [](Cell near) { return near.first < 0 || near.first >= ROWS || near.second < 0 || near.second >= COLS; });
  return cells;
}

// An id that matches no unit counts as dead here, which lets callers pass the result of a search
// directly.
bool IsAlive(const Value& unit) { return unit.Exists() && unit["state"] != STATE_DEAD; }
bool IsWide(const Value& unit) { return unit["p"]["wide"] == "t"; }

// Only the player's stacks are ever wide, so a tail lies to the left.
bool Covers(const Value& unit, Cell cell) {
  // A wide unit at (4,6) also covers (4,5). The dead cover nothing, so their cells can be entered.
  return IsAlive(unit) && (CellOf(unit) == cell || (IsWide(unit) && CellOf(unit) == Cell(cell.first, cell.second + 1)));
}

// One answer of the fight, whose course is kept in the session's state.
class Fight {
 public:
  // Both values share the session's record, so changes last until the next command. The fight must
  // therefore be in the state before this is built; otherwise IsOn is false and Send gives an
  // empty batch.
  explicit Fight(Call& call) : call_(call), state_(call.state["battle"]), units_(state_["units"]) {}

  bool IsOn() const { return state_.Exists(); }
  void Send() { call_.Send("b", "data", batch_); }
  void Open();
  void Begin(const Value& placement);
  void Play(const QString& method, const Value& order);

 private:
  // The deep copy fixes the values of this moment. Units go on changing while the batch grows, and
  // without it earlier actions would show later values.
  void Add(const char* action, const Value& params) { batch_.Push({{"a", action}, {"p", params.DeepCopy()}}); }
  Value Fragment(const QString& name) { return call_.files.ExpandFile("fragments/battle/" + name); }
  Value Unit(const Value& id) const { return units_.Find("id", id); }
  void Change(const Value& unit, const char* field, const Value& value);
  bool IsFree(Cell cell, const Value& walker) const;
  // To the nearest cell that `isGoal` accepts; empty when it stands there, or cannot get there.
  template <class IsGoal>
  Path FindPath(const Value& walker, IsGoal isGoal) const;
  void Walk(const Value& unit, const Path& path);
  void WalkTo(const Value& unit, Cell goal);
  Value Wound(const Value& attacker, const Value& target, int damage);
  void Strike(const char* action, const Value& attacker, const Value& target);
  void Melee(const Value& attacker, const Value& target);
  void Cast(const Value& order);
  void PlayMonster(const Value& monster);
  Value TurnOrder() const;
  void StartRound();
  void NextTurn();
  void GiveTurn(const Value& unit);
  void Finish();

  Call& call_;
  // Has to stay above the units, which are initialised from it.
  const Value state_;
  const Value units_;
  const Value batch_ = Value::List();
};

// Only shows the field and the order of turns; the first round waits for Begin.
void Fight::Open() {
  for (const Value& action : Fragment("opening")) batch_.Push(action);
  Add("a22", {{"u", TurnOrder()}});
}

// Puts the stacks where the player placed them, and then announces the units, so that the message
// has the new cells.
void Fight::Begin(const Value& placement) {
  for (const Value& place : placement) {
    for (const char* key : {"row", "col"}) Unit(place["id"]).Set(key, place[key]);
  }
  state_.Set("status", 1);
  Add("a17", {{"s", 1}});
  Add("a23", {{"h", Fragment("heroes")}});
  Add("a18", {{"u", units_}});
  Add("a19", {{"n", 0}});
  NextTurn();
}

// Carries out the order for the unit that GiveTurn last made current, then lets the fight run on.
// An attack on a dead or unknown target ends in the last branch, like a method that is not known,
// and uses up the turn.
void Fight::Play(const QString& method, const Value& order) {
  const Value unit = Unit(state_["current"]);
  const Value target = Unit(order["aim"]);
  if (method == "Move") {
    WalkTo(unit, CellOf(order, "r", "c"));
  } else if (method == "Att" && IsAlive(target)) {
    WalkTo(unit, CellOf(order, "r", "c"));
    Melee(unit, target);
  } else if (method == "RAtt" && IsAlive(target)) {
    Strike("a31", unit, target);
  } else if (method == "Cast") {
    Cast(order);
    // A spell does not cost the turn: back at the head of the queue, the same unit is the next to
    // be called.
    state_["waiting"].Insert(0, unit["id"]);
  } else if (method == "Wait") {
    Add("a30", {{"id", unit["id"]}});
    // At the end of the queue, the unit acts after all the others still waiting in this round.
    state_["waiting"].Push(unit["id"]);
  } else {
    Add("a29", {{"id", unit["id"]}});
  }
  NextTurn();
}

// Only tells the client; the caller has already changed the unit.
void Fight::Change(const Value& unit, const char* field, const Value& value) {
  Add("a21", {{"p", Value::List({{{"id", unit["id"]}, {"n", field}, {"v", value}}})}});
}

bool Fight::IsFree(Cell cell, const Value& walker) const {
  for (const Value& unit : units_) {
    // The walker is left out, or a wide unit would be blocked by its own tail.
    if (unit != walker && Covers(unit, cell)) return false;
  }
  for (const Value& obstacle : state_["objects"]) {
    if (CellOf(obstacle, "r", "c") == cell) return false;
  }
  // WalkTo may ask about the cell left of column 0. The cells that FindPath asks about are already
  // within the field.
  return cell.second >= 0;
}

template <class IsGoal>
Path Fight::FindPath(const Value& walker, IsGoal isGoal) const {
  const Cell start = CellOf(walker);
  // Holds the cell from which each cell was first reached, and so also marks those already seen.
  // The start points to itself and ends the way back.
  std::map<Cell, Cell> cameFrom = {{start, start}};
  // Cells are taken in the order they were reached, so the first goal met is a nearest one and its
  // path a shortest one.
  for (std::deque<Cell> open = {start}; !open.empty(); open.pop_front()) {
    if (isGoal(open.front())) {
      Path path;
      for (Cell cell = open.front(); cell != start; cell = cameFrom[cell]) path.insert(path.begin(), cell);
      return path;
    }
    for (const Cell& next : Neighbours(open.front())) {
      if (IsFree(next, walker) && cameFrom.emplace(next, open.front()).second) open.push_back(next);
    }
  }
  return {};
}

// Moves the unit to the last cell at once and sends every cell on the way. An empty path sends
// nothing.
void Fight::Walk(const Value& unit, const Path& path) {
  if (path.empty()) return;
  const Value points = Value::List();
  for (const auto& [row, col] : path) points.Push({{"r", row}, {"c", col}});
  unit.Set("row", path.back().first);
  unit.Set("col", path.back().second);
  Add("a25", {{"id", unit["id"]}, {"p", points}});
}

void Fight::WalkTo(const Value& unit, Cell goal) {
  // When the tail would not fit, the head goes one column further right: a goal of (4,0) becomes
  // (4,1), with the tail on (4,0).
  if (IsWide(unit) && !IsFree({goal.first, goal.second - 1}, unit)) ++goal.second;
  Walk(unit, FindPath(unit, [goal](Cell cell) { return cell == goal; }));
}

// Takes the damage off the target, and gives the result row.
Value Fight::Wound(const Value& attacker, const Value& target, int damage) {
  // At least 1, since it is a divisor below.
  const int health = std::max(target["p"]["hp"].Int(), 1);
  const int count = target["cnt"].Int();
  // A stack of the player keeps one health point, because NextTurn ends a fight only for want of
  // monsters.
  const int least = target["owner"] == PLAYER ? 1 : 0;
  // The stack is treated as one pool of health, in which only the front creature is hurt. With 5
  // creatures of 10 health, the front one at 4, damage of 17 leaves 4 + 40 - 17 = 27. That makes 3
  // creatures, the front one at 7, and 2 killed.
  const int pool = std::max(least, target["hpl"].Int() + health * (count - 1) - damage);
  const int left = (pool + health - 1) / health;
  target.Set("cnt", left);
  target.Set("hpl", pool - health * (left - 1));
  if (left == 0) target.Set("state", STATE_DEAD);
  // Adds up over the whole fight, for the losses in Finish.
  state_["killed"].Set(target["id"], state_["killed"][target["id"]].Int() + count - left);
  return {{"a", attacker["id"]}, {"t", target["id"]}, {"row", target["row"]},  {"col", target["col"]},
          {"d", damage},         {"k", count - left}, {"r", left == 0 ? 1 : 0}};
}

void Fight::Strike(const char* action, const Value& attacker, const Value& target) {
  // No chance is involved: 6 creatures with a least damage of 3 always deal 18.
  const Value row = Wound(attacker, target, attacker["cnt"].Int() * attacker["p"]["min_dmg"].Int());
  Add(action, {{"a", attacker["id"]}, {"t", target["id"]}, {"r", Value::List({row})}});
  Change(target, "hp_left", target["hpl"]);
}

void Fight::Melee(const Value& attacker, const Value& target) {
  Strike("a33", attacker, target);
  // The answering blow comes after the losses, so it is dealt by the creatures that are left.
  if (IsAlive(target)) Strike("a33", target, attacker);
  Add("a34", {{"id", attacker["id"]}, {"aim", target["id"]}});
}

void Fight::Cast(const Value& order) {
  const Value spell = state_["spells"].Find("id", order["sid"]);
  const Value target = Unit(order["p"]["first"]["id"]);
  const Cell second = CellOf(order["p"]["second"], "r", "c");
  // Nothing has been spent yet, so a cast that fails here costs neither mana nor a charge.
  if (!spell.Exists() || !IsAlive(target)) return;

  // A second cell means that the spell moves its target there, whichever side that is on.
  if (order["p"]["second"].Exists()) {
    target.Set("row", second.first);
    target.Set("col", second.second);
    Add("a45", {{"c", PLAYER}, {"t", target["id"]}, {"row", second.first}, {"col", second.second}});
  } else if (target["owner"] == MONSTERS) {
    // The first argument only supplies the id of the attacker in the result row; a spell has no
    // unit, so the target stands in.
    const Value row = Wound(target, target, spell["effect"].Int());
    Add("a44", {{"c", PLAYER}, {"s", spell["tid"]}, {"t", target["id"]}, {"r", Value::List({row})}});
    Change(target, "count", target["cnt"]);
  } else {
    Add("a51", {{"id", PLAYER}});
    Add("a28", {{"id", spell["tid"]}, {"u", Value::List({target["id"]})}});
    Add("a49", {{"c", PLAYER}, {"p", Value::List({{{"id", target["id"]}, {"e", spell["tid"]}, {"t", 3}}})}});
  }
  spell.Set("c", spell["c"].Int() - 1);
  state_.Set("mana", state_["mana"].Int() - spell["mp"].Int());
  // Sent after the deduction, so it carries the charges that are left.
  Add("a42", {{"id", spell["id"]}, {"n", spell["c"]}});
  Add("a20", {{"id", PLAYER}, {"p", {{"isCast", true}, {"mp", state_["mana"]}}}});
  Add("a40", {{"id", PLAYER}, {"p", {{"mpc", state_["mana"]}}}});
}

void Fight::PlayMonster(const Value& monster) {
  const auto preyBeside = [this](Cell cell) {
    for (const Cell& near : Neighbours(cell)) {
      for (const Value& unit : units_) {
        // Covers counts the tail of a wide stack as well, so a monster can attack from beside
        // either half.
        if (unit["owner"] == PLAYER && Covers(unit, near)) return unit;
      }
    }
    return Value();
  };
  Path path = FindPath(monster, [&](Cell cell) { return preyBeside(cell).Exists(); });
  // The way is cut to the monster's speed: of 7 cells at speed 4 it walks the first 4.
  path.resize(std::min<std::size_t>(path.size(), monster["p"]["speed"].Int()));
  Walk(monster, path);
  // Looked for again from where the monster stopped, as a shortened path may end out of reach.
  if (const Value prey = preyBeside(CellOf(monster)); prey.Exists()) Melee(monster, prey);
}

// The living stacks, the fastest first.
Value Fight::TurnOrder() const {
  std::vector<Value> living = units_.Items();
  std::erase_if(living, [](const Value& unit) { return !IsAlive(unit); });
  // Stacks of equal speed keep the order of the unit list, where the army stands before the
  // monsters.
  StableSort(living, [](const Value& a, const Value& b) { return a["p"]["speed"].Int() > b["p"]["speed"].Int(); });
  const Value ids = Value::List();
  for (const Value& unit : living) ids.Push(unit["id"]);
  return ids;
}

void Fight::StartRound() {
  state_.Set("round", state_["round"].Int() + 1);
  // The order is fixed for the round. Those that die before their turn are skipped in NextTurn.
  state_.Set("waiting", TurnOrder());
  Add("a41", {{"n", state_["round"]}});
}

// Plays the monsters until it is the player's turn again, or none of them is left.
void Fight::NextTurn() {
  for (;;) {
    const std::vector<Value> all = units_.Items();
    // Checked before every turn, so the fight ends as soon as the last monster falls, be it by an
    // order or by an answering blow.
    if (std::none_of(all.begin(), all.end(),
                     [](const Value& unit) { return unit["owner"] == MONSTERS && IsAlive(unit); })) {
      return Finish();
    }
    if (state_["waiting"].IsEmpty()) StartRound();
    const Value unit = Unit(state_["waiting"][0]);
    // Taken off before the unit acts, which is why Play has to put it back for a spell or a wait.
    state_["waiting"].Remove(0);
    if (!IsAlive(unit)) continue;
    GiveTurn(unit);
    // The fight rests here between commands, with this unit stored as the current one.
    if (unit["owner"] == PLAYER) return;
    PlayMonster(unit);
  }
}

void Fight::GiveTurn(const Value& unit) {
  state_.Set("current", unit["id"]);
  state_.Set("turn", state_["turn"].Int() + 1);
  const int damage = unit["cnt"].Int() * unit["p"]["min_dmg"].Int();
  const Value forecast = Value::List();
  // Least and greatest are the same, since Strike always deals exactly this.
  for (const Value& other : units_) forecast.Push({{"t", other["id"]}, {"mi", damage}, {"ma", damage}});
  // First the acting unit, then those still to come in this round, -1 as a divider, and the whole
  // next round. With 2 acting, 3 waiting and 1 done, the list starts 2, 3, -1 and goes on with all
  // three by speed.
  const Value order = Value::List({unit["id"]});
  for (const Value& id : state_["waiting"]) {
    if (IsAlive(Unit(id))) order.Push(id);
  }
  order.Push(-1);
  for (const Value& id : TurnOrder()) order.Push(id);

  Add("a3", {{"n", state_["turn"]}});
  Add("a9", {{"id", unit["id"]}, {"d", forecast}});
  Add("a22", {{"u", order}});
  Add("a15", {{"tl", TURN_SECONDS}});
}

void Fight::Finish() {
  const Value losses = Value::List({Value::List(), Value::List()});
  for (const Value& unit : units_)
    losses[unit["owner"]].Push({{"id", unit["tid"]}, {"c", state_["killed"][unit["id"]].Int()}});
  // The losses enter the state before the victory file is expanded, and the fight leaves it only
  // afterwards, so that the file can draw on both.
  state_.Set("lost", losses);
  Add("a8", Fragment("victory"));
  call_.state.Remove("battle");
  // From a battle on the map back to the map, and from any other to the city.
  const Value place = call_.state["place"];
  place.Set("status", place["status"] == STATUS_IN_MAP_BATTLE ? STATUS_ON_MAP : STATUS_IN_CITY);
  place.Remove("bid");
}

// Builds a unit in layers, where the later ones win: the common entry, then the stack's own
// values. Its parameters are those of its type, overlaid with the common ones. A type that is not
// listed borrows those of type 1.
Value MakeStack(const Value& types, const Value& stack, int owner, int id, Cell cell) {
  // Stacks of the same type start from the same record, so each needs a copy before its own slot
  // is written in.
  const Value params = (types.Has(stack["tid"]) ? types[stack["tid"]] : types["1"]).Copy();
  params.Set("s", stack["s"]);
  const Value unit = types["entry"].DeepCopy();
  for (const auto& [key, value] : types["params"].Entries()) params.Set(key, value);
  const Value own = {{"id", id},
                     {"tid", stack["tid"]},
                     {"owner", owner},
                     {"ruler", owner},
                     {"dir", owner},
                     {"cnt", stack["c"]},
                     {"row", cell.first},
                     {"col", cell.second},
                     {"hpl", params["hp"]},
                     {"shots", params["shots"].Int()},
                     {"p", params}};
  for (const auto& [key, value] : own.Entries()) unit.Set(key, value);
  return unit;
}

// Puts a new fight into the state, in place of any earlier one. Ids follow the length of the unit
// list and run on from the army to the monsters, so none occurs twice.
void SetUpFight(Call& call) {
  const Value fight = call.files.ExpandFile("fragments/battle/fight");
  const Value types = call.files.Read("fragments/battle/types");
  const Value units = fight["units"];
  for (const Value& stack : call.state["army"]) {
    constexpr int SLOT_ROWS[] = {0, 2, 4, 5, 7, 9, 10};
    // Slots count from 1: slot 3 stands in row 4, and a slot of 9 is taken as 7, in row 10. Column
    // 1 leaves room for the tail of a wide stack.
    units.Push(MakeStack(types, stack, PLAYER, units.Size() + 1, {SLOT_ROWS[Clamp(stack["s"].Int(), 1, 7) - 1], 1}));
  }
  for (const Value& stack : fight["monsters"])
    units.Push(MakeStack(types, stack, MONSTERS, units.Size() + 1, CellOf(stack)));
  call.state.Set("battle", fight);
}

// The siege is only canned data and sets up no fight in the state. For any other id the fight has
// to be set up before the object that works on it is built.
const standin::Handler INIT("b", "Init", [](Call& call) {
  if (call.command.params["id"] == SIEGE_ID)
    return call.Send("b", "data", call.files.ExpandFile("fragments/battle/siege"));
  SetUpFight(call);
  Fight fight(call);
  fight.Open();
  fight.Send();
});

const standin::Handler READY("b", "Ready", [](Call& call) {
  Fight fight(call);
  // Without a fight, as after its end, the reply is an empty batch; Turn does the same.
  if (fight.IsOn()) fight.Begin(call.command.params["u"]);
  fight.Send();
});

const standin::Handler TURN("b", "Turn", [](Call& call) {
  Fight fight(call);
  if (fight.IsOn()) fight.Play(call.command.params["method"].Text(), call.command.params["list"]);
  fight.Send();
});

}  // namespace
