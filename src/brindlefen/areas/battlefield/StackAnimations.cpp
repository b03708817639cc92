// How a stack plays what the server reports, as steps of the global animation queue.

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/areas/battlefield/cMissile.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cFuncList.h"

namespace {

constexpr bool JOINED = true;
constexpr int WALK_SOUND_REPEATS = 10;
constexpr double SIEGE_ARC = 200;
constexpr auto SIEGE_IMPACT = "pics/spells/catapulte.xml";

}  // namespace

// All points are the field's.
struct cNormalUnit::Shot {
  Point aim;                // decides which way the stack points its weapon
  Point target;             // and which way the missile is turned
  std::vector<Point> path;  // the missile's
  Point impact;
  double impactScale = 1;
  bool isArced = false;
  bool isSiege = false;  // shows an impact even when the missile has none
  bool isAtObject = false;
};

void cNormalUnit::QueueBadge(bool needShow, bool isJoined) {
  QueueAction(Weak([this, needShow] { DrawPopulation(needShow); }), isJoined);
}

void cNormalUnit::QueueUndressing() {
  QueueBadge(false);
  ToggleOutline(false);
}

// Calls onEnd at once when the stack already faces that way; otherwise Perform receives it, so a
// queue step that waits on it goes on in both cases.
void cNormalUnit::TurnTo(int direction, const Callback<>& onEnd) {
  GetDirection() == direction ? onEnd() : Perform(ANIM_TYPE_TURN, onEnd);
}

void cNormalUnit::TurnHome(const Callback<>& onEnd) {
  if (GetDirection() == GetHomeDirection() || IsDead()) return onEnd();
  // A two-cell stack's reach depends on its facing, which changes only when the turn ends.
  Perform(ANIM_TYPE_TURN, Weak([this, onEnd] {
            ResetWalkMap();
            onEnd();
          }));
}

void cNormalUnit::SyncDirectionsOnStart(Point target) {
  QueueStep(Weak([this, target](const Callback<>& done) {
    // Measured when the step runs, so steps queued earlier have already moved the stack. A target
    // straight above or below leaves the facing as it is.
    const double toTarget = target.x - GetMiddle().x;
    toTarget == 0 ? done() : TurnTo(toTarget > 0 ? DIRECTION_RIGHT : DIRECTION_LEFT, done);
  }));
}

void cNormalUnit::SyncDirectionsOnStart(const Ref<cCaster>& target) {
  QueueStep(Weak([this, target](const Callback<>& done) {
    const double toTarget = target->GetMiddle().x - GetMiddle().x;
    if (toTarget == 0) return done();
    // A stack at x 100 with its target at x 300 gets 200, so it turns right and a target stack
    // gets 1 - facing, the left. This relies on the two direction codes being 0 and 1.
    const int facing = toTarget > 0 ? DIRECTION_RIGHT : DIRECTION_LEFT;
    cFuncList turns(done);
    turns.AddFunction(Weak([this, facing](const Callback<>& turned) { TurnTo(facing, turned); }));
    if (const auto stack = target.As<cNormalUnit>()) {
      turns.AddFunction(Unowned([stack, facing](const Callback<>& turned) { stack->TurnTo(1 - facing, turned); }));
    }
    turns.Start();
  }));
}

void cNormalUnit::QueueTurningHome(const Ref<cNormalUnit>& target) {
  QueueStep(Weak([this](const Callback<>& done) { TurnHome(done); }));
  if (!target || target == this) return;
  target->QueueStep(Unowned([target](const Callback<>& done) { target->TurnHome(done); }), JOINED);
}

// The continuation is queued behind the turns home, and the queue is started only when all of it
// is in place.
void cNormalUnit::SyncDirectionsOnFinish(const Ref<cNormalUnit>& target, Callback<> UpCallback) {
  QueueTurningHome(target);
  QueueContinuation(std::move(UpCallback));
  StartAnimationQueue();
}

// Builds the whole walk as queue steps. With isNeedEndingSync the stack also turns home and the
// queue starts here; without it the caller has to start the queue, which lets further steps follow
// the walk.
void cNormalUnit::PlayWalk(hex::Cell target, bool isNeedEndingSync, Callback<> UpCallback, const hex::Cells& pathWay) {
  QueueUndressing();
  SyncDirectionsOnStart(GetBattlefield()->GetCellCoords(target, false));
  QueueWalkSound();
  QueueAnimation(ANIM_TYPE_MOVE_START);
  // MakePath runs now, while the queue is being built, so the path starts from the head position
  // held before the walk.
  QueueAnimation(ANIM_TYPE_MOVE, false, {.path = MakePath(target, pathWay)});
  QueueAnimation(ANIM_TYPE_MOVE_FINISH);
  if (isNeedEndingSync) QueueTurningHome({});
  ToggleOutline(true);
  QueueAction(Weak([this] {
    isWalking_ = false;
    if (walkSound_) std::exchange(walkSound_, {})->Stop();
    DrawPopulation(true);
  }));
  QueueContinuation(std::move(UpCallback));
  if (isNeedEndingSync) StartAnimationQueue();
}

