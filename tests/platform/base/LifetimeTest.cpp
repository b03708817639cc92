/*
 * These tests pin down when an object dies and what its references, callbacks and signal listeners
 * do afterwards. Deaths are measured as differences in the live count, since other objects may
 * exist already. The callbacks are made through their owner with Weak or Keep, or with Unowned,
 * and the choice decides whether a later call still runs.
 */
#include <gtest/gtest.h>

#include "platform/base/Callback.h"
#include "platform/base/Guard.h"
#include "platform/base/Signal.h"

namespace {

// Makes EndLifetime callable, so that a test can end an object while references to it remain.
struct Thing : Object {
  using Object::EndLifetime;
  int value = 1;
};

TEST(Ref, AnEmptyOneThrows) { EXPECT_THROW(Ref<Thing>()->value = 2, std::logic_error); }

TEST(Ref, TurnsEmptyWhenTheConstructorThatHandedItOutFails) {
  struct Failing : Object {
    Failing(Ref<Failing>& out, Callback<>& callback) {
      out = this;
      callback = Keep([] { FAIL(); });
      throw std::runtime_error("half built");
    }
  };
  Ref<Failing> leaked;
  Callback<> callback;
  EXPECT_THROW(New<Failing>(leaked, callback), std::runtime_error);
  EXPECT_FALSE(leaked);
  // Even a kept callback must do nothing here, as its owner was never fully built.
  callback();
}

TEST(Ref, AnObjectDroppedInATurnLastsUntilItsEnd) {
  const int before = Object::LiveCount();
  Guarded([&] {
    const WeakRef<Thing> dropped = New<Thing>();
    // The weak reference is empty at once, though the object is still counted until the turn ends.
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Object::LiveCount(), before + 1);
  });
  EXPECT_EQ(Object::LiveCount(), before);
}

TEST(Ref, FreesALongChainWithoutRecursion) {
  struct Link : Object {
    Ref<Link> next;
  };
  const int before = Object::LiveCount();
  Ref<Link> head;
  for (int i = 0; i < 200'000; ++i) {
    const Ref<Link> link = New<Link>();
    // Each link owns the one before it; a destructor nested for each of the 200,000 could exhaust
    // the stack.
    link->next = std::exchange(head, link);
  }
  head = nullptr;
  EXPECT_EQ(Object::LiveCount(), before);
}

TEST(Callback, WeakEndsWithItsOwnerAndKeepOutlastsIt) {
  static_assert(!std::is_constructible_v<Callback<>, decltype([n = 1] { return n; })>);
  int sum = 0;
  Ref<Thing> thing = New<Thing>();
  const Callback<int> weak = thing->Weak([&](int n) { sum += n; });
  // The raw pointer stays valid because Keep holds the object.
  Callback<int, int> keep = thing->Keep([&, self = thing.Get()](int n) { sum += n * self->value; });
  weak(1);
  thing->EndLifetime();
  thing = nullptr;
  weak(10);
  // Adds 100 times the value 1 to the earlier 1; the lambda takes one argument, so the second is
  // ignored.
  keep(100, 0);
  EXPECT_EQ(sum, 101);

  const int before = Object::LiveCount();
  keep = nullptr;
  EXPECT_EQ(Object::LiveCount(), before - 1);
}

TEST(Callback, MayBeReplacedWhileItRuns) {
  Callback<> callback;
  QString seen;
  callback = Unowned([&, text = QString("kept").repeated(20)] {
    // The running lambda and its captured text must outlive this assignment, as the next line
    // still reads the text.
    callback = nullptr;
    seen = text.left(4);
  });
  callback();
  EXPECT_EQ(seen, "kept");
}

TEST(Signal, EachListenerHearsItWhileItsOwnerLivesAndNoneKeepsItsOwner) {
  Signal<int> changed;
  Ref<Thing> first = New<Thing>(), second = New<Thing>();
  std::vector<int> heard;
  changed.Listen(first->Weak([&](int n) { heard.push_back(n); }));
  // Captured by reference, since a Ref in here would make the listener keep its own owner alive.
  changed.Listen(second->Weak([&, &self = *second](int n) {
    heard.push_back(n * 10);
    // One that comes while the signal runs hears the next change.
    changed.Listen(self.Weak([&](int n) { heard.push_back(n * 100); }));
  }));
  EXPECT_THROW(changed.Listen(first->Keep([] {})), std::logic_error);
  EXPECT_THROW(changed.Listen(Unowned([] {})), std::logic_error);
  changed(1);
  EXPECT_EQ(heard, (std::vector<int>{1, 10}));

  const int before = Object::LiveCount();
  // Ends both of its listeners, the one added during the first change too, so the next change adds
  // only 2.
  second = nullptr;
  EXPECT_EQ(Object::LiveCount(), before - 1);
  EXPECT_TRUE(changed.IsHeard());
  changed(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 10, 2}));
  first = nullptr;
  EXPECT_FALSE(changed.IsHeard());
}

}  // namespace
