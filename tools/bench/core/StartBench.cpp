#include <benchmark/benchmark.h>

#include "brindlefen/pGame/catalogue/cCatalogue.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "tools/scenario/TestClient.h"

namespace {

struct Kind {
  const char* name;
  int count;
};

constexpr Kind KINDS[] = {{"item", 5000}, {"unit", 500}, {"object", 2000}};

QString Repeated(const QString& record, int count) {
  QString xml;
  for (int id = 1; id <= count; ++id) xml += QString(record).replace(u'#', QString::number(id));
  return "<LIST>" + xml + "</LIST>";
}

void Catalogue(benchmark::State& state) {
  QStringList descriptors;
  QString texts;
  for (const auto& [name, count] : KINDS) {
    descriptors << Repeated("<R ID='#' SUB_ID='5' SLOTS='4' STACK='f'><PRICE><ITEM ID='31' COUNT='#'/></PRICE></R>",
                            count);
    texts += Repeated(QString("<%1 id='#'><name>Меч #</name><text>Выкован в болотной кузнице.</text></%1>").arg(name),
                      count);
  }
  texts = "<DATA>" + texts + "</DATA>";

  for (auto _ : state) {
    for (const QString& xml : descriptors) {
      cDescriptors table("ID");
      table.Read(XmlNode::Parse(xml));
      benchmark::DoNotOptimize(table.ById(1));
    }
    cLocalizer::ReadTexts(texts);
  }
}
BENCHMARK(Catalogue)->Name("Start/Catalogue")->Unit(benchmark::kMicrosecond);

// The client from nothing to its first screen painted: the sample content read, the interface pictures decoded, and
// the login form shown, or the hero entered in the city. Its end is not timed.
void Start(benchmark::State& state, const QString& start) {
  for (auto _ : state) {
    auto client = std::make_unique<TestClient>(TestClient::Options{.start = start});
    client->Wait(0);
    state.PauseTiming();
    client.reset();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(Start, Login, "login")->Name("Start/Login")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, City, "city")->Name("Start/City")->Unit(benchmark::kMillisecond);

}  // namespace
