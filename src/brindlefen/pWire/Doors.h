#pragma once

#include <array>
#include <cstddef>

#include "platform/base/Html.h"

// The fields in which the game writes markup of its own, with links and pictures: the only texts of the server's that
// become markup (Markup::FromServer). Every other text that the server sends shows as it reads. The test tools read
// the same table, and plant markup in every text that it does not name.
enum class Door : unsigned char {
  LOGIN_NEWS,        // the news window of the hero list: its body
  CITY_NEWS,         // a news card of the city: its body
  SYSTEM_LINE,       // a system line of the chat
  SERVER_MESSAGE,    // the chat's announcement of the server's own message
  LETTER,            // a letter's body, shown and quoted in a reply
  LEVEL_PAGE,        // the page of a new level, a text file of the game's help
  QUEST_PAGE,        // a quest's page, with its answers as links
  TOTE_QUESTION,     // a tote's question
  TOTE_ANSWER,       // a tote's answer
  VOTE_QUESTION,     // a vote's question in the gong hall
  VOTE_ANSWER,       // a vote's answer
  ADMIN_VOTE_TITLE,  // the title of a vote that the administration opened
};

namespace doors {

// A field holds a door only where a number beside it has this value.
struct Condition {
  const char* path = nullptr;  // as a field's path; none where null
  double value = 0;
};

// One field of one reply, or one file, that a door takes.
struct Field {
  Door door;
  // The reply item's module and action; both null for a file of the server's, which is markup whole.
  const char* module;
  const char* action;
  // The field within the reply's payload: keys joined by "/", where "*" stands for each entry of a list or a record.
  // A file's path below the server's root, in the same form.
  const char* path;
  // Each path holds as many "*" as the field's path does before it parts from it, and each stands for the same entry.
  std::array<Condition, 2> when = {};
};

inline constexpr Field FIELDS[] = {
    {Door::LOGIN_NEWS, "user", "gethero", "n/t"},
    {Door::LOGIN_NEWS, "user", "login", "n/t"},
    {Door::CITY_NEWS, "city", "news", "l/*/t"},
    {Door::SYSTEM_LINE, "c", "a", "*/p/msg", {{{"*/m", 3}}}},
    {Door::SYSTEM_LINE, "c", "i", "*/p/msg", {{{"*/m", 3}}}},
    {Door::SERVER_MESSAGE, "c", "a", "*/p/params/msg", {{{"*/m", 100}, {"*/p/t", 0}}}},
    {Door::SERVER_MESSAGE, "c", "i", "*/p/params/msg", {{{"*/m", 100}, {"*/p/t", 0}}}},
    {Door::LETTER, "hero", "getpost", "p/b"},
    {Door::LEVEL_PAGE, nullptr, nullptr, "locales/*/help/levels/*"},
    {Door::QUEST_PAGE, "q", "quest", "text"},
    {Door::QUEST_PAGE, "hero", "qinfo", "text"},
    {Door::QUEST_PAGE, "hero", "daily_quests", "quests/*/text"},
    {Door::TOTE_QUESTION, "tote", "tote", "t/q"},
    {Door::TOTE_QUESTION, "tote", "tote_history", "t/q"},
    {Door::TOTE_ANSWER, "tote", "tote", "a/*/t"},
    {Door::TOTE_ANSWER, "tote", "tote_history", "a/*/t"},
    {Door::VOTE_QUESTION, "hong", "vote", "vote/b"},
    {Door::VOTE_ANSWER, "hong", "vote", "vars/*/t"},
    {Door::ADMIN_VOTE_TITLE, "hero", "hong_tabs", "tabs/*/p/l/*/t", {{{"tabs/*/t", 0}, {"tabs/*/p/l/*/hid", 0}}}},
    {Door::ADMIN_VOTE_TITLE, "hero", "open_events", "data/v/*/t", {{{"data/v/*/hid", 0}}}},
};

// Every door has a field, so that no door opens on a text that no table names.
constexpr bool EveryDoorHasAField() {
  for (int door = 0; door <= int(Door::ADMIN_VOTE_TITLE); ++door) {
    bool found = false;
    for (const Field& field : FIELDS) found = found || int(field.door) == door;
    if (!found) return false;
  }
  return true;
}
static_assert(EveryDoorHasAField());

}  // namespace doors
