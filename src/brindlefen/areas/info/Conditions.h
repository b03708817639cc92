#pragma once

#include <vector>

#include "platform/base/Html.h"
#include "platform/base/Value.h"

// Puts the server's conditions on the player's hero into words.
namespace conditions {

struct Explanation {
  Markup text;
  Value items;  // a list of {tid, c} that goes below the text, or absent
};

// Every condition of a record, as the conditions window tells them.
std::vector<Explanation> ExplainAll(const Value& record);
// The one condition that a refusal is about; its text is empty when there is nothing to tell.
Explanation ExplainRefusal(const Value& record);

}  // namespace conditions
