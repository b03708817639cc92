#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "tests/support/ClientTest.h"

namespace {

class RatingsTest : public ClientTest {
 protected:
  RatingsTest() : ClientTest({.start = "city"}) {}

  struct Opening {
    bool afresh = false;
    bool overChat = false;
  };

  // The toolbar's press makes it afresh; the others are the links of the hero's card and of the login form.
  void Show(const Opening& how) {
    if (how.afresh) {
      Main().Module<cMenu>().RunPress(cMenu::MENU_BUTTON_STAT);
    } else {
      Main().Links().Open(link_kind::RATINGS, {{"overChat", how.overChat}});
    }
    client.Settle();
  }
};

constexpr auto CAPTION = "Рейтинги (обновляются раз в час)";

// The toolbar makes the window afresh, which asks again; the others open it or hide it again, and the login form puts
// it over the chat column as well, a hundred pixels further right.
TEST_F(RatingsTest, TheWaysOfShowingTheRatingsDifferInWhatTheyRebuildAndWhereTheWindowStands) {
  Show({});
  client.Sent("rating", "Rating", {{"id", 0}});
  const double centred = client.Locate(CAPTION).x;
  Show({});
  client.NotSee(CAPTION);
  Show({.overChat = true});
  EXPECT_EQ(client.Locate(CAPTION).x, centred + 100);
  client.NotSent("rating", "Rating");
  Show({.afresh = true});
  EXPECT_EQ(client.Locate(CAPTION).x, centred);
  client.Sent("rating", "Rating", {{"id", 0}});
  Show({.afresh = true});
  client.See(CAPTION);
  client.Sent("rating", "Rating", {{"id", 0}});
}

}  // namespace
