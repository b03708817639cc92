// The effects that the field plays on its figures.

#include <numbers>

#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cEffect.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cFuncList.h"
#include "brindlefen/pUtils/cFuncQueue.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr auto SOUND_STAGE = "SPELL";
constexpr auto BOLT_PICTURE = "pics/spells/chainligtning.png";
constexpr int BOLT_FRAMES = 2;
constexpr int EFFECT_SHOCK = 43;
constexpr double FLUSH_STEP = 0.025;

// Accepts an effect id, as a number or as text that parses as one, or else a spell's name, for
// which the first matching effect is taken. Without a match the node is empty, and PlayEffect then
// finds no name and ends at once.
XmlNode FindEffect(const cCatalogue& catalogue, const Value& effect) {
  if (!effect.IsText() || !std::isnan(ParseNumber(effect.Text()))) return catalogue.Effect(effect);
  const std::vector<XmlNode> found = catalogue.GetEffectData({{"SPELL", effect}});
  return found.empty() ? XmlNode() : found.front();
}

// Fades the stack to red and back, and calls `onEnd` after the way back. The callback is bound to
// the stack and holds a plain pointer, so it adds no reference that would keep the stack alive.
void Flush(const Ref<cNormalUnit>& stack, const Callback<>& onEnd) {
  const auto fadeBack = [stack = stack.Get(), onEnd] {
    cAnimation::ColorMultiplierUp(stack, FLUSH_STEP, "red", onEnd);
  };
  cAnimation::ColorMultiplierDown(stack, FLUSH_STEP, "red", stack->Weak(fadeBack));
}

}  // namespace

// What StartEffect needs for one effect. With a `unit`, its foot and direction are used and
// `point` is ignored.
struct cBattlefield::EffectPlay {
  QString name;
  Ref<cUnit> unit;
  Point point;  // without a figure
  double alpha = 1;
  double scale = 1;
};

// Keeps the order of the ids, which PlayChainLightning relies on for its path. Ids without a stack
// are left out, so the result can be shorter than the list or empty.
cBattlefield::Stacks cBattlefield::GetStacks(const Value& ids) const {
  Stacks stacks;
  for (const Value& id : ids) {
    if (const Ref<cNormalUnit> stack = GetUnitById(id.Int(-1))) stacks.push_back(stack);
  }
  return stacks;
}

// Calls `onStarted` whether or not a sound was found, so a missing sound does not hold up the
// effects waiting for it. The file name of a sound that plays is also handed to the records, if
// there are any.
void cBattlefield::PlaySpellSound(const QString& spell, const QString& stage, Callback<> onStarted) {
  cSoundStore::GetSpellSound(main_, spell, stage, Weak([this, onStarted](const Ref<cSound>& sound) {
                               if (sound) sound->Play();
                               if (sound && records_) records_->SaveEffectSoundPath(sound->GetFileName());
                               onStarted();
                             }));
}

// Adds the effect to the field, loads it by name and then plays it. The foot of the figure is read
// after loading, so the effect appears where the figure stands by then. Without a figure it faces
// right.
void cBattlefield::StartEffect(const EffectPlay& play, const Callback<>& onEnd) {
  const auto effect =
      AddChild(New<cEffect>(main_, {.alpha = play.alpha,
                                    .scale = play.scale,
                                    .animationSpeed = cGameOptions::GetOption("bf", "animationSpeed").Number(1),
                                    .noShadow = true,
                                    .direction = play.unit ? play.unit->GetDirection() : cModel::DIRECTION_RIGHT}));
  effect->Init(play.name, effect->Weak([effect = effect.Get(), play, onEnd] {
    effect->PlayEffect(play.unit ? play.unit->GetFoot() : play.point, onEnd);
  }));
}

void cBattlefield::AddEffect(cFuncList& list, const Ref<cUnit>& unit, const QString& name, double alpha) {
  // Nothing is added for a missing figure or an empty name, so the list does not wait for an
  // effect that could not play.
  if (!unit || name.isEmpty()) return;
  // The field's scale is taken now, when the effect is listed, not when it starts.
  const EffectPlay play{.name = name, .unit = unit, .alpha = alpha, .scale = scale_};
  list.AddFunction(Weak([this, play](const Callback<>& done) { StartEffect(play, done); }));
}

void cBattlefield::AddEffect(cFuncList& list, Point point, const QString& name) {
  list.AddFunction(Weak([=, this](const Callback<>& done) { StartEffect({.name = name, .point = point}, done); }));
}

// Plays one effect on several figures at the same time, with a single sound. `units` holds stack
// ids or, for the other targets, the sides of heroes. `UpCallback` is handed to the list as its
// end, and is called directly when the effect has no name.
void cBattlefield::PlayEffect(const Value& effect, const Value& units, Callback<> UpCallback, Targets targets) {
  const XmlNode descriptor = FindEffect(*main_.GetData(), effect);
  const QString name = descriptor["@SPELL"].Text();
  if (name.isEmpty()) return UpCallback();

  cFuncList effects(std::move(UpCallback));
  for (const Value& id : units) {
    const Ref<cUnit> unit =
        targets == Targets::Stacks ? Ref<cUnit>(GetUnitById(id.Int(-1))) : Ref<cUnit>(GetHeroBySide(id.Int(-1)));
    AddEffect(effects, unit, name, descriptor["@ALPHA"].Number(1));
  }
  PlaySpellSound(name, SOUND_STAGE, Unowned([effects]() mutable { effects.Start(); }));
}

