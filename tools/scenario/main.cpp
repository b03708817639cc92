// Runs scenario files; docs/testing.md describes them.

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include "platform/system/Memory.h"
#include "tools/scenario/Program.h"
#include "tools/scenario/Runner.h"
#include "tools/scenario/Step.h"

int main(int argc, char** argv) {
  const scenario::Program application(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription("Drives the whole client through scenario files, without a window.");
  parser.addHelpOption();
  parser.addPositionalArgument("paths", "Scenario files, or folders of them.", "FILE.json...");
  parser.addOptions({
      {"shots", "Write the pictures of the \"shot\" steps into the folder.", "DIR"},
      {"tree", "Print the display tree at the end of each case."},
      {"figures", "Print the processor time and the memory of each case that has bounds of its own."},
      {"case", "Run only the cases whose name contains the text.", "TEXT"},
      {"jobs", "How many cases run side by side.", "N", QString::number(QThread::idealThreadCount())},
      {"limit",
       "The processor time after which a case counts as hung; under the sanitizers, which slow the client "
       "several times over, four times as much unless it is given.",
       "SECONDS", "30"},
      {"windows", "Add to the file the classes of the windows that the cases showed, one a line.", "FILE"},
  });
  parser.process(application);
  // `showHelp` ends the process with code 2, so at least one path is given from here on.
  if (parser.positionalArguments().isEmpty()) parser.showHelp(2);

  std::vector<scenario::Case> cases = scenario::ReadCases(parser.positionalArguments());
  // A case with a problem stays whatever its name, so the filter cannot hide it. Without "case"
  // the filter text is empty, which every name contains, and all cases stay.
  std::erase_if(cases, [&](const scenario::Case& each) {
    return each.problem.isEmpty() && !each.form["name"].Text().contains(parser.value("case"));
  });
  // While this folder is empty, the "shot" step only settles the client and writes nothing.
  if (parser.isSet("shots")) scenario::ShotsFolder() = QDir(parser.value("shots")).absolutePath();
  // Trees force a single job, so that the output of cases running side by side cannot mix.
  // Otherwise at least one job runs, even for 0 or a text that is no number. The default limit of
  // 30 seconds becomes 120 on a sanitized heap, but a limit given by hand is taken as it is.
  scenario::RunOptions options = {.jobs = parser.isSet("tree") ? 1 : std::max(parser.value("jobs").toInt(), 1),
                                  .limitSeconds = std::max(parser.value("limit").toDouble(), 0.0) *
                                                  (HeapIsSanitized() && !parser.isSet("limit") ? 4 : 1),
                                  .printsTrees = parser.isSet("tree"),
                                  .printsFigures = parser.isSet("figures"),
                                  .windowsFile = parser.value("windows")};
  // The exceptions are read before any case runs, so a file that cannot be read ends the program
  // at once with its message and code 1.
  try {
    options.sweep = scenario::SweepExceptions::Read(SWEEP_EXCEPTIONS);
  } catch (const StepFailure& error) {
    scenario::PrintLine(error.what());
    return 1;
  }
  // Only a run of every case can tell that an exception is no longer needed.
  const QString everyCase = QFileInfo(SWEEP_EXCEPTIONS).canonicalPath();
  // The callback below writes into this by reference, so it has to outlive RunCases. It stays
  // empty, and cannot fail the run, when the callback is not set.
  QStringList unused;
  // The one path must be the very folder that holds the exceptions file. Canonical paths make a
  // relative path or a symbolic link to it count as well.
  if (!parser.isSet("case") && parser.positionalArguments().size() == 1 &&
      QFileInfo(parser.positionalArguments()[0]).canonicalFilePath() == everyCase) {
    options.onUnusedExceptions = [&unused](const QStringList& lines) { unused = lines; };
  }
  const QStringList sharedShots = scenario::SharedShots(cases);
  for (const QString& line : sharedShots) scenario::PrintLine(line);
  const int failed = scenario::RunCases(cases, options, scenario::PrintLine);
  for (const QString& line : unused) scenario::PrintLine("an exception of the sweep covered nothing: " + line);
  // `std::ssize` is signed, like `failed`, so the subtraction mixes no signed and unsigned
  // numbers. Twelve cases with two failures print "10 passed, 2 failed".
  scenario::PrintLine(QString("%1 passed, %2 failed").arg(std::ssize(cases) - failed).arg(failed));
  // Failed cases are not the only cause of code 1: an unused exception or a reported shared shot
  // is enough. So is an empty list of cases, which keeps a filter that matches nothing from
  // passing as success.
  return failed == 0 && unused.isEmpty() && sharedShots.isEmpty() && !cases.empty() ? 0 : 1;
}
