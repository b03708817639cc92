/*
 * Feeds ready-made replies to a scripted client and times how the event windows take them: a
 * roulette that is opened or refreshed, a vote with a thousand voters, and the frames of a turning
 * wheel. The replies are built before the loops, and steps that only bring a window back to its
 * starting state run with the timer paused. What is measured is therefore the handling of a reply
 * or, for the wheel, the passing of one frame's time.
 */
#include <benchmark/benchmark.h>

#include "brindlefen/areas/events/cHong.h"
#include "brindlefen/areas/events/cTote.h"
#include "tools/scenario/TestClient.h"

namespace {

// The division is whole, so a frame lasts 41 ms.
constexpr int FIELDS = 53, FRAME_MS = 1000 / 24, SPIN_FRAMES = 150;

// Wraps the payload as the single tab of a "tabs" message, the form that both the roulette and the
// wheel are sent in.
Value ToteTabs(int tab, const Value& payload) {
  return Value::List({{{"m", "tote"}, {"a", "tabs"}, {"p", {{"tabs", Value::List({{{"t", tab}, {"p", payload}}})}}}}});
}

// All 53 fields, 36 of them heroes, with the side panel's four lists filled.
Value Roulette(bool withNumbers) {
  Value payload = {{"min", 1},
                   {"minbet", 100},
                   {"bylevel", 1000},
                   {"stats",
                    {{"roll_time", 1'700'003'600},
                     {"status", 0},
                     {"my_bets", Value::List({{{"n", 3}, {"b", 100}}, {{"n", 40}, {"b", 500}}})},
                     {"bets_data", Value::List({{{"n", 7}, {"b", 2500}}})},
                     {"last_numbers", Value::List({{{"n", 12}}, {{"n", 0}}})},
                     {"winners", Value::List({{{"h", "Ильва"}, {"n", 12}, {"b", 1000}, {"w", 36000}}})}}}};
  // Without the flag the key "numbers" is absent altogether, not an empty list.
  if (!withNumbers) return payload;
  Value numbers = Value::List();
  for (int n = 0; n < FIELDS; ++n) {
    Value number = {{"n", n}, {"r", 36}};
    // Field 0 and fields 37 to 52 carry neither "p" nor "v". Field 7 gets p = 7 and v = {7, 37,
    // 48, 51}: 37 because 7 is odd, then 41 + 7 % 9 and 50 + 7 % 3.
    if (n >= 1 && n <= 36) {
      number.Set("p", (n - 1) % 36 + 1);
      number.Set("v", Value::List({n, n % 2 ? 37 : 38, 41 + n % 9, 50 + n % 3}));
    }
    numbers.Push(number);
  }
  payload.Set("numbers", numbers);
  return payload;
}

// Open destroys the module in every round and times a reply with the numbers. Rebuild leaves the
// window from the setup standing and times a reply that lacks them, which is why the flag is
// negated when the reply is built.
void OpenRoulette(benchmark::State& state, bool rebuild) {
  TestClient client({.start = "city"});
  client.Reply(ToteTabs(cTote::TOTE_TAB_ID_ROULETTE, Roulette(true)));
  client.Click("Рулетка");
  const Value reply = ToteTabs(cTote::TOTE_TAB_ID_ROULETTE, Roulette(!rebuild));
  for (auto _ : state) {
    if (!rebuild) {
      state.PauseTiming();
      client.Main().Module<cTote>().Destroy();
      // An empty roulette payload and the click on its tab come before the timer resumes, so the
      // timed reply brings the content alone.
      client.Reply(ToteTabs(cTote::TOTE_TAB_ID_ROULETTE, {}));
      client.Click("Рулетка");
      state.ResumeTiming();
    }
    client.Reply(reply);
  }
}
BENCHMARK_CAPTURE(OpenRoulette, Open, false)->Name("Open/Roulette")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenRoulette, Rebuild, true)->Name("Open/Roulette/Rebuild")->Unit(benchmark::kMicrosecond);

// Ten answers and a thousand voters, each a link.
void OpenVote(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Reply(Value::List({{{"m", "hero"},
                             {"a", "hong_tabs"},
                             {"p", {{"tabs", Value::List({{{"t", 0}, {"p", {{"l", Value::List()}}}}})}}}}}));
  Value answers = Value::List(), voters = Value::List();
  // The figures agree with each other: voter % 10 + 1 deals the 1000 voters evenly, 100 to each of
  // the ten answers, as "votes" says here and in the vote's total.
  for (int n = 1; n <= 10; ++n) answers.Push({{"n", n}, {"t", QString("Вариант %1").arg(n)}, {"votes", 100}});
  for (int voter = 0; voter < 1000; ++voter)
    voters.Push({{"n", voter % 10 + 1}, {"hname", QString("Герой %1").arg(voter)}});
  const Value reply = Value::List(
      {{{"m", "hong"},
        {"a", "vote"},
        {"p",
         {{"vote", {{"vid", 1}, {"b", "Вопрос"}, {"is_open", "t"}, {"hid", 0}, {"s", 0}, {"max", 2}, {"votes", 1000}}},
          {"vars", answers},
          {"votes", voters}}}}});
  for (auto _ : state) client.Reply(reply);
}
BENCHMARK(OpenVote)->Name("Open/Vote")->Unit(benchmark::kMicrosecond);

// A frame of the arrow's turn, the wheel being painted again where it has changed.
void WheelSpin(benchmark::State& state) {
  TestClient client({.start = "city"});
  const Value wheel = {{"tid", 1550},
                       {"c", 3},
                       {"wheel",
                        {{"filled", Value::List({1, 0, 1, 0, 1, 0, 1, 0})},
                         {"max", 100},
                         {"prev_roll", -1},
                         {"prizes", Value::List({{{"tid", 31}, {"c", 5}}, {{"tid", 32}, {"c", 5}}})},
                         {"days", 5},
                         {"day", 1}}}};
  client.Reply(ToteTabs(cTote::TOTE_TAB_ID_WHEEL, wheel));
  client.Click("Руноблат Удачи");
  const Value spin = Value::List({{{"m", "tote"}, {"a", "wheel_roll"}, {"p", {{"rune", 3}, {"res", "miss"}}}}});
  // Starting at the limit makes the very first round send a spin, so no frame is timed before the
  // wheel has been told to turn.
  int frame = SPIN_FRAMES;
  for (auto _ : state) {
    // The counter is compared before it grows. The round that sends the spin resets it to 0, and
    // the next 150 rounds compare 0 to 149, so 151 frames of 41 ms, about 6.2 seconds, pass before
    // the next spin. The two seconds of waiting and the spin's reply are not timed.
    if (frame++ == SPIN_FRAMES) {
      state.PauseTiming();
      client.Wait(2000);
      client.Reply(spin);
      frame = 0;
      state.ResumeTiming();
    }
    client.Wait(FRAME_MS);
  }
}
BENCHMARK(WheelSpin)->Name("Frame/WheelSpin")->Unit(benchmark::kMicrosecond);

}  // namespace