// Each entry names a stack in `u` and an effect in `e`, so different stacks can get different
// effects in one go. Names are gathered without repeats: three stacks with the same effect make
// three effects but one sound request.
void cBattlefield::PlayMultiplyEffects(const Value& params, Callback<> UpCallback) {
  cFuncList effects(std::move(UpCallback));
  QStringList names;
  for (const Value& entry : params) {
    const XmlNode descriptor = main_.GetData()->Effect(entry["e"]);
    const QString name = descriptor["@SPELL"].Text();
    AddEffect(effects, GetUnitById(entry["u"].Int(-1)), name, descriptor["@ALPHA"].Number(1));
    if (!name.isEmpty() && !names.contains(name)) names.push_back(name);
  }

  // The sounds come first, so that all effects begin together.
  cFuncList sounds(Weak([effects]() mutable { effects.Start(); }));
  for (const QString& name : names) {
    sounds.AddFunction(
        Weak([this, name](const Callback<>& done) { cSoundStore::GetSpellSound(main_, name, SOUND_STAGE, done); }));
  }
  sounds.Start();
}

// Does not wait for the animations: `UpCallback` runs as soon as all the stacks have been told to
// fall.
void cBattlefield::PlayMultiplyDies(const Value& units, Callback<> UpCallback) {
  for (const Ref<cNormalUnit>& stack : GetStacks(units)) {
    stack->QueueAnimation(cModel::ANIM_TYPE_DIE, true, {.needStay = false});
    stack->Fall();
  }
  UpCallback();
}

void cBattlefield::PlayBloodlustEffect(const Value& units, Callback<> UpCallback) {
  cFuncList flushes(std::move(UpCallback));
  for (const Ref<cNormalUnit>& stack : GetStacks(units)) {
    flushes.AddFunction(Unowned([stack](const Callback<>& done) { Flush(stack, done); }));
  }
  // With no stack to flush, the list is started directly and no sound is requested.
  if (flushes.list.empty()) return flushes.Start();
  PlaySpellSound("bloodlust", SOUND_STAGE, Unowned([flushes]() mutable { flushes.Start(); }));
}

// Plays one after another: the effect on the first stack, then a bolt from each stack to the next.
// For stacks A, B and C that is the effect on A, the bolts A to B and B to C, and at the end the
// shocks on B and C together. `UpCallback` does not wait for the shocks.
void cBattlefield::PlayChainLightning(const Value& units, Callback<> UpCallback) {
  const Stacks stacks = GetStacks(units);
  if (stacks.empty()) return UpCallback();

  // The closing callback copies this before the loop below fills it, so it relies on copies of a
  // Value sharing one list.
  const Value shocks = Value::List();
  const cFuncQueue steps(Weak([this, shocks, UpCallback] {
    PlayMultiplyEffects(shocks, {});
    UpCallback();
  }));
  steps.AddFunction(Weak([this, first = stacks.front()](const Callback<>& done) {
    StartEffect({.name = CHAIN_LIGHTNING, .unit = first}, done);
  }));
  for (std::size_t next = 1; next < stacks.size(); ++next) {
    const Ref<cNormalUnit> from = stacks[next - 1], to = stacks[next];
    shocks.Push({{"u", from->GetId()}, {"e", EFFECT_SHOCK}});
    // The middles are read when the bolt starts, not when it is queued.
    steps.AddFunction(Weak([=, this](const Callback<>& done) { PlayBolt(from->GetMiddle(), to->GetMiddle(), done); }));
  }
  steps.Start();
}

void cBattlefield::PlayBolt(Point from, Point to, const Callback<>& onEnd) {
  LoadPicture(BOLT_PICTURE, Weak([=, this](const Picture& picture) {
                // Without a picture the bolt counts as over, so that the chain goes on to the next
                // stack.
                if (!picture) return onEnd();
                const Point way = to - from;
                const auto bolt = AddChild(New<Container>(), from.x, from.y);
                bolt->IgnoreMouse();
                // The picture points downwards.
                bolt->SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi - 90);
                const auto vanish = [bolt = bolt.Get(), onEnd] {
                  bolt->Destroy();
                  onEnd();
                };
                // The container stands at `from` and is rotated about that point. The bitmap is
                // shifted left by half its width to centre it on the line, and the distance
                // between the points limits its height.
                cAnimation::Stretch(bolt->AddChild(New<Bitmap>(picture, true), -picture.Width() / 2.0, 0),
                                    {.targetHeight = picture.Bounds().height,
                                     .maxHeight = way.Length(),
                                     .step = BOLT_FRAMES,
                                     .onEnd = bolt->Weak(vanish)});
              }));
}
