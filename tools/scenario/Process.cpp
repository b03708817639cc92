#include "tools/scenario/Process.h"

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QThreadPool>
#include <algorithm>
#include <csignal>
#include <cstring>

#include "platform/base/Numbers.h"
#include "platform/storage/Files.h"

namespace scenario {
namespace {

constexpr int WALL_CLOCK_FACTOR = 10;
constexpr int THREAD_END_MS = 10'000;

void SetTimer(int kind, double seconds) {
  const itimerval timer = {.it_value = {ToInt(seconds), ToInt(std::fmod(seconds, 1) * 1e6)}};
  setitimer(kind, &timer, nullptr);
}

bool HasPooledThread() {
  const QString tasks = "/proc/self/task/";
  return std::ranges::any_of(QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot), [&](const QString& task) {
    return files::Read(tasks + task + "/comm").value_or("").contains("pooled");
  });
}

// Qt works on large pictures in pooled threads, and a copy would wait for threads that it does not have. A thread that
// Qt calls finished still frees its memory, and the copy would find the allocator locked.
void EndPooledThreads() {
  QThreadPool::globalInstance()->waitForDone();
  for (const QDeadlineTimer limit(THREAD_END_MS); HasPooledThread() && !limit.hasExpired();) QThread::msleep(1);
}

// An exception must not carry the copy on into its parent's code.
[[noreturn]] void WorkAndExit(const std::function<void()>& work) noexcept {
  work();
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace

pid_t Fork(const std::function<void()>& work) {
  EndPooledThreads();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) qFatal("cannot start a process: %s", std::strerror(errno));
  if (child == 0) WorkAndExit(work);
  return child;
}

void LimitTime(double seconds) {
  SetTimer(ITIMER_PROF, seconds);
  SetTimer(ITIMER_REAL, seconds * WALL_CLOCK_FACTOR);
}

QString DescribeEnd(int status) {
  if (!WIFSIGNALED(status)) return QString("crashed (exit code %1)").arg(WEXITSTATUS(status));
  const int signal = WTERMSIG(status);
  return signal == SIGPROF || signal == SIGALRM ? "hung" : QString("crashed (%1)").arg(strsignal(signal));
}

}  // namespace scenario
