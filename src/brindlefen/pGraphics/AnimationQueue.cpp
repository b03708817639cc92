// The static side of cModel: the one queue through which figures play in turn.

#include "brindlefen/pGraphics/cModel.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"

namespace {

using Group = std::vector<cModel::QueueEntry>;

// A group that ends within the call that started it starts the next from inside that call. Beyond this depth the
// next one waits until the call has returned, so that thousands of such groups do not exhaust the stack.
constexpr int MAX_NESTED_GROUPS = 32;

// Models whose every animation ends at once would keep the random play busy for ever.
constexpr int RANDOM_PLAY_PAUSE_MS = 500;

struct Queue {
  std::deque<Group> groups;
  bool isPlaying = false;
  int nesting = 0;
  int postponedGroups = 0;
  Timer randomPlayPause;
};

Queue& TheQueue() { return PerRun<Queue>(); }

void TakeNextGroup();

void StartEntry(const cModel::QueueEntry& entry, const Callback<>& report) {
  if (const auto* step = std::get_if<cModel::Step>(&entry)) return step->IsExpired() ? report() : (*step)(report);
  auto [model, name, options] = std::get<cModel::QueuedAnimation>(entry);
  options.OnAnimationEnd = report;
  model->StartAnimation(name, options);
}

// Every report counts, so each pass of a looping animation is one more.
void PlayGroup(const Group& group) {
  const auto awaited = std::make_shared<std::ptrdiff_t>(std::ssize(group));
  for (const cModel::QueueEntry& entry : group) {
    const auto hasReported = std::make_shared<bool>(false);
    const Callback<> report = Unowned([awaited, hasReported] {
      *hasReported = true;
      if (--*awaited == 0) TakeNextGroup();
    });
    // An entry that fails must not hold up the battle.
    if (!Guarded([&] { StartEntry(entry, report); }) && !*hasReported) report();
  }
}

void PlayFirstGroup(Queue& queue) {
  if (queue.groups.empty()) {
    queue.isPlaying = false;
    return;
  }
  const Group group = std::move(queue.groups.front());
  queue.groups.pop_front();
  PlayGroup(group);
}

void TakeNextGroup() {
  Queue& queue = TheQueue();
  ++queue.postponedGroups;
  if (queue.nesting == MAX_NESTED_GROUPS) return;
  ++queue.nesting;
  while (queue.postponedGroups > 0) {
    --queue.postponedGroups;
    PlayFirstGroup(queue);
  }
  --queue.nesting;
}

void AddRandomWave(const std::vector<Ref<cModel>>& models, const QStringList& names) {
  bool isOpen = false;
  for (const Ref<cModel>& model : models) {
    const QString name = names.value(RoundToInt(Random::Shared().Next() * (names.size() - 1)));
    if (!model || !model->IsHasAnimation(name)) continue;
    if (name == cModel::ANIM_TYPE_MOVE) {
      const QStringList walk = {cModel::ANIM_TYPE_MOVE_START, name, name, name, cModel::ANIM_TYPE_MOVE_FINISH};
      for (const QString& part : walk) cModel::AddAnimation(model, part);
    } else {
      cModel::AddAnimation(model, name, isOpen);
    }
    isOpen = true;
  }
}

void AddRandomBatch(const std::vector<Ref<cModel>>& models, const QStringList& names) {
  for (int wave = 0; wave < names.size(); ++wave) AddRandomWave(models, names);
  cModel::AddCallback(Unowned([models, names, begun = Clock::Elapsed()](const Callback<>& next) {
    const auto goOn = [models, names, next] {
      AddRandomBatch(models, names);
      next();
    };
    if (Clock::Elapsed() - begun >= Timer::MIN_DELAY_MS) return goOn();
    TheQueue().randomPlayPause.StartOnce(RANDOM_PLAY_PAUSE_MS, Unowned(goOn));
  }));
}

}  // namespace

void cModel::AddToAnimationQueue(QueueEntry entry, bool needAppend) {
  std::deque<Group>& groups = TheQueue().groups;
  if (!needAppend || groups.empty()) groups.emplace_back();
  groups.back().push_back(std::move(entry));
}

void cModel::AddAnimation(const Ref<cModel>& model, const QString& name, bool needAppend) {
  AddAnimation(model, name, needAppend, PlayOptions());
}

void cModel::AddAnimation(const Ref<cModel>& model, const QString& name, bool needAppend, const PlayOptions& options) {
  const PlayOptions taken{
      .needLoop = options.needLoop, .needStay = options.needStay, .isFixed = options.isFixed, .path = options.path};
  AddToAnimationQueue(QueuedAnimation{model, name, taken}, needAppend);
}

void cModel::AddCallback(Step step, bool needAppend) { AddToAnimationQueue(std::move(step), needAppend); }

void cModel::StartAnimationQueue() {
  if (!std::exchange(TheQueue().isPlaying, true)) TakeNextGroup();
}

bool cModel::IsAnimationQueuePlaying() { return TheQueue().isPlaying; }

void cModel::ClearAnimationQueue() {
  Queue& queue = TheQueue();
  const auto dropped = std::exchange(queue.groups, {});
  queue.isPlaying = false;
  queue.randomPlayPause.Stop();
}

void cModel::PlayRandomAnimation(const std::vector<Ref<cModel>>& models, const QStringList& names) {
  ClearAnimationQueue();
  AddRandomBatch(models, names);
  StartAnimationQueue();
}
