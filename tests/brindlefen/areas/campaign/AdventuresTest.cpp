#include "tests/support/ClientTest.h"
#include "tools/scenario/Json.h"

using scenario::Json;

namespace {

class Adventures : public ClientTest {
 protected:
  Adventures() : ClientTest({.start = "city"}) {
    client.Reply(Json("[{'m':'city','a':'tavern','p':{'tabs':[{},{},{},{},{'p':{'l':[]}}]}}]"));
    client.Click("Приключения");
  }
};

// The clans of an application stand one under another with "vs" between each two, as its card grows to hold them, and
// the next card stands below; a party's sides stand side by side.
TEST_F(Adventures, AnApplicationsClansStandOneUnderAnother) {
  client.Reply(
      Json("[{'m':'lobby','a':'adv_active','p':{'l':["
           "{'id':41,'tid':2,'mid':1,'type':3,'s':4,'t':1700003000,'sides':["
           "{'cid':6,'cname':'Вепри','clevel':2},{'cid':7,'cname':'Совы','clevel':3},"
           "{'cid':8,'cname':'Лисы','clevel':4}]},"
           "{'id':42,'tid':2,'mid':1,'type':2,'s':2,'t':1700003000,'sides':["
           "[{'hid':3,'hname':'Ратибор','hlevel':9}],[{'hid':4,'hname':'Забава','hlevel':7}]]}]}}]"));
  const Point first = client.Locate("Вепри"), second = client.Locate("Совы"), third = client.Locate("Лисы");
  const Point versus = client.Locate(Target("vs").Nth(0)), again = client.Locate(Target("vs").Nth(1));
  // The names' centres, a few pixels apart for names of different lengths.
  EXPECT_NEAR(first.x, second.x, 5);
  EXPECT_NEAR(second.x, third.x, 5);
  EXPECT_LT(first.y, versus.y);
  EXPECT_LT(versus.y, second.y);
  EXPECT_LT(second.y, again.y);
  EXPECT_LT(again.y, third.y);
  EXPECT_LT(third.y, client.Locate(Target("Истекает через").Nth(1)).y);

  const Point party = client.Locate("Ратибор"), other = client.Locate("Забава");
  EXPECT_EQ(party.y, other.y);
  EXPECT_LT(party.x, other.x);
}

}  // namespace
