#pragma once

#include "brindlefen/areas/chat/LogTypes.h"

namespace eventlog {

// What of an entry goes into the next placeholders of a template.
enum class Piece {
  NONE,
  // Links take three: the target, the colour and the text.
  ITEM,
  UNCOUNTED_ITEM,
  FACTORY_ITEM,
  HERO,
  SECOND_HERO,
  CLAN,
  OWNER_CLAN,
  OBJECT,
  BATTLE,
  SIEGE,
  MARKET_LOT,
  AUCTION_LOT,
  TOURNEY,
  CREDIT,
  PURCHASE,
  // The colour, the region and the cell.
  CELL,
  // The colour and the text; twice for the hero types.
  FORTRESS,
  TITLE,
  MINI_GAME,
  ROLE,
  AMOUNT,
  HERO_TYPES,
  // One text.
  N1,
  N2,
  REASON,
  GAME,
  TRIBUTE,
  START_TIME,
};

struct Template {
  LogId type;
  Piece pieces[4];
  // Markup with two shorthands: "[%2]" is a link whose target and colour are the two placeholders before its own, and
  // "{%4}" a text whose colour is the placeholder before its own.
  const char* text;
};

// Null for an unknown type.
const Template* FindTemplate(int type);

}  // namespace eventlog
