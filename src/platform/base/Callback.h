#pragma once

#include <type_traits>
#include <utility>

#include "platform/base/Ref.h"

// A function together with its owner, as Weak(), Keep() and Unowned() make it.
template <class F>
struct Bound {
  Lifetime* owner;
  bool keepsOwner;
  F function;
};

// For a function that captures only values and references that are counted: never `this`, nothing by address.
template <class F>
Bound<F> Unowned(F function) {
  return {nullptr, false, std::move(function)};
}

// What all callbacks share, whatever their signature.
class CallbackBase {
 public:
  CallbackBase() = default;
  CallbackBase(const CallbackBase& other) noexcept;
  CallbackBase(CallbackBase&& other) noexcept;
  CallbackBase& operator=(CallbackBase other) noexcept;
  ~CallbackBase();

  explicit operator bool() const { return state_ != nullptr; }
  // True when a call would do nothing: the callback is empty or its owner is gone.
  bool IsExpired() const;

 protected:
  struct State {
    Lifetime* owner;
    bool keepsOwner;
    void (*free)(State*);
    int copies = 1;
  };

  // Holds the function and its owner for the length of one call.
  class Running {
   public:
    explicit Running(State* state) noexcept;
    Running(const Running&) = delete;
    ~Running();

   private:
    State* state_;
  };

  explicit CallbackBase(State* state) noexcept;
  static void Drop(State* state) noexcept;

  State* state_ = nullptr;
};

template <class Signature>
class Function;

// A stored function that names its owner; a bare capturing lambda does not convert to one. The function may take
// all of the arguments, only the first, or none. Calling an empty or expired one does nothing and gives R().
template <class R, class... Args>
class Function<R(Args...)> : public CallbackBase {
 public:
  Function() = default;
  Function(std::nullptr_t) {}

  template <class F>
  Function(Bound<F> bound)
      : CallbackBase(new Holder<F>{{bound.owner, bound.keepsOwner, &Holder<F>::Free}, std::move(bound.function)}),
        call_(&Holder<F>::Call) {}

  // A plain function, or a lambda that captures nothing.
  template <class F>
  requires(std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) Function(F function)
      : Function(Unowned(function)) {}

  // A callback without arguments serves wherever one with arguments is wanted.
  template <std::same_as<Function<R()>> Plain>
  requires(sizeof...(Args) > 0) Function(Plain plain)
      : Function(plain ? Function(Unowned(std::move(plain))) : Function()) {}

  R operator()(Args... args) const {
    if (IsExpired()) return R();
    const Running running(state_);
    return call_(state_, static_cast<Args&&>(args)...);
  }

 private:
  template <class F>
  struct Holder : State {
    F function;

    static void Free(State* state) { delete static_cast<Holder*>(state); }

    static R Call(State* state, Args... args) {
      F& function = static_cast<Holder*>(state)->function;
      if constexpr (requires { function(args...); }) {
        return static_cast<R>(function(args...));
      } else if constexpr (requires { function(); }) {
        return static_cast<R>(function());
      } else {
        return static_cast<R>(function([](auto& first, auto&...) -> auto& { return first; }(args...)));
      }
    }
  };

  R (*call_)(State*, Args...) = nullptr;
};

// Callback<> is a continuation; Callback<const Value&> takes one argument.
template <class... Args>
using Callback = Function<void(Args...)>;
