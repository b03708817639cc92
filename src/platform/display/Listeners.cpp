/*
 * Keeps an object's listeners in order and carries an event along a path of objects. Deliver asks
 * each object on the path to run its listeners, outermost first for capture, then the target, then
 * outwards if the event bubbles. A shared counter numbers the listeners, and its value as an
 * object's turn comes bars those added during that turn.
 */
#include "platform/display/Listeners.h"

#include <QVarLengthArray>

#include "platform/base/Guard.h"
#include "platform/display/Node.h"

Event::Event(EventType type, bool bubbles) : type(type), bubbles(bubbles) {}

Event::~Event() = default;

namespace display {
namespace {

// Never reused, so that a stale handle removes nothing.
ListenerId newestId = 0;

void RunListenersOf(const Ref<DisplayObject>& object, Event& event, bool capture) {
  if (!object || event.isStopped) return;
  event.current = object;
  Node::Of(*object).listeners.Run(event, capture, newestId);
}

}  // namespace

ListenerId Listeners::NewestId() { return newestId; }

template <class Test>
void Listeners::RemoveIf(Test test) {
  // What a dropped callback held is freed only when the list is whole again.
  const Turn turn;
  std::vector<Callback<Event&>> dropped;
  for (Entry& entry : entries_) {
    // The emptied callback marks its entry for the erase below.
    if (test(entry)) dropped.push_back(std::move(entry.callback));
  }
  if (!dropped.empty()) std::erase_if(entries_, [](const Entry& entry) { return !entry.callback; });
}

ListenerId Listeners::Add(EventType type, Callback<Event&> callback, ListenOptions options) {
  RemoveIf([](const Entry& entry) { return entry.callback.IsExpired(); });
  // Goes before the first lower priority, so equals keep their order: into 5, 0, 0 a new 3 goes
  // second and a new 0 last.
  const auto place =
      std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.options.priority < options.priority; });
  return entries_.insert(place, {++newestId, type, options, std::move(callback)})->id;
}

void Listeners::Remove(ListenerId id) {
  RemoveIf([id](const Entry& entry) { return entry.id == id; });
}

void Listeners::Remove(EventType type) {
  RemoveIf([type](const Entry& entry) { return entry.type == type; });
}

// The list is already empty when the old callbacks are freed.
void Listeners::Clear() { std::exchange(entries_, {}); }

bool Listeners::Has(EventType type) const {
  for (const Entry& entry : entries_) {
    if (entry.type == type && !entry.callback.IsExpired()) return true;
  }
  return false;
}

int Listeners::Count() const {
  return std::ranges::count_if(entries_, [](const Entry& entry) { return !entry.callback.IsExpired(); });
}

void Listeners::Run(Event& event, bool capture, ListenerId newest) {
  // Ids, not iterators, since a callback may add or remove entries; each is looked up again before
  // its turn.
  QVarLengthArray<ListenerId, 8> due;
  for (const Entry& entry : entries_) {
    if (entry.options.capture == capture && entry.id <= newest && entry.type == event.type) due.push_back(entry.id);
  }
  for (const ListenerId id : due) {
    const auto entry = std::ranges::find(entries_, id, &Entry::id);
    if (entry == entries_.end()) continue;
    // The copy keeps the callback alive if it removes its own entry.
    Guarded([&event, callback = entry->callback] { callback(event); });
    if (event.isStoppedNow) return;
  }
}

EventPath PathFrom(const DisplayObject& target) {
  EventPath path;
  path.reserve(8);
  for (const Node* node = &Node::Of(target); node; node = node->parent) path.emplace_back(&node->object);
  return path;
}

// The path must not be empty. Capture listeners on the target itself do not run.
void Deliver(Event& event, const EventPath& path) {
  const Turn turn;
  const Ref<DisplayObject>& target = path.front();
  event.target = target;
  for (size_t i = path.size() - 1; i > 0; --i) RunListenersOf(path[i], event, true);
  RunListenersOf(target, event, false);
  for (size_t i = 1; event.bubbles && i < path.size(); ++i) RunListenersOf(path[i], event, false);

  // Stopping the event does not keep the target from handling it; only preventing the default
  // does.
  if (event.isDefaultPrevented || !target || target->IsDestroyed()) return;
  event.current = target;
  Guarded([&] { Node::Of(*target).HandleEvent(event); });
}

}  // namespace display
