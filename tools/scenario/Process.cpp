#include "tools/scenario/Process.h"

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThreadPool>
#include <csignal>
#include <cstring>

#include "platform/base/Numbers.h"

namespace scenario {
namespace {

constexpr int WALL_CLOCK_FACTOR = 10;

void SetTimer(int kind, double seconds) {
  const itimerval timer = {.it_value = {ToInt(seconds), ToInt(std::fmod(seconds, 1) * 1e6)}};
  setitimer(kind, &timer, nullptr);
}

// An exception must not carry the copy on into its parent's code.
[[noreturn]] void WorkAndExit(const std::function<void()>& work) noexcept {
  work();
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace

pid_t Fork(const std::function<void()>& work) {
  // Qt scales and converts large pictures on pooled threads, and a copy would wait for threads that it does not have.
  QThreadPool::globalInstance()->waitForDone();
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
