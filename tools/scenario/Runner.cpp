// Reaching a start state costs more than most cases do. So cases with the same setting form batches: one process
// reaches the state, and each case goes on in a copy of that process.

#include "tools/scenario/Runner.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "platform/base/PerRun.h"
#include "tools/scenario/Process.h"
#include "tools/scenario/Program.h"
#include "tools/scenario/Screen.h"
#include "tools/scenario/Step.h"

namespace scenario {
namespace {

constexpr int MIN_BATCH_SIZE = 4;
constexpr int MAX_BATCH_SIZE = 40;

// How far a case has come. It lies in memory that all processes share, so it outlasts a crash.
struct Outcome {
  void Fail(const QString& message) {
    if (!hasFailed) qstrncpy(failure, qUtf8Printable(message), sizeof failure);
    hasFailed = true;
  }

  int step;  // from 1; 0 on the way to the start state, and past the last while the client ends
  bool hasPassed;
  bool hasFailed;
  double seconds;  // the processor time of its steps, once it has ended
  long peakMiB;
  char failure[8192];
};

using Batch = std::vector<std::size_t>;

std::deque<Batch> MakeBatches(const std::vector<Case>& cases, int jobs) {
  std::map<QString, Batch> bySetting;
  for (std::size_t index = 0; index < cases.size(); ++index) {
    bySetting[cases[index].Setting().value_or(QString::number(index))].push_back(index);
  }
  std::deque<Batch> batches;
  for (const auto& [setting, members] : bySetting) {
    const std::size_t size = std::clamp<std::size_t>(members.size() / jobs + 1, MIN_BATCH_SIZE, MAX_BATCH_SIZE);
    for (std::size_t at = 0; at < members.size(); ++at) {
      if (at % size == 0) batches.emplace_back();
      batches.back().push_back(members[at]);
    }
  }
  std::ranges::stable_sort(batches, std::greater(), &Batch::size);
  return batches;
}

class Runner {
 public:
  Runner(const std::vector<Case>& cases, const RunOptions& options);
  Runner(const Runner&) = delete;
  ~Runner();

  int Run(const std::function<void(const QString&)>& onFailure);

 private:
  void RunBatch(const Batch& batch);
  void RunCase(std::size_t index, std::unique_ptr<TestClient>& client, int objectsBefore);
  void NoteEnd(std::size_t index, int status);
  bool NoteWindows(QStringList classes) const;
  QString FailureLine(std::size_t index) const;
  QString FiguresLine(std::size_t index) const;

