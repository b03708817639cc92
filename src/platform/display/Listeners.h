#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace display {

// The listeners of one object, by falling priority and then in the order they came.
class Listeners {
 public:
  static ListenerId NewestId();

  ListenerId Add(EventType type, Callback<Event&> callback, ListenOptions options);
  void Remove(ListenerId id);
  void Remove(EventType type);
  void Clear();
  bool Has(EventType type) const;
  int Count() const;

  // A listener that is removed meanwhile does not run, nor does one that is newer than `newest`.
  void Run(Event& event, bool capture, ListenerId newest);

 private:
  struct Entry {
    ListenerId id;
    EventType type;
    ListenOptions options;
    Callback<Event&> callback;
  };

  template <class Test>
  void RemoveIf(Test test);

  std::vector<Entry> entries_;
};

// An object and its ancestors, innermost first.
using EventPath = std::vector<Ref<DisplayObject>>;

EventPath PathFrom(const DisplayObject& target);
// Takes the event down the path to its target and, if it bubbles, up again.
void Deliver(Event& event, const EventPath& path);

}  // namespace display
