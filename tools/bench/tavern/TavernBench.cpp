/*
 * Times three heavy moments in the client: opening contest details for a thousand heroes, opening
 * a campaign ranking of 500, and one click on an army stepper. Each benchmark starts its own
 * TestClient in the city and hands it replies shaped as a list of records with `m`, `a` and `p`.
 * Where replies and clicks come before the loop, they bring the client to the right window and
 * must keep their order; the loop then repeats the last step.
 */
#include <benchmark/benchmark.h>

#include "brindlefen/cMain.h"
#include "tools/scenario/TestClient.h"

namespace {

// A thousand heroes with their stakes and survival, over all eighteen hero types.
Value ContestDetails() {
  Value heroes = Value::List(), awards = Value::Record(), survival = Value::List(), types = Value::List();
  for (int id = 1; id <= 1000; ++id) {
    // 7 and 1500 share no factor, so the thousand `c` values all differ and come unsorted: hero
    // 214 has 1498, hero 215 has 5. The types wrap too: hero 17 gets 18 and hero 18 gets 1.
    heroes.Push({{"hid", id}, {"n", QString("Герой %1").arg(id)}, {"thid", id % 18 + 1}, {"c", id * 7 % 1500}});
    awards.Set("h_" + QString::number(id), {{"b", id * 100}, {"a", id * 30}});
    survival.Push({{"hid", id}, {"s", 1}, {"c", id % 5}});
    survival.Push({{"hid", id}, {"s", 2}, {"c", 3}});
  }
  for (int type = 1; type <= 18; ++type) types.Push({{"thid", type}, {"c", type * 11}});
  return {{"types", types}, {"heroes", heroes}, {"hawards", awards}, {"hsurvival", survival}};
}

void OpenContestStats(benchmark::State& state) {
  TestClient client({.start = "city"});
  const Value reply = Value::List({{{"m", "q"}, {"a", "mdetails"}, {"p", ContestDetails()}}});
  for (auto _ : state) {
    // The dialogs are cleared and the client settles with the clock stopped, so that the time
    // covers the reply alone.
    state.PauseTiming();
    cMain::ClearTarget(client.Main().GetDialogSprite());
    client.Settle();
    state.ResumeTiming();
    client.Reply(reply);
  }
}
BENCHMARK(OpenContestStats)->Name("Open/ContestStats")->Unit(benchmark::kMicrosecond);

// The results of a closed campaign with 500 heroes, in the tavern's open campaign tab.
void OpenCampaignRanking(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Reply(Value::List({{{"m", "city"}, {"a", "tavern"}, {"p", {{"tabs", Value::List()}}}}}));
  client.Reply(Value::List({{{"m", "lobby"},
                             {"a", "campaign_list"},
                             {"p", {{"l", Value::List({{{"eid", 2}, {"e_params", {{"did", 971}}}}})}}}}}));
  client.Click("Походы");
  // Repeats the `eid` 2 and `did` 971 of the list above, and its `ebid` 22 comes back in the
  // result below, so that the replies agree on one campaign.
  client.Reply(Value::List({{{"m", "lobby"},
                             {"a", "campaign_campaign"},
                             {"p", {{"eid", 2}, {"ebid", 22}, {"es", 1}, {"e_params", {{"did", 971}}}}}}}));
  client.Click("Результаты");
  Value heroes = Value::List();
  // The places run from 0 to 49 and start over, so ten heroes share each.
  for (int id = 1; id <= 500; ++id) {
    heroes.Push({{"hid", id},
                 {"hname", QString("Герой %1").arg(id)},
                 {"hlevel", id % 20},
                 {"rid", id % 9 + 1},
                 {"place", id % 50},
                 {"status", id % 2},
                 {"wins", id % 10},
                 {"loses", id % 3},
                 {"score", id * 13},
                 {"bosses", id % 4}});
  }
  const Value reply = Value::List({{{"m", "lobby"},
                                    {"a", "campaign_result"},
                                    {"p", {{"h", heroes}, {"b", {{"tries", 2}, {"battles", 5}, {"ebid", 22}}}}}}});
  // Nothing is cleared between passes: after the first, each reply meets a client that has already
  // handled the same one.
  for (auto _ : state) client.Reply(reply);
}
BENCHMARK(OpenCampaignRanking)->Name("Open/CampaignRanking")->Unit(benchmark::kMicrosecond);

// One step of a stepper in an army set-up of sixty unit types, whose maxima all follow.
void ArmyStep(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Reply(Value::List({{{"m", "city"}, {"a", "tavern"}, {"p", {{"tabs", Value::List()}}}}}));
  Value types = Value::List();
  for (int index = 0; index < 60; ++index) types.Push(index % 26 + 1);
  client.Reply(Value::List({{{"m", "q"},
                             {"a", "match_army"},
                             {"p", {{"army", Value::List()}, {"tids", types}, {"cp", 100000}, {"gcp", 1}}}}}));
  // Both buttons are located once, so that the passes do not pay for the search.
  const Point up = client.Locate(Target::Picture("stepper/up_"));
  const Point down = client.Locate(Target::Picture("stepper/down_"));
  bool raise = true;
  for (auto _ : state) {
    // Going up and down in turn undoes each step with the next, so the army does not grow with the
    // number of passes.
    client.Click(raise ? up : down);
    raise = !raise;
  }
}
BENCHMARK(ArmyStep)->Name("Army/Step")->Unit(benchmark::kMicrosecond);

}  // namespace
