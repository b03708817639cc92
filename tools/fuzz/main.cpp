// Throws whatever a server or a player might at the whole client; docs/testing.md describes it.

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QThread>

#include "platform/storage/Files.h"
#include "tools/fuzz/CaseMaker.h"
#include "tools/scenario/Garbler.h"
#include "tools/scenario/Program.h"
#include "tools/scenario/Runner.h"

namespace {

// The clock is read only between rounds, so a round that has begun runs to its end, and a larger
// number lets a run go further past its time. When 100 cases are asked for, the rounds hold 64 and
// 36.
constexpr int CASES_IN_A_ROUND = 64;

// Each finding raises exactly one of the last three counters, and the program returns 0 only while
// all three are 0.
struct Tally {
  int cases = 0;
  int inputs = 0;
  int crashes = 0;
  int hangs = 0;
  int markups = 0;  // texts that the client took as markup outside its doors
};

// Takes each line that RunCases reports for a finding. The ending "hung" is tested first, then the
// markup probe, and whatever matches neither counts as a crash.
void RunRound(const std::vector<scenario::Case>& cases, int jobs, Tally& tally) {
  scenario::RunCases(cases, {.jobs = jobs}, [&](const QString& line) {
    scenario::PrintLine(line);
    ++(line.endsWith("hung") ? tally.hangs : line.contains(scenario::MARKUP_PROBE) ? tally.markups : tally.crashes);
    for (const scenario::Case& each : cases) {
      // A case without a name has its file as its title, and the ".json" at the end keeps case 1-1
      // from matching a line about 1-12. The form is wrapped in a list because ReadCases takes
      // nothing else, so the finding can serve as a scenario later.
      if (line.startsWith(each.Title())) files::Write(each.file, Value::List({each.form}).ToJson().toUtf8());
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  const scenario::Program application(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription("Drives the whole client with garbled replies and random input.");
  parser.addHelpOption();
  parser.addPositionalArgument("paths", "The scenarios to start from; tests/scenarios by default.", "[FILE.json...]");
  parser.addOptions({
      {"seconds", "Begin no further round after so long.", "N", "60"},
      {"cases", "Run so many cases, however long they take.", "N"},
      {"seed", "The same seed gives the same cases.", "S", "1"},
      {"jobs", "How many cases run side by side.", "N", QString::number(QThread::idealThreadCount())},
      {"findings", "Write a scenario file for each finding into the folder.", "DIR", "findings"},
      {"known", "Print each module's actions and error codes that the cases may use, and run none."},
  });
  parser.process(application);

  const QStringList paths = parser.positionalArguments();
  std::vector<scenario::Case> models = scenario::ReadCases(paths.isEmpty() ? QStringList("tests/scenarios") : paths);
  // A file that could not be read comes back as a case with a problem and no form, from which the
  // maker could learn nothing.
  std::erase_if(models, [](const scenario::Case& model) { return !model.problem.isEmpty(); });
  // showHelp ends the program, so the maker is not built from an empty list.
  if (models.empty()) parser.showHelp(2);
  fuzz::CaseMaker maker(std::move(models), parser.value("seed").toUInt());
  if (parser.isSet("known")) {
    for (const QString& line : maker.Known()) scenario::PrintLine(line);
    return 0;
  }

  const bool isCounted = parser.isSet("cases");
  const int limit = isCounted ? parser.value("cases").toInt() : INT_MAX;
  // A timer of -1 never expires, so with "cases" the count alone ends the loop. Without it the
  // limit is INT_MAX and the clock decides.
  const QDeadlineTimer deadline(isCounted ? -1 : parser.value("seconds").toLongLong() * 1000);
  Tally tally;
  while (tally.cases < limit && !deadline.hasExpired()) {
    std::vector<scenario::Case> cases;
    while (std::ssize(cases) < CASES_IN_A_ROUND && tally.cases < limit) {
      // The number is raised before it is used and runs on across the rounds, so seed 7 names its
      // cases 7-1, 7-2 and so on, and no two share a findings file.
      const QString name = parser.value("seed") + '-' + QString::number(++tally.cases);
      cases.push_back({parser.value("findings") + '/' + name + ".json", maker.Make()});
      tally.inputs += cases.back().form["steps"].Size();
    }
    // toInt gives 0 for text that is no number, so the lower bound keeps at least one job.
    RunRound(cases, std::max(parser.value("jobs").toInt(), 1), tally);
  }
  scenario::PrintLine(QString("%1 cases, %2 inputs, %3 crashes, %4 hangs, %5 texts taken as markup")
                          .arg(tally.cases)
                          .arg(tally.inputs)
                          .arg(tally.crashes)
                          .arg(tally.hangs)
                          .arg(tally.markups));
  return tally.crashes + tally.hangs + tally.markups == 0 ? 0 : 1;
}