  const std::vector<Case>& cases_;
  const RunOptions options_;
  // The cases' local files go here, so that none stays behind after a crash.
  const QTemporaryDir scratch_;
  std::span<Outcome> outcomes_;
  // Which lines of the sweep's exceptions have covered a finding, in memory that all processes share.
  std::span<char> excepted_;
};

// Memory that forked processes share; it outlasts a crash of theirs.
template <class T>
std::span<T> SharedArray(std::size_t count) {
  if (count == 0) return {};
  void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) qFatal("out of memory");
  return {static_cast<T*>(memory), count};
}

Runner::Runner(const std::vector<Case>& cases, const RunOptions& options)
    : cases_(cases),
      options_(options),
      outcomes_(SharedArray<Outcome>(cases.size())),
      excepted_(SharedArray<char>(options.sweep ? options.sweep->Size() : 0)) {}

Runner::~Runner() {
  munmap(outcomes_.data(), outcomes_.size_bytes());
  if (!excepted_.empty()) munmap(excepted_.data(), excepted_.size_bytes());
}

int Runner::Run(const std::function<void(const QString&)>& onFailure) {
  std::deque<Batch> waiting = MakeBatches(cases_, options_.jobs);
  std::map<pid_t, Batch> running;
  int failures = 0;
  while (!waiting.empty() || !running.empty()) {
    while (!waiting.empty() && std::ssize(running) < options_.jobs) {
      running[Fork([&] { RunBatch(waiting.front()); })] = waiting.front();
      waiting.pop_front();
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    for (const std::size_t index : ended ? ended.mapped() : Batch()) {
      NoteEnd(index, status);
      if (options_.printsFigures && (cases_[index].MostSeconds() > 0 || cases_[index].MostMiB() > 0)) {
        PrintLine(FiguresLine(index));
      }
      if (!outcomes_[index].hasFailed) continue;
      ++failures;
      onFailure(FailureLine(index));
    }
  }
  if (!options_.onUnusedExceptions || !options_.sweep) return failures;
  QStringList unused;
  for (int line = 0; line < options_.sweep->Size(); ++line) {
    if (!excepted_[line]) unused << options_.sweep->Text(line);
  }
  options_.onUnusedExceptions(unused);
  return failures;
}

void Runner::RunBatch(const Batch& batch) {
  qputenv("TMPDIR", scratch_.path().toUtf8());
  LimitTime(options_.limitSeconds);
  LimitMemory(options_.limitMiB);
  // Whatever this process held before is freed first, so that each case answers for the objects that outlive it.
  EndRun();
  const int objectsBefore = Object::LiveCount();
  std::unique_ptr<TestClient> client;
  try {
    client = std::make_unique<TestClient>(cases_[batch.front()].ClientOptions());
  } catch (const std::exception& error) {
    for (const std::size_t index : batch) outcomes_[index].Fail(error.what());
    return;
  }
  LimitTime(0);

  for (const std::size_t index : std::span(batch).first(batch.size() - 1)) {
    const pid_t copy = Fork([&] {
      client->UseNewFolder();
      RunCase(index, client, objectsBefore);
    });
    int status = 0;
    waitpid(copy, &status, 0);
    NoteEnd(index, status);
  }
  RunCase(batch.back(), client, objectsBefore);
}

// The tighter of the run's bound and the case's own; 0 stands for none.
template <class T>
T Tighter(T run, T own) {
  return run > 0 && own > 0 ? std::min(run, own) : std::max(run, own);
}

void Runner::RunCase(std::size_t index, std::unique_ptr<TestClient>& client, int objectsBefore) {
  LimitTime(Tighter(options_.limitSeconds, cases_[index].MostSeconds()));
  LimitMemory(Tighter(options_.limitMiB, cases_[index].MostMiB()));
  Outcome& outcome = outcomes_[index];
  const double secondsBefore = UsedSeconds();
  QStringList windows;
  std::optional<WindowSweep> sweep;
  if (options_.sweep) sweep.emplace(*options_.sweep, [this](int line) { excepted_[line] = 1; });
  try {
    // What the start state shows is swept before the first step.
    if (sweep) sweep->SweepOpened();
    for (const Value& step : cases_[index].form["steps"]) {
      ++outcome.step;
      Step::Run(*client, step);
      if (!options_.windowsFile.isEmpty()) windows << ShownWindowClasses();
      if (sweep) sweep->SweepOpened();
    }
    ++outcome.step;
  } catch (const std::exception& error) {
    outcome.Fail(error.what());
  }
  if (!NoteWindows(windows)) outcome.Fail("cannot add to " + options_.windowsFile);
  if (options_.printsTrees)
    std::printf("%s\n%s", qUtf8Printable(cases_[index].Title()), qUtf8Printable(client->Tree()));
  client.reset();
  if (const int left = Object::LiveCount() - objectsBefore; left > 0 && !outcome.hasFailed) {
    outcome.Fail(QString("%1 objects outlive the case, probably in a circle of references").arg(left));
  }
  outcome.hasPassed = !outcome.hasFailed;
  outcome.seconds = UsedSeconds() - secondsBefore;
  outcome.peakMiB = PeakResidentMiB();
}

void Runner::NoteEnd(std::size_t index, int status) {
  if (outcomes_[index].hasPassed) return;
  const Case& ended = cases_[index];
  const double ownSeconds =
      ended.MostSeconds() == Tighter(options_.limitSeconds, ended.MostSeconds()) ? ended.MostSeconds() : 0;
  const long ownMiB = ended.MostMiB() == Tighter(options_.limitMiB, ended.MostMiB()) ? ended.MostMiB() : 0;
  outcomes_[index].Fail(DescribeEnd(status, ownSeconds, ownMiB));
}

// False when the file could not take them all.
bool Runner::NoteWindows(QStringList classes) const {
  classes.removeDuplicates();
  if (options_.windowsFile.isEmpty() || classes.isEmpty()) return true;
  // Cases end side by side: each adds its lines in one write, which appending keeps whole.
  const QByteArray text = (classes.join('\n') + '\n').toUtf8();
  const int file = open(qUtf8Printable(options_.windowsFile), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  const bool isWritten = file >= 0 && write(file, text.constData(), text.size()) == text.size();
  if (file >= 0) close(file);
  return isWritten;
}

QString Runner::FailureLine(std::size_t index) const {
  constexpr int MAX_STEP_LENGTH = 160;
  const Outcome& outcome = outcomes_[index];
  const Value step = cases_[index].form["steps"][outcome.step - 1];
  QString place = outcome.step == 0 ? "at the start" : "at the end";
  if (!step.IsAbsent()) place = "step " + QString::number(outcome.step) + ' ' + step.ToJson().left(MAX_STEP_LENGTH);
  return (cases_[index].Title() + ": " + place + ": " + QString::fromUtf8(outcome.failure)).simplified();
}

QString Runner::FiguresLine(std::size_t index) const {
  const Outcome& outcome = outcomes_[index];
  if (!outcome.hasPassed) return cases_[index].Title() + ": did not end";
  return QString("%1: %2 s of processor time, %3 MiB at most")
      .arg(cases_[index].Title())
      .arg(outcome.seconds, 0, 'f', 2)
      .arg(outcome.peakMiB);
}

}  // namespace

int RunCases(const std::vector<Case>& cases, const RunOptions& options,
             const std::function<void(const QString&)>& onFailure) {
  return cases.empty() ? 0 : Runner(cases, options).Run(onFailure);
}

}  // namespace scenario