// The sound is asked for when the walk begins and may come after it has ended. `play` therefore
// checks isWalking_ and keeps the sound in walkSound_, where the closing action of PlayWalk finds
// it and stops it.
void cNormalUnit::QueueWalkSound() {
  const auto play = [this](const Ref<cSound>& sound) {
    if (!sound || !isWalking_) return;
    walkSound_ = sound;
    sound->Play(0, sound->IsNeedLoop() ? WALK_SOUND_REPEATS : 0);
  };
  QueueAction(Weak([this, play] {
    isWalking_ = true;
    cSoundStore::GetModelSound(main_, GetCode(), SOUND_ACTION_TYPE_MOVE, Weak(play));
  }));
}

// Turns a route into points of the field: flyers go straight to the target, split into as many
// legs as there are rows to cross, while walkers go from cell to cell.
std::vector<cModel::PathPoint> cNormalUnit::MakePath(hex::Cell target, const hex::Cells& pathWay) {
  const Ref<cBattlefield> field = GetBattlefield();
  // A two-cell figure stands between its cells, so each point moves half a cell towards the tail:
  // with a cell width of 60 and a step of -1, by -30.
  const Point toMiddle(IsDoubleSized() ? hex::TailStep(GetSide()) * field->GetCellWidth() / 2 : 0, 0);
  const auto pointOf = [&](hex::Cell cell) { return field->GetCellCoords(cell, false) + toMiddle; };
  const hex::Cell head = GetHeadPosition();

  std::vector<Point> points;
  if (isFlying_) {
    // From row 2 to row 5 there are three legs; within a row the difference is 0, and the lower
    // limit of 1 keeps the division below valid.
    const int legs = std::max(std::abs(target.row - head.row), 1);
    const Point leg = (pointOf(target) - pointOf(head)) / legs;
    for (int flown = 1; flown <= legs; ++flown) points.push_back(pointOf(head) + leg * flown);
  } else {
    // A given pathWay is followed as it stands. With an empty one the loop steps from neighbour to
    // neighbour until it meets the target, paying no heed to obstacles.
    hex::Cells cells = {head};
    cells.insert(cells.end(), pathWay.begin(), pathWay.end());
    while (pathWay.empty() && cells.back() != target) cells.push_back(hex::GetNearestCellTowards(cells.back(), target));
    for (const hex::Cell cell : cells) points.push_back(pointOf(cell));
  }

  std::vector<PathPoint> path;
  for (const Point point : points) {
    path.push_back({.coords = point, .OnBefore = Weak([this, point](const Callback<>& next) {
                                       HeadFor(point);
                                       next();
                                     })});
  }
  return path;
}

// Prepares a walker for its next point by facing it and setting temporary coordinates; a flyer
// keeps its facing. The depths are updated for both.
void cNormalUnit::HeadFor(Point point) {
  const Ref<cBattlefield> field = GetBattlefield();
  if (!isFlying_) {
    const Point foot = GetFoot();
    // A sideways difference below 1 is taken as none, so a rounding error does not flip the
    // figure.
    if (std::abs(point.x - foot.x) >= 1) SetDirection(point.x > foot.x ? DIRECTION_RIGHT : DIRECTION_LEFT);
    const Point global = main_.GlobalToLocal(field->LocalToGlobal(point));
    SetTempCoords(global.x, global.y);
  }
  field->UpdateDepths();
}

// No turn home is queued here; SyncDirectionsOnFinish can do that for both stacks. Without a
// target the blow is left out, but the result is still played.
void cNormalUnit::PlayAttack(const Ref<cNormalUnit>& target, Callback<> UpCallback, const Value& resultAttack) {
  if (target) target->QueueUndressing();
  QueueBlow(target);
  QueueResult(resultAttack, false);
  ToggleOutline(true);
  QueueContinuation(std::move(UpCallback));
  StartAnimationQueue();
}

void cNormalUnit::PlayOAttack(const Ref<cBattleObject>& target, Callback<> UpCallback, const Value& resultAttack) {
  QueueBlow(target);
  QueueResult(resultAttack, true);
  ToggleOutline(true);
  QueueAction(Weak([this] { GetBattlefield()->UpdateDepths(); }));
  QueueContinuation(std::move(UpCallback));
  StartAnimationQueue();
}

