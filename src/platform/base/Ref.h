#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

class Object;
template <class F>
struct Bound;

// The counts of one object. They outlive it, so a reference can always tell that the object is gone.
struct Lifetime {
  Object* object = nullptr;
  int owners = 1;   // Starts at one, so that a constructor may hand out references to its object.
  int holders = 1;  // Everything that points at these counts, the object included.
  bool ended = false;

  static void Own(Lifetime* life) noexcept;
  static void Disown(Lifetime* life) noexcept;
  static void Hold(Lifetime* life) noexcept;
  static void Release(Lifetime* life) noexcept;
  bool IsActive() const { return object && owners > 0 && !ended; }
};

// One entry from the event loop. An object that loses its last reference meanwhile is freed only when the outermost
// turn ends, so `this` stays good in a method whose work has dropped its own object.
class Turn {
 public:
  Turn();
  Turn(const Turn&) = delete;
  ~Turn();
};

// Base of everything that references point at and that callbacks name as their owner. Made with New<T>() it is
// freed with its last Ref; as a plain member or local it lives as usual, and references to it turn empty afterwards.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // For listeners and repeating timers: does nothing once this object is destroyed or freed.
  template <class F>
  Bound<F> Weak(F function) const {
    return {life_, false, std::move(function)};
  }

  // For what runs once: keeps this object alive until the callback is dropped, and runs even after Destroy.
  template <class F>
  Bound<F> Keep(F function) const {
    return {life_, true, std::move(function)};
  }

  Lifetime* GetLifetime() const { return life_; }
  static int LiveCount();

 protected:
  // Silences every Weak callback of this object and empties every WeakRef to it, for good.
  void EndLifetime() { life_->ended = true; }

 private:
  Lifetime* life_;
};

[[noreturn]] void ThrowEmptyReference();

// A counted reference. Using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::convertible_to<const volatile void*> P>
  requires std::convertible_to<P, T*> &&(!std::same_as<P, std::nullptr_t>)Ref(P object)
      : Ref(object, object ? object->GetLifetime() : nullptr) {}
  Ref(const Ref& other) : Ref(other.object_, other.life_) {}
  Ref(Ref&& other) noexcept : object_(other.object_), life_(other.life_) {
    other.object_ = nullptr;
    other.life_ = nullptr;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get(), other.life_) {}
  ~Ref() { Lifetime::Disown(life_); }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    std::swap(life_, other.life_);
    return *this;
  }

  T* Get() const { return life_ && life_->object ? object_ : nullptr; }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowEmptyReference();
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;
  template <class>
  friend class WeakRef;

  Ref(T* object, Lifetime* life) : object_(object), life_(life) { Lifetime::Own(life); }

  T* object_ = nullptr;
  Lifetime* life_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

// A reference that does not keep its object alive, and is empty once that is destroyed or freed. It suits back
// references, and a module's handle on a window that the player may have closed.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  template <std::convertible_to<const volatile void*> P>
  requires std::convertible_to<P, T*> &&(!std::same_as<P, std::nullptr_t>)WeakRef(P object)
      : WeakRef(object, object ? object->GetLifetime() : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> WeakRef(const Ref<U>& other) : WeakRef(other.Get(), other.life_) {}
  WeakRef(const WeakRef& other) : WeakRef(other.object_, other.life_) {}
  ~WeakRef() { Lifetime::Release(life_); }

  WeakRef& operator=(WeakRef other) noexcept {
    std::swap(object_, other.object_);
    std::swap(life_, other.life_);
    return *this;
  }

  Ref<T> Lock() const { return *this ? Ref<T>(object_, life_) : Ref<T>(); }
  Ref<T> operator->() const { return Lock(); }
  explicit operator bool() const { return life_ && life_->IsActive(); }
  bool operator==(const T* other) const { return (*this ? object_ : nullptr) == other; }

 private:
  WeakRef(T* object, Lifetime* life) : object_(object), life_(life) { Lifetime::Hold(life); }

  T* object_ = nullptr;
  Lifetime* life_ = nullptr;
};

template <class T>
WeakRef(T*) -> WeakRef<T>;
template <class T>
WeakRef(const Ref<T>&) -> WeakRef<T>;

// Takes over an object that `new` has just made.
template <class T>
Ref<T> Adopt(T* object) {
  Ref<T> ref = object;
  --object->GetLifetime()->owners;
  return ref;
}

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return Adopt(new T(std::forward<Args>(args)...));
}

// These two let a braced list stand for the class's Options: New<cTextF>({.text = name}), New<cButton>(main, {...}).
template <class T>
Ref<T> New(const typename T::Options& options) {
  return Adopt(new T(options));
}

template <class T, class Context>
Ref<T> New(Context& context, const typename T::Options& options) {
  return Adopt(new T(context, options));
}
