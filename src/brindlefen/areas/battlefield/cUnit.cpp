/*
 * Keeps a battle figure's side, team and cells, and changes how it looks through colour filters,
 * an outline and animations. What the battle knows of the stack is not held here but read from the
 * battle's records at each call. ToggleOutline and PlayAnimation only queue steps, while Cloned
 * and Stoned change the picture's filters at once.
 */
#include "brindlefen/areas/battlefield/cUnit.h"

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr ColorMatrixFilter CLONE_TINT{{-0.22, 0.06, 0,    0.01, 0,  //
                                        0.41,  0.14, 0.05, 0,    0,  //
                                        1,     1,    1,    0.57, 0,  //
                                        -0.25, 0.04, 0.03, 0.67, 0}};

}  // namespace

// The side falls back to the direction, and the team to the side just settled. Members are
// initialised in the order of their declaration, so side_ has to stay declared before team_.
cUnit::cUnit(cMain& main, const Options& options)
    : cCaster(main, {.alpha = options.alpha,
                     .scale = options.scale,
                     .code = options.code,
                     .animationSpeed = options.animationSpeed,
                     .noShadow = options.noShadow,
                     .direction = options.direction}),
      side_(options.side.value_or(options.direction)),
      team_(options.team.value_or(side_)),
      isDoubleSized_(options.isDoubleSized),
      isUnblockedShooting_(options.ubs) {}

Value cUnit::GetRecord() const {
  const Ref<cFieldRecords> battle = GetRecords();
  return battle && !IsHeroFigure() ? battle->GetUnitInfo(GetId()) : Value();
}

bool cUnit::IsDead() const { return GetRecord()["state"] == battle::UNIT_STATE_DEAD; }

hex::Cell cUnit::GetHeadPosition() const { return position_.empty() ? hex::NOWHERE : position_.front(); }

hex::Cell cUnit::GetTailPosition() const { return position_.empty() ? hex::NOWHERE : position_.back(); }

hex::Cells cUnit::GetPositionByCell(hex::Cell head) const {
  if (!isDoubleSized_) return {head};
  // The step to the tail depends on the side, so the cells have to be asked for again after
  // SetSide.
  return {head, head.Beside(hex::TailStep(side_))};
}

void cUnit::Cloned() { picture_->AddFilter(CLONE_TINT); }

void cUnit::Stoned(bool toStone) {
  isStoned_ = toStone;
  Filters filters = picture_->GetFilters();
  // The old grey goes first, so turning to stone twice leaves one grey filter, and others, such as
  // the clone's tint, stay.
  std::erase(filters, Filter(cAnimation::GREY));
  if (toStone) filters.push_back(cAnimation::GREY);
  picture_->SetFilters(std::move(filters));
  ToggleIdleAnimation(!toStone);
  Perform(ANIM_TYPE_STAY, {}, {.needLoop = !toStone, .needStay = !toStone, .isFixed = toStone});
}

void cUnit::ToggleOutline(bool needEnable) {
  // Whether the figure is current is asked when the queue reaches this step, since the turn may
  // have passed on by then.
  QueueAction(Weak(
      [this, needEnable] { SetOutline(needEnable && GetBattlefield()->IsUnitCurrent(this) ? OUTLINE_CURRENT : 0); }));
}

void cUnit::PlayAnimation(const QString& type, Callback<> UpCallback) {
  QueueAnimation(type);
  QueueContinuation(std::move(UpCallback));
}
