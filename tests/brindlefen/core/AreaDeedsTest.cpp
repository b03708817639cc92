/*
 * Checks that actions started in one area reach the area that carries them out. A table pairs each
 * action, mostly a link opened through the router, with the server command it must cause; a loop
 * runs the actions one by one on a single client and looks for the command after each. A second
 * test asks whether the signals of the chat and the push channel have listeners, without sending
 * anything through them.
 */
#include <functional>

#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pWire/cGate.h"
#include "brindlefen/pWire/cPushChannel.h"
#include "tests/support/ClientTest.h"

namespace {

using AreaDeeds = ClientTest;

// One row of the table: a name for failure messages, the action, and the module, command and
// parameters it must send. The rows are filled by position, so the order of the fields matters.
struct Deed {
  const char* name;
  std::function<void()> run;
  const char* module;
  const char* command;
  Value params;
};

}  // namespace

// A link whose kind no area registered opens nothing, so a kind whose owner forgot to register it would go silently.
TEST_F(AreaDeeds, EachDeedThatALowerAreaDeclaresReachesTheAreaThatDoesIt) {
  cMain& main = Main();
  const LinkRouter& links = main.Links();
  cMessageBar::Account& sidePanel = main.Module<cMessageBar>().GetAccount();
  const cHeroData::Parts& cards = main.Module<cHeroData>().GetParts();
  const cClan::Parts& clan = main.Module<cClan>().GetParts();
  // The actions capture the references above and run only in the loop below, so building the table
  // sends nothing.
  const Deed deeds[] = {
      {"clan info",
       [&] {
         links.Open(link_kind::CLAN, {{"id", 5}});
       },
       "clan",
       "ClanGetInfo",
       {{"id", 5}}},
      {"item",
       [&] {
         // The id goes in and comes out as text and the tid as a number, so the row also shows
         // that the router passes both on unchanged.
         links.Open(link_kind::ITEM_INSTANCE, {{"id", "77"}, {"tid", 12}});
       },
       "herodata",
       "ItemInfo",
       {{"id", "77"}, {"tid", 12}}},
      {"tote", [&] { links.Open(link_kind::TOTE); }, "tote", "GetToteTab", {}},
      {"bet game",
       [&] {
         // The link gives only the id; the t of 1 is added on the way to the server.
         links.Open(link_kind::BET_GAME, {{"id", "9"}});
       },
       "gm",
       "GameJoin",
       {{"id", "9"}, {"t", 1}}},
      {"branch",
       [&] {
         // The link's id reaches the server under the name bid. The credit link below is renamed
         // in the same way, to cid.
         links.Open(link_kind::TOURNAMENT_BRANCH, {{"id", 3}});
       },
       "t",
       "Info",
       {{"bid", 3}}},
      {"siege",
       [&] {
         // The link names only the siege, and the command adds an ff of 0.
         links.Open(link_kind::SIEGE, {{"id", 4}});
       },
       "f",
       "SHistory",
       {{"id", 4}, {"ff", 0}}},
      {"market lot",
       [&] {
         links.Open(link_kind::MARKET_LOT, {{"id", "8"}});
       },
       "city",
       "LotHistory",
       {{"id", "8"}}},
      {"auction lot",
       [&] {
         links.Open(link_kind::AUCTION_LOT, {{"id", "8"}});
       },
       "a",
       "History",
       {{"id", "8"}}},
      {"purchase",
       [&] {
         links.Open(link_kind::AUCTION_PURCHASE, {{"id", "8"}});
       },
       "a",
       "HistoryPurchase",
       {{"id", "8"}}},
      {"credit",
       [&] {
         links.Open(link_kind::CREDIT, {{"id", 6}});
       },
       "city",
       "CreditInfo",
       {{"cid", 6}}},
      {"note", [&] { sidePanel.LoadNote(); }, "user", "GetNote", {}},
      {"saved note", [&] { sidePanel.SaveNote("кольцо"); }, "user", "SetNote", {{"n", "кольцо"}}},
      {"contacts", [&] { sidePanel.LoadContacts(); }, "user", "GetSocial", {}},
      {"invitation", [&] { cards.clans.InviteToClan("Ярослав"); }, "clan", "ClanInvite", {{"h", "Ярослав"}}},
      {"stamp", [&] { cards.fiefs.StampFief(11); }, "m", "MakeStamp", {{"id", 11}}},
      {"match", [&] { cards.matches.ShowMatchHistory(2); }, "q", "GetHistory", {{"id", 2}}},
      {"ratings", [&] { links.Open(link_kind::RATINGS); }, "rating", "Rating", {}},
      {"auction statistics", [&] { clan.auction.ShowLotStats(); }, "a", "Stat", {}},
      {"purchase statistics", [&] { clan.auction.ShowPurchaseStats(); }, "a", "StatPurchase", {}},
  };
  for (const Deed& deed : deeds) {
    // All rows share the same check, so the trace tells which deed failed.
    SCOPED_TRACE(deed.name);
    deed.run();
    // The client has to settle before the check, so that work the action left pending is done and
    // its command has gone out.
    client.Settle();
    client.Sent(deed.module, deed.command, deed.params);
  }
}

// The map hears the lines that the chat says of it, and the chat hears the push channel.
TEST_F(AreaDeeds, TheSignalsOfTheLowerAreasAreHeard) {
  // A signal without a listener is sent without any error, so the test asks for the listener
  // directly. It does not show what the listener does.
  EXPECT_TRUE(Main().Module<cChat>().mapReplicaSaid.IsHeard());
  cPushChannel& push = Main().GetGate()->GetPushChannel();
  EXPECT_TRUE(push.globalRoomJoined.IsHeard());
  EXPECT_TRUE(push.pollingNeeded.IsHeard());
  EXPECT_TRUE(push.noted.IsHeard());
}
