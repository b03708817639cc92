#pragma once

#include <QString>
#include <functional>

#include "brindlefen/pUtils/Registry.h"
#include "platform/base/Value.h"

// The kinds of link that a text of one area carries and another area opens. Each kind has one owner, the area whose
// window opens for it, which registers it on the router; a text view reads its own links and hands these on.
namespace link_kind {
inline const QString RATINGS = "ratings";            // {overChat}: the ratings, or hides them where they are shown
inline const QString OBJECT = "object";              // {id}: the map object info window of a type
inline const QString ITEM = "item";                  // {id, d, dmax}: the item info panel of a type
inline const QString ITEM_INSTANCE = "item.held";    // {id, tid}: the server's info of an item instance
inline const QString UNIT = "unit";                  // {id, button}: the unit info panel of a type
inline const QString HELP = "help";                  // {id}: the help at a topic
inline const QString QUEST_TARGET = "minimap";       // {m, x, y}: a quest's target marked on the minimap
inline const QString GONG = "hong";                  // {t}: the gong hall at a tab
inline const QString OPEN_EVENTS = "events";         // {t}: the list of open events
inline const QString ACHIEVEMENTS = "achievements";  // {}: the hero window on its achievements
inline const QString CLAN = "clan";                  // {id}: a clan's info window
inline const QString TOTE = "tote";                  // {}: the gambling house
inline const QString BET_GAME = "gamejoin";          // {id}: joins a bet game that the chat announced
inline const QString TOURNAMENT_BRANCH = "tourney";  // {id}: a tournament's branch
inline const QString SIEGE = "siege";                // {id}: a siege's history
inline const QString MARKET_LOT = "market.lot";      // {id}: the history of a lot of the marketplace
inline const QString CREDIT = "credit";              // {id}: a credit of the market
inline const QString AUCTION_LOT = "auction.lot";    // {id}: the history of a lot of the auction
inline const QString AUCTION_PURCHASE = "auction.purchase";  // {id}: the history of a purchase request
}  // namespace link_kind

// Opens what a link names, by its kind, in the area that registered the kind.
class LinkRouter {
 public:
  using Opener = Registry<QString, const Value&>::Deed;

  // Where a link that opens nothing is told.
  explicit LinkRouter(std::function<void(const QString&)> log);

  // A kind has one owner: registering it again throws std::logic_error.
  void Register(const QString& kind, Opener open) { openers_.Register(kind, std::move(open)); }
  // A kind that no area registered, or whose owner is gone, is logged and opens nothing.
  void Open(const QString& kind, const Value& params = Value::Record()) const { openers_.Run(kind, params); }

 private:
  Registry<QString, const Value&> openers_;
};
