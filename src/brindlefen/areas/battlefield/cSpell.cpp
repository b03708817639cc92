/*
 * Loads a spell's model with its extra stage models and plays them in order through the animation
 * queue. Init fills stages_ by stage type. PlayMove queues the cast and the flight and hands over
 * to PlaySpell, which queues the strike and the result rows and hands over to PlayStay, which
 * starts the queue. PlayDispell and PlayTrigger play a closing stage through PlayLastStage. A
 * stage that the spell lacks is skipped, and the caller's callback is still passed down the chain.
 */
#include "brindlefen/areas/battlefield/cSpell.h"

#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/areas/battlefield/cUnit.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cFuncList.h"
#include "platform/base/Numbers.h"

namespace {

// However small a storm's picture is, the field is covered with no more than this many in a row or a column.
constexpr int MAX_STORM_TILES = 20;

}  // namespace

cSpell::cSpell(cMain& main, const Options& options)
    : cFieldModel(main, {.scale = options.scale,
                         .animationSpeed = options.animationSpeed,
                         .noShadow = options.noShadow,
                         .direction = options.direction.value_or(options.caster ? options.caster->GetDirection() : 0)}),
      caster_(options.caster) {}

cSpell::~cSpell() = default;

void cSpell::TearDown() {
  // The stages are children of the field and not of this spell, so they are destroyed by hand. The
  // map is emptied before the first Destroy, so that no call made meanwhile finds a stage that is
  // going.
  for (const auto& [name, stage] : std::exchange(stages_, {})) stage->Destroy();
  cFieldModel::TearDown();
}

void cSpell::SetAdditionalInfo(const ModelInfo& info) {
  external_ = info.external;
  stageType_ = info.spellStage;
}

void cSpell::Init(const QString& type, Callback<> onLoaded) {
  type_ = type;
  // The main model has to come first, since external_ is filled from it. onLoaded then waits for
  // the files in that list.
  SetImage(ServerFile("pics/spells/", type, ".xml"), Weak([this, onLoaded] {
             PlayOwnSound();
             cFuncList loads(onLoaded);
             for (const QString& file : external_) {
               loads.AddFunction(Weak([this, file](const Callback<>& done) { AddSpellStage(file, done); }));
             }
             loads.Start();
           }));
}

void cSpell::PlayOwnSound() {
  cSoundStore::GetSpellSound(main_, type_, STAGE_TYPE_SPELL, Keep([this](const Ref<cSound>& sound) {
                               const Ref<cFieldRecords> battle = GetRecords();
                               if (!sound || !battle) return;
                               sound->Play();
                               battle->SaveEffectSoundPath(sound->GetFileName());
                             }));
}

// The stage joins the field at once, and PlaySpell later asks for that parent. It enters stages_
// only when its file is loaded, because the file tells its type.
void cSpell::AddSpellStage(const QString& file, const Callback<>& onLoaded) {
  const auto stage = GetBattlefield()->AddChild(New<cSpell>(main_, {.caster = caster_.Lock(),
                                                                    .direction = GetDirection(),
                                                                    .animationSpeed = GetAnimationSpeedCoef(),
                                                                    .scale = GetScale()}));
  // A weak link back: the parent holds the stage through stages_, and two strong links would keep
  // both alive.
  stage->parentSpell_ = this;
  stage->SetImage(file, Weak([this, stage, onLoaded] {
                    stages_[stage->stageType_] = stage;
                    onLoaded();
                  }));
}

// The main model is asked first, so a spell whose own file is the wanted stage returns itself.
Ref<cSpell> cSpell::GetStage(const QString& type) {
  if (stageType_ == type) return this;
  const auto found = stages_.find(type);
  return found != stages_.end() ? found->second : nullptr;
}

std::optional<Point> cSpell::GetPoint(const SpellTarget& target) const {
  if (const auto* figure = std::get_if<Ref<cUnit>>(&target); figure && *figure) return (*figure)->GetFoot();
  if (const auto* cell = std::get_if<hex::Cell>(&target)) return GetBattlefield()->GetCellCoords(*cell, false);
  if (const auto* point = std::get_if<Point>(&target)) return *point;
  return {};
}

void cSpell::ShowStage(const Ref<cSpell>& stage, const SpellTarget& target) {
  GetBattlefield()->AddChild(stage);
  if (const std::optional<Point> point = GetPoint(target)) stage->StandOn(*point);
}

void cSpell::RemoveStage(const QString& type) {
  // Remove leaves the stage in stages_, so ShowStage can put it back on the field later.
  if (const Ref<cSpell> stage = GetStage(type)) stage->Remove();
}

void cSpell::RemovePassingStages() {
  for (const auto& [name, stage] : stages_) {
    if (name != STAGE_TYPE_STAY) stage->Remove();
  }
  if (stageType_ != STAGE_TYPE_STAY) Remove();
}

void cSpell::PlayMove(const SpellTarget& target, Callback<> UpCallback, const Value& resultAttack, bool isPlaySpell) {
  if (caster_) {
    caster_->QueueAnimation(caster_->IsHeroFigure() ? ANIM_TYPE_CAST : ANIM_TYPE_UNIT_CAST);
    // A target without a point gets no flight, and the spell goes straight on to its strike.
    if (const Ref<cSpell> stage = GetStage(STAGE_TYPE_MOVE); stage && GetPoint(target)) QueueFlight(stage, target);
  }
  PlaySpell(target, std::move(UpCallback), resultAttack, isPlaySpell);
}

