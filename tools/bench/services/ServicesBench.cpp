/*
 * Times two windows with long lists, a picker of items to restore and a record book, and the
 * record book's filter. Both openings go through one loop that empties the dialog layer with the
 * timer paused and then times the reply. The filter works on a single window that stays open for
 * the whole benchmark.
 */
#include <benchmark/benchmark.h>

#include "brindlefen/cMain.h"
#include "tools/scenario/TestClient.h"

namespace {

// 300 items to restore, every third named and every third with added parameters, some socketed.
Value PickerReply() {
  Value items = Value::List();
  for (int index = 0; index < 300; ++index) {
    const Value item = {{"id", 1000 + index}, {"tid", 101 + index % 34}, {"c", 1}, {"d", 20}, {"dmax", 40}};
    // The remainders mix the cases: item 0 is named and socketed, item 1 has added parameters,
    // item 2 is plain, item 5 has sockets alone. In all, 100 are named, 100 have parameters and 60
    // have sockets.
    if (index % 3 == 0) item.Set("named", Value{{"name", "Клинок"}});
    if (index % 3 == 1) item.Set("addparams", Value{{"attack", 1}});
    if (index % 5 == 0) item.Set("jewelry", Value{{"list", Value::List()}, {"max_cnt", 2}, {"lmin", 1}, {"lmax", 3}});
    items.Push(item);
  }
  return Value::List({{{"m", "hero"}, {"a", "items_for_restore"}, {"p", {{"id", 7}, {"l", items}}}}});
}

// 500 records of ten object types, with their three links each.
Value RecordBookReply() {
  Value records = Value::List();
  for (int index = 0; index < 500; ++index) {
    // Every fourth record has "t" 0, the others a growing value, such as 37 for index 1. No two
    // records share a place: x repeats after 100 records, when y has grown by 20.
    records.Push({{"oid", index + 1},
                  {"tid", 2001 + index % 10},
                  {"mid", 1},
                  {"x", index % 100},
                  {"y", index / 5},
                  {"t", index % 4 == 0 ? 0 : index * 37}});
  }
  return Value::List({{{"m", "hero"}, {"a", "vizits"}, {"p", {{"l", records}}}}});
}

// Settles after the clearing, so that work it leaves pending is done while the caller's timer is
// still paused.
void ClearDialogs(TestClient& client) {
  cMain::ClearTarget(client.Main().GetDialogSprite());
  client.Settle();
}

// Each round opens the window of the reply anew.
void OpenEachRound(benchmark::State& state, const Value& reply) {
  TestClient client({.start = "city"});
  // An untimed first opening, so what the client does just once for this window stays out of the
  // figures, and the first round has a window to clear.
  client.Reply(reply);
  for (auto _ : state) {
    state.PauseTiming();
    ClearDialogs(client);
    state.ResumeTiming();
    client.Reply(reply);
  }
}

void OpenPicker(benchmark::State& state) { OpenEachRound(state, PickerReply()); }
BENCHMARK(OpenPicker)->Name("Open/Picker/300")->Unit(benchmark::kMicrosecond);

void OpenRecordBook(benchmark::State& state) { OpenEachRound(state, RecordBookReply()); }
BENCHMARK(OpenRecordBook)->Name("Open/RecordBook")->Unit(benchmark::kMicrosecond);

// One tick of "only not visited", and back.
void FilterRecordBook(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Reply(RecordBookReply());
  bool ticked = false;
  for (auto _ : state) {
    // The box is found by the picture it shows, so the flag must change with every click. A round
    // is one click, and the reported time averages ticking and unticking.
    client.Click(Target::Picture(ticked ? "checkbox/on" : "checkbox/off"));
    ticked = !ticked;
  }
}
BENCHMARK(FilterRecordBook)->Name("Open/RecordBook/Filter")->Unit(benchmark::kMicrosecond);

}  // namespace
