#include <gtest/gtest.h>

#include <stdexcept>

#include "brindlefen/pUtils/Registry.h"
#include "platform/base/Ref.h"

namespace {

enum class Entrance { FRONT = 3, BACK = 7 };

struct Owner : Object {
  QStringList heard;
};

struct Registered : ::testing::Test {
  QStringList unheard;
  Registry<Entrance> doors{[this](const QString& key) { unheard << key; }};
};

}  // namespace

// The same mechanism as the kinds of link, keyed by a type of its own: one owner for a key, the first keeps it, and a
// key whose owner is gone, or that nobody registered, is told by its number.
TEST_F(Registered, AKeyOfItsOwnTypeHasOneOwnerAndTheUnheardAreTold) {
  auto first = New<Owner>();
  const auto second = New<Owner>();
  doors.Register(Entrance::FRONT, first->Weak([&first = *first] { first.heard << "front"; }));
  EXPECT_THROW(doors.Register(Entrance::FRONT, second->Weak([&second = *second] { second.heard << "front"; })),
               std::logic_error);
  doors.Run(Entrance::FRONT);
  doors.Run(Entrance::BACK);
  EXPECT_EQ(first->heard, QStringList{"front"});
  EXPECT_TRUE(second->heard.isEmpty());
  first = nullptr;
  doors.Run(Entrance::FRONT);
  EXPECT_EQ(unheard, QStringList({"7", "3"}));
}
