/*
 * Times the trade windows under full lists: the countdowns of ten lots, the market statistics with
 * 1'500 rows, a change of the item type there, and a shop of 400 items. The replies are made by
 * the builders below and wrapped by Reply before the timed part, so building them costs no
 * measured time.
 */
#include <benchmark/benchmark.h>

#include "brindlefen/areas/trade/cShop.h"
#include "tools/bench/OpenReply.h"
#include "tools/scenario/TestClient.h"

namespace {

Value Reply(const char* module, const char* action, const Value& params) {
  return Value::List({{{"m", module}, {"a", action}, {"p", params}}});
}

// A page of ten lots whose times all run.
Value TenLots() {
  Value lots = Value::List();
  for (int index = 0; index < 10; ++index) {
    lots.Push({{"lid", index},
               {"hid", 2},
               {"hname", "Ждан"},
               {"hlevel", 3},
               {"time", 7200 + index},
               {"c", 1},
               {"price", 100 + index},
               {"tid", 109 + index % 5},
               {"d", 40},
               {"dmax", 40}});
  }
  return {{"c", 40}, {"pl", 10}, {"t", 2}, {"p", 0}, {"l", lots}};
}

void Countdowns(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Reply(Reply("city", "market", TenLots()));
  // The same client runs on through all passes, so the lots' times go on from where the last pass
  // left them.
  for (auto _ : state) client.Wait(1000);
}
BENCHMARK(Countdowns)->Name("Trade/Countdowns")->Unit(benchmark::kMicrosecond);

// 1'500 rows, 150 of each of ten types.
Value Statistics() {
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
  Value rows = Value::List();
  for (const int type : types) {
    for (int index = 0; index < 150; ++index) {
      // The 150 rows of a type spread over 40 item ids: 101 to 130 come four times, 131 to 140
      // three times. `avg` always lies between `min` and `max`.
      rows.Push({{"sid", type},
                 {"tid", 101 + index % 40},
                 {"avg", 1000 + index},
                 {"min", 900},
                 {"max", 1200 + index},
                 {"lots", 1 + index % 7}});
    }
  }
  return {{"p", 7}, {"l", rows}};
}

void OpenMarketStat(benchmark::State& state) { MeasureReply(state, "city", Reply("city", "marketstat", Statistics())); }
BENCHMARK(OpenMarketStat)->Name("Open/MarketStat")->Unit(benchmark::kMicrosecond);

void ChangeMarketStatType(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Reply(Reply("city", "marketstat", Statistics()));
  // The list shows the armour first: a click on the type shown opens it, and one on the other type changes the rows.
  bool isArmour = true;
  for (auto _ : state) {
    state.PauseTiming();
    client.Click(isArmour ? "Доспехи" : "Кольца");
    state.ResumeTiming();
    client.Click(isArmour ? "Кольца" : "Доспехи");
    // Must flip with each choice, because the next pass opens the list by clicking the label now
    // shown. After the first pass that is "Кольца".
    isArmour = !isArmour;
  }
}
BENCHMARK(ChangeMarketStatType)->Name("Open/MarketStat/Type")->Unit(benchmark::kMicrosecond);

// 400 items over every tab.
Value ShopList() {
  Value items = Value::List();
  // The ids run from 101 to 140, so each item comes ten times.
  for (int index = 0; index < 400; ++index) items.Push({{"tid", 101 + index % 40}, {"c", -1}, {"tax", 0}});
  return {{"tax", 5}, {"d", 10}, {"l", items}};
}

void OpenShop(benchmark::State& state) {
  TestClient client({.start = "city"});
  const Value reply = Reply("shop", "list", ShopList());
  auto& shop = client.Main().Module<cShop>();
  for (auto _ : state) {
    state.PauseTiming();
    // The shop is taken down, given its id and shown again while the clock stands, in this order,
    // so that each reply fills a window opened anew and not one that holds the items of the pass
    // before.
    shop.Destroy();
    shop.SetShopId(1);
    shop.Show();
    client.Settle();
    state.ResumeTiming();
    client.Reply(reply);
  }
}
BENCHMARK(OpenShop)->Name("Open/Shop")->Unit(benchmark::kMicrosecond);

}  // namespace