void cNormalUnit::QueueBlow(const Ref<cCaster>& target) {
  QueueUndressing();
  if (!target) return;
  SyncDirectionsOnStart(target);
  // The angle is taken when the step runs, after the turn, and completes the animation's name,
  // such as ATTACK_UP.
  QueueStep(Weak([this, target](const Callback<>& done) {
    Perform(QString("ATTACK_") + hex::GetAngleBetweenPoints(GetFoot(), target->GetFoot()), done);
  }));
  PlaySound(SOUND_ACTION_TYPE_ATTACK);
}

void cNormalUnit::QueueResult(const Value& resultAttack, bool isAtObject) {
  QueueStep(Weak([=, this](const Callback<>& done) {
    isAtObject ? PlayObjectResult(resultAttack, done) : PlayResult(resultAttack, done);
  }));
  QueueBadge(true, JOINED);
}

void cNormalUnit::PlayRangeAttack(const Ref<cNormalUnit>& target, hex::Cell cell, Callback<> UpCallback,
                                  const Value& resultAttack, bool isPiercing) {
  const Ref<cBattlefield> field = GetBattlefield();
  const Point point = field->GetCellCoords(cell, false);
  const bool isAtTower = target && target->IsArrowTower();
  // An arrow tower is a stack, yet it is shot at as a building is, with an arced flight and a
  // siege impact.
  Shot shot{.aim = point,
            .target = point,
            .impact = point,
            .impactScale = GetScale(),
            .isArced = isAtTower,
            .isSiege = isAtTower};
  // A piercing missile flies through the middle of each stack that the result names under "t"; an
  // id that finds no stack is skipped. Any other shot loops over an empty Value and gets the
  // cell's point as its whole path.
  for (const Value& row : isPiercing ? resultAttack : Value()) {
    if (const Ref<cNormalUnit> struck = field->GetUnitById(row["t"].Int(-1))) shot.path.push_back(struck->GetMiddle());
  }
  if (shot.path.empty()) shot.path = {point};

  QueueAction(Weak([this] { PlaySound(SOUND_ACTION_TYPE_SHOT); }));
  QueueUndressing();
  if (target) {
    target->QueueUndressing();
    SyncDirectionsOnStart(target);
    QueueAction(Unowned([target] { target->ToggleIdleAnimation(false); }));
  } else {
    SyncDirectionsOnStart(point);
  }
  QueueShot(shot, resultAttack);
  QueueTurningHome(target);
  ToggleOutline(true);
  QueueContinuation(std::move(UpCallback));
  StartAnimationQueue();
}

void cNormalUnit::PlayRangeOAttack(const Ref<cBattleObject>& target, hex::Cell cell, Callback<> UpCallback,
                                   const Value& resultAttack) {
  const Point point = GetBattlefield()->GetCellCoords(cell, false);
  const Point center = target ? target->GetMiddle() : point;
  QueueAction(Weak([this] { PlaySound(SOUND_ACTION_TYPE_SHOT); }));
  QueueUndressing();
  SyncDirectionsOnStart(center);
  QueueShot({.aim = target ? target->GetFoot() : point,
             .target = center,
             .path = {center},
             .impact = point,
             .impactScale = target ? target->GetScale() : GetScale(),
             .isArced = true,
             .isSiege = target && target->IsCanSieged(),
             .isAtObject = true},
            resultAttack);
  ToggleOutline(true);
  QueueContinuation(std::move(UpCallback));
  StartAnimationQueue();
}

// The angle is fixed here, while the queue is being built, so the opening and closing animations
// match. Between them come the flight, the end of the missile, the impact and the result, in that
// order.
void cNormalUnit::QueueShot(const Shot& shot, const Value& resultAttack) {
  const QString angle = hex::GetAngleBetweenPoints(GetFoot(), shot.aim);
  const auto missile =
      New<cMissile>(main_, {.parabola = shot.isArced ? SIEGE_ARC : 0,
                            .animationSpeed = GetAnimationSpeedCoef(),
                            .noShadow = true,
                            .direction = shot.target.x > GetMiddle().x ? DIRECTION_RIGHT : DIRECTION_LEFT});
  GetBattlefield()->AddChild(missile);

  QueueAnimation("RATTACK_" + angle + "_START", false, {.needStay = false});
  if (!missile_.isEmpty()) QueueMissile(shot, missile, angle);
  QueueAction(Unowned([missile] { missile->Destroy(); }));
  // The missile is destroyed by now, but the Ref held by this step still lets its effect be read.
  QueueImpact(shot, missile);
  QueueResult(resultAttack, shot.isAtObject);
  QueueAnimation("RATTACK_" + angle + "_END");
}

