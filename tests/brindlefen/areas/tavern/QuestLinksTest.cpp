#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/cMap.h"
#include "tests/support/ClientTest.h"

namespace {

class QuestLinks : public ClientTest {
 protected:
  QuestLinks() : ClientTest({.start = "map"}) {}

  // Brings up a quest page through two replies in order: first the quester with an empty quest
  // list, then the quest text with the links under test.
  void ShowPage(const QString& text) {
    const Value quester = {{"quester", {{"id", 1}, {"pic", "1"}}}, {"quests", Value::List()}};
    client.Reply(Value::List({{{"m", "q"}, {"a", "quester"}, {"p", quester}}}));
    client.Reply(Value::List({{{"m", "q"}, {"a", "quest"}, {"p", {{"text", text}}}}}));
  }
};

TEST_F(QuestLinks, AMinimapLinkMarksItsCellOnlyOnTheMapShown) {
  ShowPage("<a href='event:minimap?m=2^x=7^y=8'>elsewhere</a> <a href='event:minimap?m=1^x=40^y=62'>here</a>");
  client.Click("elsewhere");
  // This has to be checked before the second click, which sets a target of its own.
  EXPECT_FALSE(Main().Module<cMap>().GetQuestTargetData()["x"].Exists());
  client.Click("here");
  const Value target = Main().Module<cMap>().GetQuestTargetData();
  EXPECT_EQ(target["x"], 40);
  EXPECT_EQ(target["y"], 62);
}

// A page among several tells the server its name with an answer; the target that one of its links marks keeps the
// link's own values.
TEST_F(QuestLinks, APageAmongSeveralMarksItsTargetWithTheLinksOwnValues) {
  const auto page = Main().Module<cHero>().GetParts().questPages.MakeQuestPageAmongMany(
      "<a href='event:minimap?m=1^x=40^y=62'>here</a> <a href='event:action?q=5'>take</a>", {300, 200});
  // No reply opened this page, so the test puts it into the dialog sprite itself for the clicks to
  // reach.
  Main().GetDialogSprite()->AddChild(page);
  client.Click("here");
  const Value target = Main().Module<cMap>().GetQuestTargetData();
  EXPECT_EQ(target["x"], 40);
  EXPECT_FALSE(target["alone"].Exists());
  EXPECT_FALSE(target["targetname"].Exists());
  client.Click("take");
  client.Settle();
  // The answer carries the two extra fields that the marked target must lack, and the page's own
  // name as targetname.
  client.Sent("q", "Action", {{"data", {{"q", "5"}, {"alone", false}, {"targetname", page->Name()}}}});
}

}  // namespace
