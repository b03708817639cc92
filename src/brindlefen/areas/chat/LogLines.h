#pragma once

#include <QString>

#include "platform/base/Html.h"
#include "platform/base/Value.h"

// How the entries of the server's event logs read.
namespace eventlog {

// A link's target is its kind and one or two values, joined by "^".
constexpr auto EVENT_TYPE_ITEM_DATA = "itemData", EVENT_TYPE_HERO_DATA = "heroData", EVENT_TYPE_CLAN_INFO = "clanInfo";
constexpr auto EVENT_TYPE_MARKET_LOT_HISTORY = "marketLotHistory", EVENT_TYPE_AUCTION_LOT_HISTORY = "auctionLotHistory";
constexpr auto EVENT_TYPE_TOURNEY = "tourney", EVENT_TYPE_OBJECT_DATA = "object", EVENT_TYPE_BATTLE = "battle";
constexpr auto EVENT_TYPE_SIEGE = "siege", EVENT_TYPE_CREDIT = "credit", EVENT_TYPE_PURCHASE = "purchase";

// Translated markup with placeholders; empty for an unknown type.
Markup TemplateOf(int type);
// The bare number for an unknown type.
Markup MakeLine(const Value& entry);

}  // namespace eventlog