void cNormalUnit::QueueMissile(const Shot& shot, const Ref<cMissile>& missile, const QString& angle) {
  // The step ends only when launch has run, so the flight queued after it starts with the picture
  // set and the missile at the weapon.
  QueueStep(Weak([=, this](const Callback<>& done) {
    const auto launch = [=, this] {
      Point offset = missile->GetShootCoords(angle).value_or(Point());
      // The offset is given for a stack that faces right: 40 becomes -40 when it faces left.
      if (GetDirection() == DIRECTION_LEFT) offset.x = -offset.x;
      missile->MoveTo(GetFoot() + offset - missile->GetCenterPoint(false));
      missile->Raise();
      done();
    };
    const ImageSettings settings{GetScale(), hex::GetDirectionBetweenPoints(GetMiddle(), shot.target)};
    missile->SetImage(missile_, Weak(launch), settings);
  }));
  std::vector<PathPoint> path;
  for (const Point point : shot.path) path.push_back({.coords = point});
  missile->QueueAnimation(ANIM_TYPE_MOVE, false, {.path = path});
}

void cNormalUnit::QueueImpact(const Shot& shot, const Ref<cMissile>& missile) {
  QueueStep(Weak([=, this](const Callback<>& done) {
    // The missile's own effect comes first, then the siege picture for a siege shot; with neither,
    // the step is done at once.
    const QString file = missile->GetEffect().isEmpty() && shot.isSiege ? SIEGE_IMPACT : missile->GetEffect();
    if (file.isEmpty()) return done();
    const auto impact = GetBattlefield()->AddChild(New<cFieldModel>(
        main_, {.scale = shot.impactScale, .animationSpeed = GetAnimationSpeedCoef(), .noShadow = true}));
    impact->SetImage(file, impact->Weak([impact = impact.Get(), point = shot.impact, done] {
      impact->StandOn(point);
      impact->PerformAndVanish(ANIM_TYPE_SPELL, done);
    }));
  }));
}

// Only queues its steps: unlike PlayUnDie it does not start the queue, which is left to the
// caller.
void cNormalUnit::PlayDie(Callback<> UpCallback) {
  QueueAnimation(ANIM_TYPE_DIE, false, {.needStay = false});
  QueueAction(Weak([this] {
    GetRecords()->SetUnitState(GetId(), battle::UNIT_STATE_DEAD);
    GetBattlefield()->PlaceUnit(this, GetHeadPosition());
  }));
  QueueContinuation(std::move(UpCallback));
}

void cNormalUnit::PlayUnDie(Callback<> UpCallback, bool isNeedEffect, int effectId) {
  QueueAction(Weak([this] { GetBattlefield()->PlaceUnit(this, GetHeadPosition()); }));
  if (isNeedEffect) {
    QueueStep(Weak([this, effectId](const Callback<>& done) {
      GetBattlefield()->PlayEffect(effectId, Value::List({GetId()}), done);
    }));
  }
  QueueAnimation(ANIM_TYPE_UNDIE, JOINED);
  // TurnTo rather than TurnHome, which would skip the turn if IsDead still held.
  QueueStep(Weak([this](const Callback<>& done) { TurnTo(GetHomeDirection(), done); }));
  QueueAction(Weak([this] {
    ToggleIdleAnimation(true);
    SetShadowOn();
    DrawPopulation(true);
  }));
  QueueContinuation(std::move(UpCallback));
  StartAnimationQueue();
}

void cNormalUnit::Teleport(hex::Cell cell, Callback<> UpCallback) {
  QueueUndressing();
  QueueTeleportSound("MOVE");
  QueueStep(Weak([this](const Callback<>& done) { cAnimation::FadeOut(this, 0, done); }));
  // Placed between the two fades, so the jump falls while the figure is faded out.
  QueueAction(Weak([this, cell] { GetBattlefield()->PlaceUnit(this, cell, false); }));
  QueueTeleportSound("SPELL");
  QueueStep(Weak([this](const Callback<>& done) { cAnimation::FadeIn(this, 0, done); }));
  ToggleOutline(true);
  QueueBadge(true);
  QueueContinuation(std::move(UpCallback));
  StartAnimationQueue();
}

void cNormalUnit::QueueTeleportSound(const QString& stage) {
  QueueStep(Weak([this, stage](const Callback<>& done) { GetBattlefield()->PlaySpellSound("teleport", stage, done); }));
}

void cNormalUnit::PlayCastAnimation(Callback<> UpCallback) {
  PlayAnimation(ANIM_TYPE_UNIT_CAST, std::move(UpCallback));
}
