#include <gtest/gtest.h>

#include "brindlefen/pUtils/Connected.h"

namespace {

struct Screens {
  int& city;
  int& map;
};

// A lower area that asks for a part before the start-up has connected the areas must not go on as if it had none.
TEST(Connected, AsksForThePartsHandedInAndRefusesBeforeThen) {
  Connected<Screens> parts;
  EXPECT_THROW(*parts, std::logic_error);
  EXPECT_THROW(parts->city = 3, std::logic_error);
  int city = 1, map = 2;
  parts.Connect({.city = city, .map = map});
  parts->map = 5;
  EXPECT_EQ(map, 5);
  EXPECT_EQ(&parts->city, &city);
}

}  // namespace
