#include "brindlefen/areas/menu/HelpTree.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/menu/cTips.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pUtils/cTimer.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Printers.h"

namespace {

class MenuTest : public ClientTest {
 protected:
  MenuTest() : ClientTest({.start = "city"}) {}
};

TEST_F(MenuTest, ChangingTheHeroLeavesNothingBehind) {
  client.Server().UseStandIn(true);
  const auto round = [&](int heroId) {
    client.Key("ctrl+h");
    client.Key("enter");
    client.See("Создать нового героя");
    client.Reply(client.Server().AskStandIn("user", "SetHero", {{"id", heroId}}));
    client.Wait(200);
  };
  const auto leftAfter = [&](int rounds) {
    for (int index = 0; index < rounds; ++index) round(2 - index % 2);  // the map and the city in turn
    client.Wait(5000);  // the buildings' name tags outlive their city by a moment
    return std::pair(DisplayObject::LiveCount(), cTimer::GetEntryCount());
  };
  const auto atFirst = leftAfter(2);
  EXPECT_EQ(leftAfter(48), atFirst);
}

// A button has one owner: a second area that registers its press is refused, and the first keeps it. A press that no
// area registered (the network's, outside a network's page) does nothing.
TEST_F(MenuTest, AButtonsPressHasOneOwner) {
  cMenu& menu = Main().Module<cMenu>();
  bool taken = false;
  EXPECT_THROW(menu.OnPress(cMenu::MENU_BUTTON_CLAN, Main().Weak([&taken] { taken = true; })), std::logic_error);
  menu.RunPress(cMenu::MENU_BUTTON_CLAN);
  client.Settle();
  client.Sent("clan", "ClanOpen");
  EXPECT_FALSE(taken);
  menu.RunPress(cMenu::MENU_BUTTON_SOCIAL);
  client.Settle();
}

// The buttons are a type of their own: a number is no button, so a press, a badge or a state for a button that the
// toolbar does not have fails to compile.
template <class Key>
concept NamesAButton = requires(cMenu& menu, Key key) {
  menu.OnPress(key, Callback<>());
  menu.RunPress(key);
  menu.SetButtonEnabled(key);
  menu.EmulationButtonPressed(key);
};
static_assert(NamesAButton<cMenu::Button>);
static_assert(!NamesAButton<int>);

TEST_F(MenuTest, TheTipsPanelPagesThroughRecordsAndThenTheFile) {
  const Value records = Value::List({{{"did", 4711}}});
  Main().GetDialogSprite()->AddChild(
      New<cTips>(Main(), {.box = {.x = 300, .width = 400, .height = 150}, .tips = records}));
  client.Settle();
  client.See("dialog::text::4711");
  client.Click(Target::Picture("buttons/left/1/"));
  client.See("Раненые воины");
  client.Click(Target::Picture("buttons/right/1/"));
  client.See("dialog::text::4711");
}

TEST_F(MenuTest, TheServersRecordsArePutIntoWords) {
  cLocalizer::ReadTexts(R"(<data><dialogs><dialog id="130"><text>%0|%1|%2|%3|%4</text></dialog>
      <dialog id="102"><text>%1|%6|%7</text></dialog><dialog id="121"><text>%0|%2</text></dialog></dialogs></data>)");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"did": 130, "vars": [{"type": "spells_block", "choice": "by_school", "value": 43, "battle": {"place": [0, 1]}}]})",
       "Подавления магии|на карте мира и на Арене|заклинания|школы магии Огня|заблокированы"},
      {R"({"did": 130, "vars": [{"type": "new", "battle": {"place": [1]}}]})", "|на карте мира|||"},
      {R"({"did": 102, "vars": [1, 12000, 2, 0, 3, 0, 0, "0", 0]})", "12`000|-|-"},
      {R"({"did": 121, "vars": [{"f_2": {"g": 77}}, {}, []]})", "Вольные топи - \"regiongroup::name::77\".|Нет таких"}};
  for (const auto& [record, words] : cases) EXPECT_EQ(cTips::DescribeRecord(*Value::FromJson(record)).Html(), words);
}

TEST_F(MenuTest, ABattleModifierLeavesOutAMissingScopeAndRunsTheArenaOnFromTheWorldMap) {
  cLocalizer::ReadTexts(
      R"(<data><dialogs><dialog id="130"><text>Час %0. В битвах %1 %2 %3 %4.</text></dialog></dialogs></data>)");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "weakness", "battle": {"place": [1]}})", "Час Слабости. В битвах на карте мира урон войск понижен."},
      // The Arena alone keeps the blank and the "and" that follow the world map.
      {R"({"type": "spells_expert", "choice": "by_school", "value": 99, "battle": {"place": [0]}})",
       "Час Экспертных эффектов. В битвах  и на Арене многие заклинания эффектов школы магии всегда произносятся "
       "героями на экспертном уровне."},
  };
  for (const auto& [modifier, words] : cases) {
    const QString record = R"({"did": 130, "vars": [)" + QString(modifier) + "]}";
    EXPECT_EQ(cTips::DescribeRecord(*Value::FromJson(record)).Html(), words) << modifier;
  }
}

TEST(HelpTree, FindingATopicOpensItsAncestorsAndClosesWhatCameBefore) {
  help::Topic root = help::ReadTree(
      "---##Lost##lost##\n-##A##a##\n--##A1##a1##\n \n-##B##b##/b.txt\n--##C##c##/c.txt\r\n"
      "---##D##d##\n-##E##e##\n--##E1##e1##");
  ASSERT_EQ(root.items.size(), 3u);
  root.items[0].open = root.items[1].items[0].open = root.items[2].open = true;

  const auto found = help::FindTopic(root, "c", true);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->address, "/c.txt");
  EXPECT_EQ(found->breadcrumb, "<a href='event:help?id=b'>B</a> :: C");
  EXPECT_FALSE(root.items[0].open);
  EXPECT_TRUE(root.items[1].open);
  EXPECT_FALSE(root.items[1].items[0].open);
  EXPECT_TRUE(root.items[2].open);
  EXPECT_FALSE(help::FindTopic(root, "lost"));
}

}  // namespace
