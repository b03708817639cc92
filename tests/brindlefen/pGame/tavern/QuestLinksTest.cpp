/*
 * Feeds the client server replies that open a quest page, clicks the links in its text and reads
 * the quest target that cMap holds afterwards.
 */
#include "brindlefen/pMap/cMap.h"
#include "tests/support/ClientTest.h"

namespace {

class QuestLinks : public ClientTest {
 protected:
  QuestLinks() : ClientTest({.start = "map"}) {}

  void ShowPage(const QString& text) {
    const Value quester = {{"quester", {{"id", 1}, {"pic", "1"}}}, {"quests", Value::List()}};
    client.Reply(Value::List({{{"m", "q"}, {"a", "quester"}, {"p", quester}}}));
    client.Reply(Value::List({{{"m", "q"}, {"a", "quest"}, {"p", {{"text", text}}}}}));
  }
};

TEST_F(QuestLinks, AMinimapLinkMarksItsCellOnlyOnTheMapShown) {
  ShowPage("<a href='event:minimap?m=2^x=7^y=8'>elsewhere</a> <a href='event:minimap?m=1^x=40^y=62'>here</a>");
  // The link with m=2 comes first, while no target is set, so that a mark made by it would show.
  client.Click("elsewhere");
  EXPECT_FALSE(Main().Module<cMap>().GetQuestTargetData()["x"].Exists());
  client.Click("here");
  const Value target = Main().Module<cMap>().GetQuestTargetData();
  EXPECT_EQ(target["x"], 40);
  EXPECT_EQ(target["y"], 62);
}

}  // namespace
