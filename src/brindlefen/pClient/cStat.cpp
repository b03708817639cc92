/*
 * Turns the timings of a server reply into whole milliseconds and hands them to the main log, the
 * message bar and the running request statistics. The action registered under "t" builds one
 * Timing that both log writers read, so they show the same figures. The main log is written
 * whenever logging is on, while the other two take only items that carry both a server time and a
 * full time.
 */
#include "brindlefen/pClient/cStat.h"

#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/RequestStats.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// Where one request's time went, in whole milliseconds.
struct Timing {
  // The times come in seconds. Network time is what the full time leaves after the server's, and
  // script time what the server's leaves after the database's: a full time of 1.5, a "t" of 0.4
  // and a database time of 0.1 give 1100 for the network and 300 for the script.
  explicit Timing(const Value& params)
      : full(Milliseconds(params["FullTimeExicution"])),
        client(Milliseconds(params["ProcessingTime"])),
        db(Milliseconds(params["db"]["t"])),
        net(full - Milliseconds(params["t"])),
        script(Milliseconds(params["t"]) - db),
        queries(NumberText(params["db"]["q"].Number())),
        actions(params["actions_str"].Text()),
        heading(cTimer::GetClockTime(cUtils::GetClientTime(), true) + " Статистика.") {}

  static double Milliseconds(const Value& seconds) { return Round(1000 * seconds.Number()); }

  // Members are initialised in this order, so full must stay before net and db before script,
  // which are worked out from them.
  double full, client, db, net, script;
  QString queries, actions, heading;
};

void LogTiming(cMain& main, const Timing& timing) {
  const auto log = [&main](const char* title, double ms) { main.Log(title + NumberText(ms) + "мс"); };
  main.Log(timing.heading);
  main.Log("Запросов к базе данных:\t" + timing.queries);
  log("Общее время на запрос:\t", timing.full);
  main.Log("в том числе,");
  log("\tпередача данных по сети:\t", timing.net);
  log("\tбаза данных:\t\t", timing.db);
  log("\tскрипт:\t\t", timing.script);
  log("Обработка данных клиентом:\t", timing.client);
  if (!timing.actions.isEmpty()) main.Log("Вызовы:\t" + timing.actions);
}

Markup NetworkLogEntry(const Timing& timing, double length) {
  const auto number = [](double value) { return Markup::Escaped(NumberText(value)); };
  const auto line = [&number](const char* title, double ms, double limit) {
    return Markup::Escaped(QString::fromUtf8(title)) +
           (ms > limit ? "<FONT COLOR='#FF0000'>" + number(ms) + "</FONT>" : number(ms)) + "мс\n";
  };
  return Markup::Escaped(timing.heading) + "\nОбъем данных: " + number(length) +
         " байт\nЗапросов к базе данных: " + Markup::Escaped(timing.queries) + "\n" +
         line("Общее время на запрос: ", timing.full, 2000) + "в том числе,\n" +
         line(" передача данных по сети: ", timing.net, 1000) + line(" база данных: ", timing.db, 1000) +
         line(" скрипт: ", timing.script, 1000) + line("Обработка клиентом: ", timing.client, 1000) +
         (timing.actions.isEmpty() ? Markup("\n") : "Вызовы: " + EscapeHtml(timing.actions) + "\n\n");
}

// Keeps a running mean without the old values; count must already include this one. With an
// average of 100 over three, a fourth value of 200 gives (100 * 3 + 200) / 4 = 125.
void Count(RequestStats::Measure& measure, double value, int count) {
  measure.avg = (measure.avg * (count - 1) + value) / count;
  if (value > measure.check) ++measure.aboveCheckCount;
}

}  // namespace

void cStat::EnumerateActions() { AddAction("t", &cStat::ActionTiming); }

void cStat::ActionTiming(const Value& params) {
  const Timing timing(params);
  if (main_.IsLogging()) LogTiming(main_, timing);
  // An item that answers no command of this run has no round trip to count.
  if (!params["t"].Exists() || !params.Has("FullTimeExicution")) return;

  const double length = params["DataLength"].Number();
  if (cMessageBar* sidePanel = main_.FindModule<cMessageBar>()) {
    sidePanel->UpdatePing(timing.full);
    sidePanel->AddToSystemLog(NetworkLogEntry(timing, length));
  }
  RequestStats& stats = main_.GetStats();
  // Raised before the calls to Count below, which divide by it.
  ++stats.count;
  stats.requests.bytes += length;
  Count(stats.db, timing.db, stats.count);
  Count(stats.script, timing.script, stats.count);
  Count(stats.client, timing.client, stats.count);
  Count(stats.net, timing.net, stats.count);
}
