// The mini-games: the sample games to play, and their records, which a finished session joins.

#include <algorithm>
#include <vector>

#include "tools/standin/Call.h"

namespace {

using standin::Call;
using standin::Handler;

// What the reply to Play says about a game; the file name is relative to the path sent with it.
struct Game {
  int id;
  const char* className;
  const char* file;
  int width;
  int height;
};

// The two listed games, and three that the client must refuse: endless in Init, one byte changed, unsigned.
constexpr Game GAMES[] = {{1, "Lanterns", "lanterns.app", 400, 300},
                          {2, "Targets", "targets.app", 360, 260},
                          {91, "Loop", "loop.app", 300, 200},
                          {92, "Lanterns", "lanterns-changed.app", 400, 300},
                          {93, "Lanterns", "lanterns-unsigned.app", 400, 300}};
// Records of this age or younger count as this week's.
constexpr std::int64_t WEEK = 7 * 86400;

// Starts a session of a game. An id that is not in the table ends in the failure below the loop.
const Handler PLAY("apps", "Play", [](Call& call) {
  const int id = call.command.params["id"].Int();
  for (const Game& game : GAMES) {
    if (game.id != id) continue;
    // This shares the record in the state, so the raised count lasts for the session. It has to be
    // raised before the reply, which reads it twice: "new" is 1 only for the very first play,
    // whichever game that is, and the count ends the "sid", as in "s1000-3" for the third play at
    // time 1000. Two plays within one second therefore still differ.
    const Value apps = call.state["apps"];
    apps.Set("sessions", apps["sessions"].Number() + 1);
    call.Send("apps", "play",
              {{"app",
                {{"id", game.id},
                 {"class", game.className},
                 {"path", "apps/games/"},
                 {"file", game.file},
                 {"w", game.width},
                 {"h", game.height}}},
               {"new", apps["sessions"].Number() == 1 ? 1 : 0},
               {"sid", "s" + QString::number(call.command.now) + "-" + apps["sessions"].Text()}});
    return;
  }
  call.Fail(1000);
});

// Lists a game's records, all of them when "t" is set and otherwise the recent ones. The state
// keeps them under the id as text.
const Handler TOP("apps", "Top", [](Call& call) {
  const Value id = call.command.params["id"];
  const bool all = call.command.params["t"].Truthy();
  std::vector<Value> kept;
  for (const Value& row : call.state["apps"]["records"][id.Text()]) {
    // The limit itself counts: at time 1,000,000 a record of 395,200 is still kept.
    if (all || row["time"].Number() >= static_cast<double>(call.command.now - WEEK)) kept.push_back(row);
  }
  // Sorting a separate vector leaves the stored order alone, and equal scores stay in the order
  // they were made.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Value& a, const Value& b) { return a["score"].Number() > b["score"].Number(); });
  Value rows = Value::List();
  for (const Value& row : kept) rows.Push(row);
  call.Send("apps", "top", {{"id", id}, {"t", all ? 1 : 0}, {"l", rows}});
});

// Adds the finished session to the records that Top reads, with the hero's name and level as they
// are now.
const Handler CLOSE("apps", "Close", [](Call& call) {
  const Value params = call.command.params;
  const Value hero = call.state["hero"]["h"];
  const Value records = call.state["apps"]["records"];
  // A game without records has no list yet, and the push below needs one.
  if (!records.Has(params["id"].Text())) records.Set(params["id"].Text(), Value::List());
  records[params["id"].Text()].Push({{"hname", hero["hname"]},
                                     {"thid", hero["thid"]},
                                     {"hlevel", hero["level"]},
                                     {"score", params["s"].Number()},
                                     {"level", 0},
                                     {"l", params["l"].Number()},
                                     {"time", call.command.now}});
  call.Send("apps", "close");
});

}  // namespace
