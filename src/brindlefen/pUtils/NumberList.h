#pragma once

#include <vector>

#include "platform/base/Value.h"

// The whole numbers of a text such as "4,5", as the catalogue lists an item's slots.
std::vector<int> NumberList(const Value& text);
