/*
 * Times three lists fed by ready-made replies: running battles, a hall of open games and a table
 * of records. Each benchmark first walks a client from the city to the right window by clicks or a
 * key, then repeats its step and renders the stage itself, so painting is part of the time. The
 * hall differs from the others: its timed step is a second of waiting, not a reply, and it also
 * counts the display objects that refreshes leave behind.
 */
#include <benchmark/benchmark.h>

#include "brindlefen/cMain.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "tools/scenario/TestClient.h"

namespace {

Value Fighter(int id, int side) {
  return {{"id", id}, {"name", "Боец " + QString::number(id)}, {"level", 7}, {"rid", 1 + id % 3}, {"side", side}};
}

// Two hundred battles of six fighters each, in every place.
Value RunningBattles() {
  Value battles = Value::List();
  for (int index = 0; index < 200; ++index) {
    Value fighters = Value::List();
    // Ids run on from battle to battle, 0 to 1199, so no fighter appears twice; the sides
    // alternate, three against three.
    for (int fighter = 0; fighter < 6; ++fighter) fighters.Push(Fighter(index * 6 + fighter, fighter % 2));
    // The fields cycle with different periods, so that their combinations vary: "tid" is 12 in
    // every 7th battle and "sid" is 7 in every 11th, and both meet in battles 0, 77 and 154.
    battles.Push({{"id", 9000 + index},
                  {"tid", index % 7 == 0 ? 12 : 0},
                  {"sid", index % 11 == 0 ? 7 : 0},
                  {"start", 1700000000},
                  {"type", index % 12},
                  {"turn", 60},
                  {"ct", index % 9},
                  {"p", index % 4},
                  {"sides", 2},
                  {"params", fighters}});
  }
  return Value::List({{{"m", "lobby"}, {"a", "active"}, {"p", {{"l", battles}}}}});
}

// Fifty games, each counting down from its own start.
Value CrowdedHall() {
  Value games = Value::List(), heroes = Value::List();
  for (int index = 0; index < 50; ++index) {
    // Starts run from 3600 to 4580 in steps of 20, so no two games show the same countdown.
    games.Push({{"id", 500 + index},
                {"start", 3600 + index * 20},
                {"type", index % 3},
                {"turn", 60},
                {"min", -1},
                {"max", -1},
                {"items", 0},
                {"bet", 0},
                {"is_password", 0},
                {"sides", 2},
                {"for_side", 1},
                {"creator", 500 + index},
                {"distr", 1},
                {"params", Value::List({0, 0})}});
    // The hero is tied to the game by "room", which equals the game's id, and has the id that the
    // game names as its creator. Each game thus has one hero, on side 0.
    heroes.Push({{"room", 500 + index}, {"side", 0}, {"id", 500 + index}, {"name", "Боец"}, {"level", 7}, {"rid", 1}});
  }
  return Value::List({{{"m", "lobby"}, {"a", "list"}, {"p", {{"s", 0}, {"l", games}, {"h", heroes}}}}});
}

// Thirty monsters with three records each.
Value Records() {
  Value rows = Value::List();
  for (int monster = 0; monster < 30; ++monster) {
    for (int place = 0; place < 3; ++place) {
      // "bid" is unique, 0 to 89, and the count "c" falls with the place: 1000, 999, 998.
      rows.Push({{"name", "Охотник"},
                 {"level", 9},
                 {"thport", 1 + place * 2},
                 {"rid", 1 + place},
                 {"thid", 1 + place},
                 {"uid", 1 + monster % 21},
                 {"c", 1000 - place},
                 {"bid", monster * 3 + place}});
    }
  }
  return Value::List({{{"m", "rating"}, {"a", "rating"}, {"p", {{"id", 3}, {"data", rows}}}}});
}

void OpenRunningBattles(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Click(QString("Арена, дуэльная и турнирная"));
  client.Click(QString("Битвы"));
  const Value reply = RunningBattles();
  Stage& stage = Stage::Get();
  // Nothing is closed between rounds, so from the second one on the reply reaches a window that
  // already got the same battles.
  for (auto _ : state) {
    client.Reply(reply);
    stage.Render();
  }
}
BENCHMARK(OpenRunningBattles)->Name("Open/RunningBattles")->Unit(benchmark::kMicrosecond);

// One second of a hall of fifty games, and how many display objects a thousand refreshes leave behind.
void LobbyHall(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Click(QString("Арена, дуэльная и турнирная"));
  const Value reply = CrowdedHall();
  client.Reply(reply);
  Stage& stage = Stage::Get();
  stage.Render();
  // Counted after the first reply and render, so the hall's own objects belong to the baseline.
  const int before = DisplayObject::LiveCount();
  for (int refresh = 0; refresh < 1000; ++refresh) client.Reply(reply);
  client.Settle();
  // The client settles before this second count. One object left by each refresh would show as
  // 1000. The refreshes stand outside the timed loop, so they don't add to the reported time.
  state.counters["objects_left"] = DisplayObject::LiveCount() - before;
  for (auto _ : state) {
    client.Wait(1000);
    stage.Render();
  }
}
BENCHMARK(LobbyHall)->Name("Lobby/Hall")->Unit(benchmark::kMicrosecond);

void OpenRecords(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Key("ctrl+l");
  client.Click(QString("Рекорды"));
  const Value reply = Records();
  Stage& stage = Stage::Get();
  // The settling is timed here along with the reply and the render.
  for (auto _ : state) {
    client.Reply(reply);
    client.Settle();
    stage.Render();
  }
}
BENCHMARK(OpenRecords)->Name("Open/Records")->Unit(benchmark::kMicrosecond);

}  // namespace
