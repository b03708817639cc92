#pragma once

#include <vector>

#include "platform/base/Value.h"

// How a hero's card words and orders what it shows.
namespace card {

enum AwardType {
  AWARD_TYPE_TOURNAMENT,
  AWARD_TYPE_CLAN_RATING,
  AWARD_TYPE_PVP_RATING,
  AWARD_TYPE_EVENT,
  AWARD_TYPE_PVE_RATING
};

// Like awards merged, in the strip's order. A group is its last award with the count `c` and the merged `list`.
Value MakeAwardsInfo(const Value& awards);
Markup AwardTooltip(const Value& group);
// In lines of at most 60 characters, broken at blanks where there are any. Plain text.
QString WrapGiftText(const QString& text);

}  // namespace card
