// The actions in which stacks walk, strike and shoot, and effects play on them.

#include "brindlefen/areas/battle/BattleActions.h"
#include "brindlefen/areas/battle/BattleLines.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cFuncList.h"
#include "brindlefen/pUtils/cGameOptions.h"

namespace battle {
namespace {

// ActionPlayEffect skips this effect while the smartInfo setting is off.
constexpr int EFFECT_SMART = 77;
constexpr double PUSH_SPEED = 10;

// Where on a walk the stack last stands on the drawbridge.
struct Crossing {
  // The head's cell at that step, from which the field works out which cells the stack covers.
  hex::Cell head;
  // False when the only contact is the starting cell, since the stack then stands on the bridge
  // already.
  bool opens = false;
  // False when the walk ends on the bridge, which then has to stay down.
  bool closes = false;
};

// Takes the path by value because it puts the present head cell in front. Later hits overwrite
// earlier ones, so the last contact counts. With a path of three cells the line has four; a last
// contact at index 2 gives opens (2 > 0) and closes (3 < 4), while one at index 3 gives opens
// only.
Crossing FindCrossing(const cBattlefield& field, const cNormalUnit& figure, hex::Cells line) {
  line.insert(line.begin(), figure.GetHeadPosition());
  Crossing crossing;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Checks each cell that the stack would cover, so a wide stack counts as on the bridge with
    // either half.
    for (const hex::Cell cell : figure.GetPositionByCell(line[i])) {
      const auto object = field.GetObjectInCell(cell);
      if (object && object->IsCastleBridge()) crossing = {line[i], i > 0, i + 1 < line.size()};
    }
  }
  return crossing;
}

void MoveRecord(const Value& unit, hex::Cell cell) {
  unit.Set("row", cell.row);
  unit.Set("col", cell.col);
}

// The record and the log take the goal at once, while the figure gets there only when the queued
// walk is over. The empty path is refused before anything changes.
void ActionMove(cBattleScene& scene, const Value& params, Done done) {
  hex::Cells path;
  for (const Value& point : params["p"]) path.push_back(hex::ReadCell(point["r"], point["c"]));
  if (path.empty()) throw Missing("path for stack", params["id"]);
  const hex::Cell goal = path.back();
  const Value unit = scene.units.Record(params["id"]);
  const auto figure = scene.units.FigureOf(params["id"]);
  unit.Set("isTurn", true);
  unit.Set("isDefense", false);
  MoveRecord(unit, goal);
  Log(scene, line::MOVE, StackOf(scene, params["id"]), goal.row, goal.col);
  // A stack that already has its head on the goal has nothing to play, so the battle goes on
  // without touching the queue.
  if (figure->GetHeadPosition() == goal) return done();

  cBattlefield& field = scene.Field();
  const Crossing bridge = FindCrossing(field, *figure, path);
  // Added ahead of the walk, so that the bridge is prepared before the stack sets out. The field
  // calls `next` to let the queue continue.
  if (bridge.opens) {
    cModel::AddCallback(
        field.Weak([&field, figure, bridge](Done next) { field.PrepareBridge(figure, bridge.head, next); }));
  }
  figure->PlayWalk(goal, false, {}, path);
  // Added behind the walk: only now does the field learn the new cells, and the bridge closes
  // after the stack has been placed beyond it. `done` is a reference, but the capture copies the
  // callback, so it outlives this call.
  cModel::AddCallback(field.Weak([&field, figure, bridge, goal, done](Done next) {
    figure->SetTempCoords();
    field.PlaceUnit(figure, goal, false);
    if (bridge.closes) field.CloseBridge(figure, bridge.head);
    next();
    done();
  }));
  cModel::StartAnimationQueue();
}

// Moves the figure straight to the cell without a walk. The count is hidden on the way and drawn
// again once the field has placed the stack.
void Slide(cBattlefield& field, const Ref<cNormalUnit>& figure, hex::Cell cell, Done done) {
  // The move sets the figure's origin, not its base point, so the base point is taken off: a cell
  // at x 300 and a base point at x 40 give 260.
  Point goal = field.GetCellCoords(cell, false) - figure->GetBasePoint();
  // A wide stack is centred over two cells, hence half a cell towards its tail: with a cell width
  // of 40 and a tail step of -1, 260 becomes 240.
  if (figure->IsDoubleSized()) goal.x += hex::TailStep(figure->GetSide()) * field.GetCellWidth() / 2;
  figure->DrawPopulation(false);
  const Callback<> arrive = figure->Weak([&field, &figure = *figure, cell, done] {
    field.PlaceUnit(&figure, cell, false);
    figure.DrawPopulation();
    done();
  });
  cAnimation::Move(figure, {.x = goal.x, .y = goal.y, .speed = PUSH_SPEED, .onEnd = arrive});
}

void ActionPushUnits(cBattleScene& scene, const Value& params, Done done) {
  cBattlefield& field = scene.Field();
  // A pass for the lookups alone, so that an unknown stack fails the action before any record has
  // moved.
  for (const Value& push : params["u"]) scene.units.FigureOf(push["id"]);
  cFuncList slides(done);
  for (const Value& push : params["u"]) {
    const hex::Cell cell = hex::ReadCell(push["to_r"], push["to_c"]);
    // Records and log lines are settled in this loop; the figures follow when the list starts.
    MoveRecord(scene.units.Record(push["id"]), cell);
    Log(scene, line::PUSH, StackOf(scene, push["id"]), cell.row, cell.col);
    slides.AddFunction(field.Weak([&field, figure = scene.units.FigureOf(push["id"]), cell](Done arrived) {
      Slide(field, figure, cell, arrived);
    }));
  }
  slides.Start();
}

// Lowers the counts of the stacks that were hit, and writes a line for each.
void TakeLosses(cBattleScene& scene, const Value& params) {
  const Actor attacker = StackOf(scene, params["a"]);
  // All targets are looked up before the first count falls, so a bad row can't leave the losses
  // half applied.
  for (const Value& row : params["r"]) scene.units.Record(row["t"]);
  for (const Value& row : params["r"]) {
    const Value target = scene.units.Record(row["t"]);
    // `k` is the number killed: a stack of 120 with a `k` of 35 is left with 85. A stack named in
    // two rows loses both amounts.
    target.Set("count", target["count"].Number() - row["k"].Number());
    Line(line::ATTACK, attacker, Markup::Escaped(Grouped(row["d"])), StackOf(scene, row["t"]))
        .With(line::KILLED, row["k"], true)
        .Write(scene);
  }
}

// Writes lines only and leaves the objects' records as they are. `isGrouped` chooses between
// damage with grouped digits, as for melee, and the plain value, as for shots.
void LogObjectHits(cBattleScene& scene, const Value& params, bool isGrouped) {
  const Actor attacker = StackOf(scene, params["a"]);
  for (const Value& row : params["r"]) scene.objects.Record(row["t"]);
  for (const Value& row : params["r"]) {
    const Value damage = isGrouped ? Value(Grouped(row["d"])) : row["d"];
    Line(line::ATTACK, attacker, damage, ObjectOf(scene, row["t"])).With(line::DESTROYED, row["k"]).Write(scene);
  }
}

// Counts and log change before the blow is played. The attacker's figure gets `done` and with it
// the duty to continue the battle.
void ActionMeleeAttack(cBattleScene& scene, const Value& params, Done done) {
  const auto attacker = scene.units.FigureOf(params["a"]);
  const auto target = scene.units.FigureOf(params["t"]);
  TakeLosses(scene, params);
  attacker->PlayAttack(target, done, params["r"]);
}

// Here `t` is looked up among the objects, both for the target and in each row, as an object's id
// is no stack's id.
void ActionMeleeOAttack(cBattleScene& scene, const Value& params, Done done) {
  const auto attacker = scene.units.FigureOf(params["a"]);
  const auto target = scene.objects.FigureOf(params["t"]);
  LogObjectHits(scene, params, true);
  attacker->PlayOAttack(target, done, params["r"]);
}

// A shot may go at a cell with no target stack, in which case `t` is absent and the figure gets a
// null target.
void ActionRangedAttack(cBattleScene& scene, const Value& params, Done done) {
  const auto shooter = scene.units.FigureOf(params["a"]);
  const auto target = params["t"].Exists() ? scene.units.FigureOf(params["t"]) : nullptr;
  TakeLosses(scene, params);
  const Value firstRow = target ? params["r"][0] : Value();
  // `tr` and `tc` win over the first row's cell, each on its own: a `tr` of 4 without `tc` aims at
  // row 4 and the first row's column.
  const hex::Cell aim = hex::ReadCell(params["tr"].Int(firstRow["row"].Int()), params["tc"].Int(firstRow["col"].Int()));
  shooter->PlayRangeAttack(target, aim, done, params["r"], params["ta"] == 1);
}

// The aim comes from the first row, so `r` has to carry that cell.
void ActionRangedOAttack(cBattleScene& scene, const Value& params, Done done) {
  const auto shooter = scene.units.FigureOf(params["a"]);
  const auto target = scene.objects.FigureOf(params["t"]);
  LogObjectHits(scene, params, false);
  shooter->PlayRangeOAttack(target, CellOf(params["r"][0]), done, params["r"]);
}

void ActionPlayEffect(cBattleScene& scene, const Value& params, Done done) {
  // A skipped effect must still call `done`, or the battle would wait for it forever.
  if (params["id"] == EFFECT_SMART && !cGameOptions::GetOption("settings", "smartInfo").Truthy()) return done();
  scene.Field().PlayEffect(params["id"].Int(), params["u"], AfterEffects(scene, done));
}

void ActionPlayBloodlustEffect(cBattleScene& scene, const Value& params, Done done) {
  scene.Field().PlayBloodlustEffect(params["u"], AfterEffects(scene, done));
}

void ActionPlayMultiplyEffects(cBattleScene& scene, const Value& params, Done done) {
  scene.Field().PlayMultiplyEffects(params["p"], AfterEffects(scene, done));
}

// Like the other effect handlers, it leaves the continuation to AfterEffects, which also sets off
// what was queued meanwhile.
void ActionPlayMultiplyDies(cBattleScene& scene, const Value& params, Done done) {
  scene.Field().PlayMultiplyDies(params["u"], AfterEffects(scene, done));
}

}  // namespace

// The queue is started first and `done` follows at once, so the next action may begin while queued
// animations still play.
Callback<> AfterEffects(cBattleScene& scene, Done done) {
  return scene.Weak([done] {
    cModel::StartAnimationQueue();
    done();
  });
}

// Pairs the server's action ids with their handlers. Each takes a continuation, which selects the
// `lasting` constructor of Action, so each has to call `done` on every path that doesn't throw.
Actions AttackActions() {
  return {
      {"a25", ActionMove},
      {"a95", ActionPushUnits},
      {"a33", ActionMeleeAttack},
      {"a72", ActionMeleeOAttack},
      {"a31", ActionRangedAttack},
      {"a71", ActionRangedOAttack},
      {"a28", ActionPlayEffect},
      {"a52", ActionPlayBloodlustEffect},
      {"a54", ActionPlayMultiplyEffects},
      {"a55", ActionPlayMultiplyDies},
  };
}

}  // namespace battle