void cSpell::QueueFlight(const Ref<cSpell>& stage, const SpellTarget& target) {
  const auto* figure = std::get_if<Ref<cUnit>>(&target);
  // The caller must have checked the caster and GetPoint, since both are dereferenced here.
  // Facing, angle and start are set at once; only the flight and the removal wait in the queue.
  const Point from = caster_->GetMiddle();
  const Point to = figure ? (*figure)->GetMiddle() : *GetPoint(target);
  if (to.x != from.x) SetDirection(to.x > from.x ? DIRECTION_RIGHT : DIRECTION_LEFT);
  SetAngle(hex::GetDirectionBetweenPoints(from, to));
  stage->MoveTo(from - GetBasePoint());
  stage->QueueAnimation(ANIM_TYPE_SPELL, false, {.path = std::vector<PathPoint>{{.coords = to}}});
  QueueAction(Weak([this] { RemoveStage(STAGE_TYPE_MOVE); }));
}

void cSpell::PlaySpell(const SpellTarget& target, Callback<> UpCallback, const Value& resultAttack, bool isPlaySpell) {
  if (const Ref<cSpell> stage = GetStage(STAGE_TYPE_SPELL); stage && stage->Parent()) {
    ShowStage(stage, target);
    QueueStrike(stage, target, resultAttack, isPlaySpell);
  }
  // Rows are played only for a harmful spell that still has its caster and was given at least one
  // row.
  if (isNegative_ && caster_ && !resultAttack.IsEmpty()) {
    // A spell without a target shows its effect on every stack that it hits.
    const QString effect = GetPoint(target) ? QString() : type_;
    QueueStep(Weak([=, this](const Callback<>& done) { caster_->PlayResult(resultAttack, done, effect); }));
  }
  QueueAction(Weak([this] { RemoveStage(STAGE_TYPE_SPELL); }));
  // PlayStay starts the queue, so it comes last, when the steps above are in place.
  PlayStay(target, std::move(UpCallback));
}

void cSpell::QueueStrike(const Ref<cSpell>& stage, const SpellTarget& target, const Value& resultAttack,
                         bool isPlaySpell) {
  // The spells named here play an effect on the field in place of the stage's own animation, even
  // when isPlaySpell is false or the target has no point.
  if (type_ == "earthquake") {
    QueueStep(Weak([this](const Callback<>& done) {
      cAnimation::Tremor(GetBattlefield(), {.maxX = 3, .maxY = 10, .counts = 50, .onEnd = done});
    }));
  } else if (type_ == cBattlefield::CHAIN_LIGHTNING) {
    const Value struck = Value::List();
    for (const Value& row : resultAttack) struck.Push(row["t"]);
    QueueStep(Weak([this, struck](const Callback<>& done) { GetBattlefield()->PlayChainLightning(struck, done); }));
  } else if (type_ == "armageddon" || type_ == "blizzard") {
    QueueStep(Weak([this](const Callback<>& done) { CoverField(done); }));
  } else if (isPlaySpell && GetPoint(target)) {
    stage->QueueAnimation(ANIM_TYPE_SPELL);
  }
}

void cSpell::CoverField(const Callback<>& onEnd) {
  const Ref<cBattlefield> field = GetBattlefield();
  const ModelSize tile = GetDimensions();
  const auto tilesAcross = [&](double size) {
    // A field 800 wide and a tile 150 wide give 6 columns, as 5.33 is rounded up; a tile 10 wide
    // would give 80, which is cut to 20. A size of zero gives no tiles, since it could not be
    // divided by.
    return size > 0 ? std::min(CeilToInt(field->GetFieldWidth() / size), MAX_STORM_TILES) : 0;
  };
  cFuncList tiles(onEnd);
  for (int column = 0; column < tilesAcross(tile.width); ++column) {
    for (int row = 0; row < tilesAcross(tile.height); ++row) {
      field->AddEffect(tiles, Point(column * tile.width, row * tile.height), type_);
    }
  }
  tiles.Start();
}

void cSpell::PlayStay(const SpellTarget& target, Callback<> UpCallback) {
  if (const Ref<cSpell> stage = GetStage(STAGE_TYPE_STAY); stage && GetPoint(target)) {
    // Queued and not shown now, so that the lasting picture appears only after the strike.
    QueueAction(Weak([=, this] {
      ShowStage(stage, target);
      GetBattlefield()->UpdateDepths();
    }));
    stage->QueueAnimation(ANIM_TYPE_SPELL, false, {.needLoop = true});
  }
  QueueContinuation(std::move(UpCallback));
  StartAnimationQueue();
}

void cSpell::PlayDispell(const SpellTarget& target, Callback<> UpCallback) {
  PlayLastStage(STAGE_TYPE_DISPELL, target, std::move(UpCallback), true);
}

void cSpell::PlayTrigger(const SpellTarget& target, Callback<> UpCallback, bool is_remove_parent_spell) {
  PlayLastStage(STAGE_TYPE_TRIGGER, target, std::move(UpCallback), is_remove_parent_spell);
}

void cSpell::PlayLastStage(const QString& type, const SpellTarget& target, Callback<> UpCallback, bool removesStay) {
  const Ref<cSpell> stage = GetStage(type);
  if (!stage) {
    if (removesStay) RemoveStage(STAGE_TYPE_STAY);
    return UpCallback();
  }
  // The lasting picture goes and the closing stage comes within one action, so that no gap shows
  // between them.
  QueueAction(Weak([=, this] {
    if (removesStay) RemoveStage(STAGE_TYPE_STAY);
    ShowStage(stage, target);
  }));
  stage->QueueAnimation(ANIM_TYPE_SPELL);
  // Captures the stage and not the spell, so it does not depend on the spell still being there.
  QueueAction(Unowned([stage] { stage->Remove(); }));
  QueueContinuation(std::move(UpCallback));
  StartAnimationQueue();
}
