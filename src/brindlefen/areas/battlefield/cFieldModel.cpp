/*
 * Ties a model to its battlefield and puts its animations into the global queue. The field is held
 * weakly, and the battle's parts are reached through it, so they come back empty once it is gone.
 * The queueing methods all go through QueueStep, which passes over a step whose field is lost,
 * while Perform starts an animation at once and gathers the callbacks that wait for its end.
 */
#include "brindlefen/areas/battlefield/cFieldModel.h"

#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"

Ref<cBattlefield> cFieldModel::GetBattlefield() const { return bf_.Lock(); }

void cFieldModel::SetBattlefield(const Ref<cBattlefield>& field) {
  bf_ = field;
  wasOnField_ = true;
}

Ref<cFieldRecords> cFieldModel::GetRecords() const { return bf_ ? bf_->GetRecords() : nullptr; }

Ref<cFieldTargets> cFieldModel::GetTargets() const { return bf_ ? bf_->GetTargets() : nullptr; }

Ref<cFieldCommands> cFieldModel::GetCommands() const { return bf_ ? bf_->GetCommands() : nullptr; }

Ref<cFieldPanels> cFieldModel::GetPanels() const { return bf_ ? bf_->GetPanels() : nullptr; }

void cFieldModel::TearDown() {
  awaitingEnd_.clear();
  cModel::TearDown();
}

void cFieldModel::Perform(const QString& animation, Callback<> onEnd) {
  Perform(animation, std::move(onEnd), PlayOptions());
}

void cFieldModel::Perform(const QString& animation, Callback<> onEnd, PlayOptions options) {
  if (IsHasAnimation(animation)) {
    awaitingEnd_.push_back(std::move(onEnd));
    // If B cuts A short, the list holds both callbacks and B's end calls A's first. The list is
    // emptied before the calls, so a callback that performs again adds to a new one.
    options.OnAnimationEnd = Weak([this] {
      for (const Callback<>& waiting : std::exchange(awaitingEnd_, {})) waiting();
    });
  } else {
    options.OnAnimationEnd = std::move(onEnd);
  }
  StartAnimation(animation, options);
}

void cFieldModel::PerformAndVanish(const QString& animation, Callback<> onEnd) {
  Perform(animation, Weak([this, onEnd] {
            Destroy();
            onEnd();
          }));
}

void cFieldModel::QueueAnimation(const QString& animation, bool isJoined) {
  QueueAnimation(animation, isJoined, PlayOptions());
}

void cFieldModel::QueueAnimation(const QString& animation, bool isJoined, const PlayOptions& options) {
  QueueStep(Weak([=, this](const Callback<>& done) { Perform(animation, done, options); }), isJoined);
}

void cFieldModel::QueueStep(Step step, bool isJoined) {
  // A step passed over still calls done, since the queue waits for it. A model that never stood on
  // a field has not lost one, and its steps run.
  const auto run = [this, step](const Callback<>& done) { HasLostField() || step.IsExpired() ? done() : step(done); };
  AddCallback(Keep(run), isJoined);
}

void cFieldModel::QueueAction(Callback<> action, bool isJoined) {
  const auto run = [action](const Callback<>& done) {
    action();
    done();
  };
  QueueStep(Unowned(run), isJoined);
}

void cFieldModel::QueueContinuation(Callback<> continuation) {
  if (!continuation) return;
  QueueStep(Unowned([continuation](const Callback<>& done) {
    done();
    continuation();
  }));
}
