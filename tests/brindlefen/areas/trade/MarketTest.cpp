#include "brindlefen/pControls/cButton.h"
#include "platform/text/TextField.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/Screen.h"

namespace {

class Market : public ClientTest {
 protected:
  Market() : ClientTest({.start = "city"}) {}
};

TEST_F(Market, ALotsBuyButtonStandsLevelWithItsRowsTexts) {
  client.Server().UseStandIn(true);
  client.Reply(client.Server().AskStandIn("city", "EnterBuilding", Value{{"id", 5}}));
  client.See("Короткий меч");
  double price = -1;
  for (const Ref<TextField>& field : scenario::VisibleOfType<TextField>()) {
    if (field->Text() == "420") price = field->StageBounds().Center().y;
  }
  const auto buttons = scenario::VisibleOfType<cButtonBuy>();
  ASSERT_FALSE(buttons.empty());
  ASSERT_GE(price, 0);
  EXPECT_NEAR(buttons.front()->StageBounds().Center().y, price, 1);
}

}  // namespace
