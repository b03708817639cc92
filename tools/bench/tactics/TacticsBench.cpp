/*
 * Times two steps of setting up a hero's tactics: changing the army by one unit and receiving the
 * list of 300 artefacts. The client gets generated XML in place of the content's files, and the id
 * lists in the replies cover the same ranges as that XML. Each benchmark first sends the hero
 * window and clicks into the right section at a fixed point, so its clicks depend on where the
 * window's layout puts the controls.
 */
#include <benchmark/benchmark.h>

#include "tools/scenario/TestClient.h"

namespace {

constexpr int UNIT_TYPES = 126, ITEM_TYPES = 300;

// Nine races of seven levels, each with its upgrade.
QString Units() {
  QString xml = "<DATA>";
  for (int id = 1; id <= UNIT_TYPES; ++id) {
    // Fourteen ids make a race: the first seven are the plain levels, the next seven their
    // upgrades. Id 1 gives race 1, level 1, sublevel 1 and LEAD 5; id 8 gives level 1, sublevel 2
    // and LEAD 26; id 15 begins race 2; id 126 closes race 9 with level 7 and LEAD 44.
    const int place = (id - 1) % 14;
    xml +=
        QString(R"(<UNIT ID="%1" MID="%2" CODE="spearman" RID="%3" LEVEL="%4" SUBLEVEL="%5" LEAD="%6" HIRE="1.01"/>)")
            .arg(id)
            .arg(1000 + id)
            .arg(1 + (id - 1) / 14)
            .arg(1 + place % 7)
            .arg(place < 7 ? 1 : 2)
            .arg(5 + place * 3);
  }
  return xml + "</DATA>";
}

// Three hundred artefacts spread over the worn item types.
QString Items() {
  static constexpr int TYPES[][2] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 9}, {11, 14}};
  QString xml = "<DATA>";
  for (int index = 0; index < ITEM_TYPES; ++index) {
    // The nine pairs are dealt in turn: item 1008 gets type 11 and slot 14, and item 1009 starts
    // again with type 2. As 300 is 33 * 9 + 3, the first three types get 34 items and the others
    // 33.
    const auto& [type, slot] = TYPES[index % std::size(TYPES)];
    xml += QString(R"(<ITEM ID="%1" SUB_ID="%2" SLOTS="%3" BLOCKS="" TP="%4"/>)")
               .arg(1000 + index)
               .arg(type)
               .arg(slot)
               .arg(10 + index);
  }
  return xml + "</DATA>";
}

// Their pictures, which the real content has: a missing one would be asked for again at every opening.
Value ItemPictures() {
  Value files = {{"xml/items.xml", Items()}};
  for (int index = 0; index < ITEM_TYPES; ++index) {
    // The names must follow the ids given in the XML, 1000 to 1299.
    files.Set(QString("pics/items/%1.png").arg(1000 + index), {{"picture", Value::List({60, 60})}});
  }
  return files;
}

Value Budget() { return {{"tp", 100000}, {"tap", 0}, {"tip", 0}, {"tspp", 0}, {"tskp", 0}, {"top", 0}}; }

Value HeroWindow() {
  return Value::List({{{"m", "user"},
                       {"a", "settactichero"},
                       {"p",
                        {{"h", {{"hid", 9001}, {"hname", "Святогор"}, {"thid", 1}, {"level", 10}, {"tpnt", 100000}}},
                         {"p", {{"params", {{"level", 10}}}}}}}}});
}

Value Payload(const char* action, const char* listKey, int first, int count, const Value& extra) {
  Value ids = Value::List();
  // Runs to first + count - 1: 1 to 126 for the units, 1000 to 1299 for the items.
  for (int id = first; id < first + count; ++id) ids.Push(id);
  Value payload = Budget();
  payload.Set("tids", ids);
  payload.Set(listKey, extra);
  return Value::List({{{"m", "hero"}, {"a", action}, {"p", payload}}});
}

void ArmyStep(benchmark::State& state) {
  TestClient client({.start = "map", .files = {{"xml/units.xml", Units()}}});
  client.Reply(HeroWindow());
  client.Click(Point{185, 105});
  client.Reply(Payload("get_tacticarmy", "u", 1, UNIT_TYPES, Value::List()));
  bool up = true;
  for (auto _ : state) {
    // Up and down again on the first offer: every limit, headroom text and grey filter is recomputed each time.
    client.Click(Point{86, up ? 270 : 281});
    // Two rounds bring the army back to where it was, so however many rounds run, the choice does
    // not drift towards a limit.
    up = !up;
  }
}
BENCHMARK(ArmyStep)->Name("Tactics/ArmyStep")->Unit(benchmark::kMicrosecond);

void OpenItems(benchmark::State& state) {
  TestClient client({.start = "map", .files = ItemPictures()});
  client.Reply(HeroWindow());
  client.Click(Point{290, 105});
  const Value reply = Payload("get_tacticitems", "i", 1000, ITEM_TYPES, Value::List());
  // The section stays open between rounds, so from the second one on the reply comes to a list
  // that was already delivered.
  for (auto _ : state) client.Reply(reply);
}
BENCHMARK(OpenItems)->Name("Open/TacticItems/300")->Unit(benchmark::kMicrosecond);

}  // namespace
