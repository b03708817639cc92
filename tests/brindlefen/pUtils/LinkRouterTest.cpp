#include <gtest/gtest.h>

#include <stdexcept>

#include "brindlefen/pUtils/LinkRouter.h"
#include "platform/base/Ref.h"

namespace {

struct Owner : Object {
  QStringList opened;
};

struct Routed : ::testing::Test {
  QStringList logged;
  LinkRouter links{[this](const QString& line) { logged << line; }};
};

}  // namespace

TEST_F(Routed, AKindOpensInItsOwnerWithTheLinksValuesAsTheyCame) {
  const auto owner = New<Owner>();
  links.Register("clan", owner->Weak([&owner = *owner](const Value& link) { owner.opened << link["id"].Text(); }));
  for (const char* id : {"5", "", "<b>'x'</b>", "a^b=c", "%1"}) links.Open("clan", {{"id", id}});
  EXPECT_EQ(owner->opened, QStringList({"5", "", "<b>'x'</b>", "a^b=c", "%1"}));
  EXPECT_TRUE(logged.isEmpty());
}

TEST_F(Routed, AKindHasOneOwnerAndASecondIsRefused) {
  const auto first = New<Owner>(), second = New<Owner>();
  links.Register("siege", first->Weak([&first = *first] { first.opened << "first"; }));
  EXPECT_THROW(links.Register("siege", second->Weak([&second = *second] { second.opened << "second"; })),
               std::logic_error);
  links.Open("siege");
  EXPECT_EQ(first->opened, QStringList{"first"});
  EXPECT_TRUE(second->opened.isEmpty());
}

TEST_F(Routed, AKindThatNoOneOwnsOrWhoseOwnerIsGoneIsLoggedAndOpensNothing) {
  auto owner = New<Owner>();
  links.Register("credit", owner->Weak([&owner = *owner] { owner.opened << "credit"; }));
  links.Open("credits");
  links.Open("");
  owner = nullptr;
  links.Open("credit");
  ASSERT_EQ(logged.size(), 3);
  EXPECT_TRUE(logged[0].contains("credits"));
  EXPECT_TRUE(logged[2].contains("credit"));
}
