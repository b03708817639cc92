#include <benchmark/benchmark.h>

#include "brindlefen/areas/chat/cLog.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "platform/base/Clock.h"
#include "tools/scenario/TestClient.h"

namespace {

Value Messages(int first, int count) {
  Value messages;
  for (int number = first; number < first + count; ++number) {
    const Value speech = {{"time", 1'700'000'000 + number * 60},
                          {"ch", 2},
                          {"from", {{"n", "Герой" + QString::number(number)}}},
                          {"msg", "Ищу спутников для похода на болота, сбор у ворот " + QString::number(number)}};
    messages.Push({{"m", 1}, {"p", speech}});
  }
  return Value::List({{{"m", "c"}, {"a", "a"}, {"p", messages}}});
}

void Line(benchmark::State& state) {
  TestClient client({.start = "city"});
  int number = 100;
  client.Reply(Messages(0, number));
  for (auto _ : state) client.Reply(Messages(number++, 1));
}
BENCHMARK(Line)->Name("Chat/Line")->Unit(benchmark::kMicrosecond);

void LogEntry(benchmark::State& state) {
  TestClient client({.start = "boot"});
  const auto log = New<cLog>(client.Main(), {.box = {.width = 180, .height = 600}});
  log->Make();
  for (int count = 0; count < state.range(0); ++count) log->AddText("An entry<br>");
  Clock::Advance(0);
  // The log shows its entries once the present work is over.
  for (auto _ : state) {
    log->AddText("One more entry<br>");
    Clock::Advance(0);
  }
}
BENCHMARK(LogEntry)->Name("Chat/LogEntry")->Arg(10)->Arg(10'000)->Iterations(100)->Unit(benchmark::kMicrosecond);

// A chat tab's view, as the tab makes it, with a full store of lines: ordinary ones, or each with a word that the
// tab's width holds only at a smaller size.
Ref<cMarkupView> FullTab(TestClient& client, int lines, bool withLongWords) {
  const auto view = client.Main().GetDialogSprite()->AddChild(
      New<cMarkupView>({.width = 180, .height = 600, .format = {.size = 12, .color = 0xFFFFFF}, .keepWordsWhole = 0}));
  for (int number = 0; number < lines; ++number) {
    view->Append(
        Markup::Own(QString("<font color='#FFE794'><a href='event:name%1'>Герой%1:</a></font><br>Ищу спутников "
                            "для похода на болота, %2 сбор у ворот %1<br>")
                        .arg(number)
                        .arg(withLongWords ? "достопримечательность" : "скорее")));
  }
  Clock::Advance(0);
  return view;
}

// The size of a full tab's text goes up a point and back, as the tab's buttons change it: ordinary lines (0), lines
// each with a long word (1), and those again in a fresh tab at each change, which sees the size for the first time (2).
void FontSize(benchmark::State& state) {
  TestClient client({.start = "boot"});
  Ref<cMarkupView> view = FullTab(client, 100'000, state.range(0) != 0);
  double size = 12;
  for (auto _ : state) {
    if (state.range(0) == 2) {
      state.PauseTiming();
      view->Destroy();
      view = FullTab(client, 100'000, true);
      size = 12;
      state.ResumeTiming();
    }
    view->SetFontSize(size = size == 12 ? 13 : 12);
    Clock::Advance(0);
  }
}
BENCHMARK(FontSize)->Name("Chat/FontSize")->Arg(0)->Arg(1)->Arg(2)->Iterations(4)->Unit(benchmark::kMillisecond);

// Ctrl+Right from the first line of a full tab whose lines hold no word but the last one.
void WordStep(benchmark::State& state) {
  TestClient client({.start = "boot"});
  const auto view = client.Main().GetDialogSprite()->AddChild(
      New<cMarkupView>({.width = 180, .height = 600, .format = {.size = 12, .color = 0xFFFFFF}}));
  for (int number = 0; number < 100'000; ++number) view->Append("<font color='#FFE794'>—— · ——</font><br>");
  view->Append("слово<br>");
  Clock::Advance(0);
  client.Click(view->LocalToGlobal({5, 5}));
  for (auto _ : state) {
    client.Key("ctrl+home");
    client.Key("ctrl+right");
  }
}
BENCHMARK(WordStep)->Name("Chat/WordStep")->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
