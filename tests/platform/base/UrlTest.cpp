/*
 * Checks that a value put into a folder's path stays one segment of it, and that a relative path
 * does not climb, both as written and after repeated decoding.
 */
#include <gtest/gtest.h>

#include "platform/base/Url.h"

TEST(InFolder, AValueIsOneSegmentOfItsFolderWhateverItDecodesTo) {
  EXPECT_EQ(InFolder("/tips/", "0", ".txt"), "/tips/0.txt");
  EXPECT_EQ(InFolder("/tips/", "a b%20c", ".txt"), "/tips/a b%20c.txt");
  EXPECT_EQ(InFolder("/tips/", "..a", ".txt"), "/tips/..a.txt");
  // "%25252e" becomes a dot after three decodings, so one round would not do.
  for (const char* leaving :
       {"", ".", "..", "../index", "a/b", "a\\b", "%2e%2e%2f%2e%2e%2fmarkup-probe", "%2E%2E", "%252e%252e%252findex",
        "a%2fb", "a%5Cb", "a?b", "a%3Fb", "a#b", "a%23b", "a%00b", "a%0Ab", "%25252e%25252e"}) {
    EXPECT_EQ(InFolder("/tips/", leaving, ".txt"), std::nullopt) << leaving;
  }
}

TEST(StaysInFolder, NoStepOfAPathLeadsUpAsItStandsOrDecoded) {
  // "..b" is an ordinary name, and what follows ? or # is no step.
  for (const char* staying : {"pics/items/31.png", "a/..b/c", "a%20b/c.png", "x.png?../y", "a/b/#..%2f"}) {
    EXPECT_TRUE(StaysInFolder(staying)) << staying;
  }
  for (const char* leaving :
       {"../a", "a/../../b", "a/%2e%2e/b", "a%2f%2e%2e%2fb", "%252e%252e/b", "a\\b", "a%5c..", "a%00"}) {
    EXPECT_FALSE(StaysInFolder(leaving)) << leaving;
  }
}
