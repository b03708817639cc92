#pragma once

#include <vector>

#include "platform/base/Html.h"
#include "platform/base/Value.h"

// One entry of a drop-down or a pick list: the markup that its row shows, which the screen wrote, and the record that
// it stands for ({id}, with any further keys), which the list gives back once it is picked.
struct ListItem {
  Markup text;
  Value data;
};
using ListItems = std::vector<ListItem>;

// Items of data alone, for a list whose rows make their texts from it.
inline ListItems ItemsOf(const Value& records) {
  ListItems items;
  for (const Value& record : records) items.push_back({.data = record});
  return items;
}
