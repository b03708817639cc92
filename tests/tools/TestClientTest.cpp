/*
 * Checks that a restart drops both the error text on screen and the display objects made since the
 * client first settled, by comparing counts.
 */
#include "platform/display/DisplayObject.h"
#include "tests/support/ClientTest.h"

namespace {

TEST_F(ClientTest, ARestartLeavesNothingOfTheFormerClient) {
  client.Settle();
  const int objectCount = DisplayObject::LiveCount();
  client.Reply(Value::List({{{"m", "user"}, {"error", 120}, {"details", {{"ip", "192.0.2.7"}}}}}));
  client.See("192.0.2.7");

  client.Restart();
  EXPECT_THROW(client.See("192.0.2.7"), StepFailure);
  EXPECT_EQ(DisplayObject::LiveCount(), objectCount);
}

}  // namespace
