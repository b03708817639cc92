#include <QRegularExpression>

#include "brindlefen/areas/battle/cBattle.h"
#include "platform/text/TextField.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/Screen.h"

namespace {

// The siege's first actions set up its field, heroes, stacks, walls and one lasting spell.
constexpr int SETUP_LENGTH = 9;

// Serves as a marker: "Раунд: 77" on the screen proves that playback has got as far as this
// action.
Value Round(int number) { return {{"a", "a41"}, {"p", {{"n", number}}}}; }

class PlaybackTest : public ClientTest {
 protected:
  PlaybackTest() : ClientTest({.start = "map"}) {}

  cBattle& Battle() { return Main().Module<cBattle>(); }
  void Play(const Value& batch) { client.Reply(Value::List({{{"m", "b"}, {"a", "data"}, {"p", batch}}})); }
  Value Siege() { return client.Server().AskStandIn("b", "Init", {{"id", 1}})[0]["p"]; }

  Value Opening() {
    // The const covers the handle, not the list behind it: Remove shortens it here, and callers
    // push onto what they get.
    const Value setup = Siege();
    while (setup.Size() > SETUP_LENGTH) setup.Remove(SETUP_LENGTH);
    return setup;
  }

  // What the open battle log shows once the opening and the action have played.
  QString LogAfter(const Value& action) {
    const Value batch = Opening();
    batch.Push(action);
    Play(batch);
    client.Click(Target::Picture("gui/ico/log.png"));
    client.Wait(1500);
    QStringList shown;
    // This gathers the visible text fields of the whole screen, not of the log alone, so tests ask
    // whether a line is contained.
    for (const Ref<TextField>& field : scenario::VisibleOfType<TextField>()) shown << field->ShownText();
    return shown.join('\n');
  }
};

TEST_F(PlaybackTest, ThousandsOfInstantActionsPlayWithoutRecursion) {
  const Value batch = Opening();
  // If each instant action started the next from within its own call, 30000 of them would nest
  // that deep. The round at the end shows that the batch was played through.
  for (int turn = 1; turn <= 30000; ++turn) batch.Push({{"a", "a3"}, {"p", {{"n", turn}}}});
  batch.Push(Round(77));
  Play(batch);
  client.Wait(3000);
  client.See("Раунд: 77");
}

TEST_F(PlaybackTest, TheAstrologersLineLeavesOutAScopeThatTheForecastDoesNotGive) {
  const QString log = LogAfter({{"a", "a92"}, {"p", {{"d", {{"type", "weakness"}}}}}});
  EXPECT_TRUE(log.contains("Астрологи объявляли час Слабости: урон войск понижен.")) << log.toStdString();
}

TEST_F(PlaybackTest, AStackThatTheCatalogueDoesNotNameShowsItsKeyEscapedOnce) {
  // The key looks like a tag. Unescaped it could be taken for markup, and escaped twice it would
  // show its entities.
  const Value stack = {{"id", 90}, {"tid", "<b>"}, {"cnt", 5}, {"row", 3}, {"col", 3}};
  const QString log = LogAfter({{"a", "a74"}, {"p", {{"u", stack}}}});
  EXPECT_TRUE(log.contains("На поле боя появляются unit::name::<b> x 5")) << log.toStdString();
}

TEST_F(PlaybackTest, AnActionCutOffByTheEndLeavesTheNextBattleAlone) {
  const Value siege = Siege();
  const Value hold = {{"a", "a100"}, {"p", {{"queue", 1}}}};
  // The last action is the result, which outlives a battle.
  for (int index = SETUP_LENGTH; index < siege.Size() - 1; ++index) {
    SCOPED_TRACE(siege[index].ToJson().toStdString());
    Play(Opening());
    client.Wait(1500);
    // The hold stops the queue before round 66, and 100 ms later the battle ends with the action
    // possibly still running.
    Play(Value::List({siege[index], hold, Round(66)}));
    client.Wait(100);
    // Even indexes end the battle by closing it, odd ones by taking its screen away.
    if (index % 2 == 0) {
      Battle().CloseBattle();
    } else {
      Main().GetDialogSprite()->RemoveChildren();
    }

    // This battle stops at its hold too. A late callback from the action that was cut off would
    // push the queue past it and show round 77.
    Play(Value::List({siege[0], hold, Round(77)}));
    client.Wait(3000);
    ASSERT_FALSE(client.Sees("Раунд: 66") || client.Sees("Раунд: 77"));
    ASSERT_FALSE(Battle().GetUnitInfo(20).Exists());
    Battle().CloseBattle();
  }
}

TEST_F(PlaybackTest, ABattleThatLostItsScreenLeavesNothingToTheNext) {
  Play(Opening());
  client.Wait(1500);
  ASSERT_TRUE(Battle().GetObjectInfo(10).Exists());
  Main().GetDialogSprite()->RemoveChildren();

  // Only the siege's first action is played, so an object 10 found now could come from the lost
  // battle alone.
  Play(Value::List({Siege()[0]}));
  EXPECT_FALSE(Battle().GetObjectInfo(10).Exists());
  EXPECT_EQ(Battle().GetBattleState(), battle::PLAY_MODE_NONE);
}

TEST_F(PlaybackTest, TheNextBattleShowsTheLastOnesFiguresWithoutFetchingThemAgain) {
  const auto open = [&](const Value& setup) {
    Battle().CloseBattle();
    client.Server().requested.clear();
    Play(setup);
    client.Wait(1500);
    return client.Server().requested.filter(QRegularExpression("pics/units/[^/]*_sheet\\.png")).size();
  };
  const Value withoutStacks = Opening();
  // Going backwards keeps the indexes still to be visited valid after a removal.
  for (int index = withoutStacks.Size() - 1; index >= 0; --index) {
    if (withoutStacks[index]["a"] == "a18") withoutStacks.Remove(index);
  }

  const auto fetched = open(Opening());
  ASSERT_GT(fetched, 0);
  // Counting the pictures shown tells a reused file from a figure that was not drawn, as both give
  // no request.
  const int shown = client.Count(Target::Picture("units/swordsman_sheet"));
  ASSERT_GT(shown, 0);
  EXPECT_EQ(open(Opening()), 0);
  client.See(Target::Picture("units/swordsman_sheet"), shown);
  // A battle between them that shows other figures lets the stacks' files go.
  EXPECT_EQ(open(withoutStacks), 0);
  EXPECT_EQ(open(Opening()), fetched);
}

}  // namespace
