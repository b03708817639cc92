#pragma once

#include <stdexcept>
#include <vector>

#include "platform/base/Callback.h"

// A change of an object's state that others follow: the object raises it, and each listener hears it for as long as
// its owner lives. A listener names its owner with Weak(): a signal never keeps a window alive, and the listener of a
// window that has gone is dropped.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  template <class F>
  void Listen(Bound<F> listener) {
    if (!listener.owner || listener.keepsOwner) throw std::logic_error("a signal's listener is a Weak() of its owner");
    listeners_.emplace_back(std::move(listener));
  }

  // Every listener alive now hears it, in the order they came; one added meanwhile hears the next.
  void operator()(Args... args) {
    std::erase_if(listeners_, [](const Callback<Args...>& listener) { return listener.IsExpired(); });
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(args...);
  }

  bool IsHeard() const {
    for (const auto& listener : listeners_) {
      if (!listener.IsExpired()) return true;
    }
    return false;
  }

 private:
  std::vector<Callback<Args...>> listeners_;
};
