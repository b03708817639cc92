/*
 * Checks the client's shared services through a whole client running against a scripted server:
 * modules and their actions, stored options, the game's catalogue, price arithmetic, the log and
 * what the kit shows. A scripted answer has a delay, and it falls due only as the test moves time
 * on with Wait. Main() is the running client, and Restart begins another one over the same store.
 */
#include <cmath>
#include <stdexcept>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cGate.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "tests/support/ClientTest.h"
#include "tools/fakes/Fakes.h"

using Core = ClientTest;

TEST_F(Core, EveryModuleIsRegistered) { EXPECT_EQ(Main().GetModules().size(), 32); }

TEST_F(Core, TheCursorIsLockedUntilTheReplyOrTheFailure) {
  cModuleBase& module = *Main().GetModuleById("rating");
  // Both answers take 500 ms, so the cursor is looked at on either side of that: at 400 ms it must
  // still be locked, at 600 ms free again.
  client.Server().AnswerNext("rating", "Slow", Value::List(), 500);
  client.Server().AnswerNext("rating", "Lost",
                             ScriptedServer::Answer{.kind = ScriptedServer::Answer::Kind::Failure, .delayMs = 500});
  for (const char* command : {"Slow", "Lost"}) {
    module.SendCommand(command, {{"n", 1}});
    client.Wait(400);
    EXPECT_TRUE(Main().GetCursor()->IsLocked());
    client.Wait(200);
    EXPECT_FALSE(Main().GetCursor()->IsLocked());
    client.Sent("rating", command, {{"n", 1}});
  }
  client.See("Сервер временно недоступен.", 1);
}

// A second handler of a reply would leave one of two windows without its answer, whichever way round they came.
TEST_F(Core, ASecondHandlerOfAnActionIsRefusedAndTheFirstKeepsIt) {
  cModuleBase& module = *Main().GetModuleById("rating");
  QStringList heard;
  module.AddAction("probe", Main().Weak([&heard](const Value& params) { heard << "first " + params["n"].Text(); }));
  EXPECT_THROW(module.AddAction("probe", Main().Weak([&heard](const Value&) { heard << "second"; })), std::logic_error);
  // One that the module took itself is refused as well.
  EXPECT_THROW(module.AddAction("rating", Main().Weak([&heard](const Value&) { heard << "rating"; })),
               std::logic_error);
  // Had the refused handler replaced the first or been added beside it, the list would now hold
  // "second".
  module.Run("probe", {{"n", 1}});
  EXPECT_EQ(heard, QStringList{"first 1"});
}

TEST_F(Core, OptionsOutliveARestartButAPasswordIsNeverStored) {
  Main();
  // Both options go in with one call, so it is the password alone that is dropped and not the
  // whole set.
  cGameOptions::SetOptions("settings", {{"soundVolume", 0.25}, {"password", "secret"}});
  cGameOptions::SetAppOptions("game_1", {{"best", 7}});
  client.Restart();
  Main();
  EXPECT_EQ(cGameOptions::GetOption("settings", "soundVolume"), 0.25);
  EXPECT_FALSE(cGameOptions::GetOption("settings", "password").Truthy());
  EXPECT_EQ(cGameOptions::GetAppOptions("game_1")["best"], 7);

  cGameOptions::SetDefaultOptions();
  EXPECT_EQ(cGameOptions::GetOption("settings", "soundVolume"),
            cGameOptions::GetDefaultOption("settings", "soundVolume"));
}

TEST_F(Core, TheCatalogueFindsRecordsByAnyAttribute) {
  const cGameData& data = *Main().GetData();
  EXPECT_EQ(data.Item("101")["@SUB_ID"], 4);
  EXPECT_EQ(data.GetItemData({{"SUB_ID", 4}}).size(), 3);
  EXPECT_EQ(data.GetUnitData({{"MID", 1002}}).at(0), data.Unit(2));
  // An unknown id and an empty one both give a record that counts as false, not an exception.
  EXPECT_FALSE(data.Item(987'654));
  EXPECT_FALSE(data.Item(Value()));
}

TEST_F(Core, BudgetsAgreeWithPricesAndEndForEveryInput) {
  const double tenUnits = cGameData::GetCharismaPriceUnits(10, 5, 1.1);
  // The half point on top keeps rounding from losing the tenth unit and is too little for an
  // eleventh.
  EXPECT_EQ(Main().GetData()->GetMaxUnitCount(5, 0, 1.1, tenUnits + 0.5), 10);
  // With a price of nothing, or a ratio of 0.5 whose sum converges, a budget may never run out,
  // and a ratio of 1 makes the closed formula for a geometric sum divide by zero. A result that is
  // not a number fails too, since NaN compares false with the limit.
  for (const double price : {0.0, -1.0, 1e-300, std::nan("")}) {
    for (const double ratio : {0.0, 0.5, 1.0, std::nan("")}) {
      EXPECT_LE(Main().GetData()->GetMaxUnitCount(price, 0, ratio, 100), 1e9);
      EXPECT_LE(cUtils::GetGeomMaxValue(price, 0, ratio, 100), 1e9);
    }
  }
}

TEST_F(Core, ABudgetOfNothingIsTheHerosFreeCharisma) {
  const double tenUnits = cGameData::GetCharismaPriceUnits(10, 5, 1.1);
  Main().Module<cHero>().SetHeroInfo({{"c", {{"cpc", tenUnits + 0.5}}}});
  EXPECT_EQ(Main().GetData()->GetMaxUnitCount(5, 0, 1.1, 0), 10);
  EXPECT_EQ(Main().GetData()->GetMaxUnitCount(5, 0, 1.1), 10);
  // A budget that is given wins over the hero's: one point short of ten units buys nine, though
  // the hero could pay for ten.
  EXPECT_EQ(Main().GetData()->GetMaxUnitCount(5, 0, 1.1, tenUnits - 1), 9);
}

TEST_F(Core, AHerosNameIsOneValueInItsAddress) {
  // Left as they are, & would begin another parameter, # would cut the address short and + could
  // be read as a space.
  cUtils::ViewHero(Main(), "a&b#c+d");
  client.ExpectOpened("a%26b%23c%2Bd");
}

TEST_F(Core, WithoutDebuggingNothingIsLogged) {
  Main().ClearLogText();
  Main().GetModuleById("rating")->SendCommand("Quiet");
  client.Settle();
  EXPECT_EQ(Main().GetLog().GetText(), "");
}

TEST_F(Core, TheStartUpLabelAndARefusedStoreAreShownByTheKit) {
  Main();
  // 50 of 200 is shown as 25%; without the two numbers the label stands alone.
  cUtils::PreLoader(Main(), "Load texts", 200, 50);
  client.See("Load texts: 25%", 1);
  cUtils::PreLoader(Main(), "Load texts");
  client.See("Load texts", 1);

  Fakes::Get().store.writeResult = KeyValueStore::Result::Failed;
  EXPECT_FALSE(cUtils::UpdateLSO("options", {{"a", 1}}));
  client.See(Target::Name("storeRefused"), 1);
}
