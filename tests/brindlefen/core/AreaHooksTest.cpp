/*
 * Checks that the callbacks which the chat, the message bar and the menu offer are connected to
 * the areas that do the work. A table pairs each call with the server command it must cause, and a
 * loop runs the rows in turn on one client, letting it settle before looking for the command. A
 * second test covers a callback that returns an answer, where no command would show that it is
 * unconnected.
 */
#include <functional>

#include "brindlefen/pChat/cChat.h"
#include "brindlefen/pChat/cMessageBar.h"
#include "brindlefen/pGame/city/cCity.h"
#include "brindlefen/pGame/clan/cClan.h"
#include "brindlefen/pGame/info/cHeroData.h"
#include "brindlefen/pGame/menu/cMenu.h"
#include "brindlefen/pGame/tavern/cTavern.h"
#include "brindlefen/pMap/cMap.h"
#include "tests/support/ClientTest.h"

namespace {

using AreaHooks = ClientTest;

// One row of the table. The action is stored as a function and runs only when the loop reaches it;
// the other fields name the row and describe the command expected from it.
struct Deed {
  const char* name;
  std::function<void()> run;
  const char* module;
  const char* command;
  Value params;
};

}  // namespace

// A hook that nothing fills does nothing, so a deed whose area forgot to fill it in would go silently.
TEST_F(AreaHooks, EachDeedThatALowerAreaDeclaresReachesTheAreaThatDoesIt) {
  cMain& main = Main();
  // The hooks and parts are taken by reference from modules of the running client, so the calls go
  // through the connections made at its start and not through any set up by the test.
  const cChat::Hooks& links = main.Module<cChat>().GetHooks();
  const cMessageBar::Hooks& sidePanel = main.Module<cMessageBar>().GetHooks();
  const cHeroData::Parts& cards = main.Module<cHeroData>().GetParts();
  const cClan::Parts& clan = main.Module<cClan>().GetParts();
  // Some arguments change on the way: the lot and purchase ids go in as the number 8 and are sent
  // as text, the branch id is sent as bid and the credit id as cid. Joining a bet game adds a t of
  // 1, and the siege history an ff of 0.
  const Deed deeds[] = {
      {"clan info", [&] { links.showClanInfo(5); }, "clan", "ClanGetInfo", {{"id", 5}}},
      {"item", [&] { links.showItemInstance("77", 12); }, "herodata", "ItemInfo", {{"id", "77"}, {"tid", 12}}},
      {"tote", [&] { main.Module<cMenu>().GetHooks().openTote(Value::Record()); }, "tote", "GetToteTab", {}},
      {"bet game", [&] { links.joinBetGame("9"); }, "gm", "GameJoin", {{"id", "9"}, {"t", 1}}},
      {"branch", [&] { links.showTournamentBranch(3); }, "t", "Info", {{"bid", 3}}},
      {"siege", [&] { links.showSiegeHistory(4); }, "f", "SHistory", {{"id", 4}, {"ff", 0}}},
      {"market lot", [&] { links.showMarketLotHistory(8); }, "city", "LotHistory", {{"id", "8"}}},
      {"auction lot", [&] { links.showAuctionLotHistory(8); }, "a", "History", {{"id", "8"}}},
      {"purchase", [&] { links.showAuctionPurchaseHistory(8); }, "a", "HistoryPurchase", {{"id", "8"}}},
      {"credit", [&] { links.showCreditInfo(6); }, "city", "CreditInfo", {{"cid", 6}}},
      {"note", [&] { sidePanel.loadNote(); }, "user", "GetNote", {}},
      {"saved note", [&] { sidePanel.saveNote("кольцо"); }, "user", "SetNote", {{"n", "кольцо"}}},
      {"contacts", [&] { sidePanel.loadSocial(); }, "user", "GetSocial", {}},
      {"invitation", [&] { cards.clans.InviteToClan("Ярослав"); }, "clan", "ClanInvite", {{"h", "Ярослав"}}},
      {"stamp", [&] { cards.fiefs.StampFief(11); }, "m", "MakeStamp", {{"id", 11}}},
      {"match", [&] { cards.matches.ShowMatchHistory(2); }, "q", "GetHistory", {{"id", 2}}},
      {"ratings", [&] { main.Module<cMenu>().GetHooks().showRatings({}); }, "rating", "Rating", {}},
      {"auction statistics", [&] { clan.auction.ShowLotStats(); }, "a", "Stat", {}},
      {"purchase statistics", [&] { clan.auction.ShowPurchaseStats(); }, "a", "StatPurchase", {}},
  };
  for (const Deed& deed : deeds) {
    // Names the row in any failure, since the check below is the same for all of them.
    SCOPED_TRACE(deed.name);
    deed.run();
    // Lets pending work finish, so that the command has been sent by the time it is looked for.
    client.Settle();
    client.Sent(deed.module, deed.command, deed.params);
  }
}

// The hooks that give an answer are filled as well: an empty one would answer as if there were nothing.
TEST_F(AreaHooks, TheHooksThatAnswerAreFilled) {
  cMain& main = Main();
  // Pointers to the common base let callbacks with different signatures share one table, so
  // another answering hook needs only a new row.
  const std::pair<const char*, const CallbackBase*> hooks[] = {
      {"map replica", &main.Module<cChat>().GetHooks().showMapReplica},
  };
  // A callback may have been filled and have expired since, so both are checked. The filled check
  // comes first, and an empty callback is not asked whether it has expired.
  for (const auto& [name, hook] : hooks) EXPECT_TRUE(*hook && !hook->IsExpired()) << name;
}
