#include "tools/scenario/Process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/base/Numbers.h"
#include "platform/storage/Files.h"

namespace scenario {
namespace {

constexpr int WALL_CLOCK_FACTOR = 10;
constexpr int THREAD_END_MS = 10'000;
constexpr int MEMORY_SIGNAL = SIGUSR2;
constexpr auto MEMORY_CHECK_PERIOD = std::chrono::milliseconds(20);

// The memory watcher: a thread of its own, which ends before every copy is made.
struct {
  std::atomic<long> limitMiB = 0;
  std::mutex mutex;
  std::condition_variable wakeUp;
  bool isEnding = false;
  std::thread* thread = nullptr;  // so that no process ends with a joinable thread to destroy
} watcher;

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

// A step can take gigabytes at once, so the memory is watched all the time rather than between steps.
void WatchMemory() {
  std::unique_lock lock(watcher.mutex);
  while (!watcher.wakeUp.wait_for(lock, MEMORY_CHECK_PERIOD, [] { return watcher.isEnding; })) {
    const long limit = watcher.limitMiB;
    if (limit > 0 && ResidentMiB() > limit) {
      std::signal(MEMORY_SIGNAL, SIG_DFL);
      kill(getpid(), MEMORY_SIGNAL);
    }
  }
}

// A thread that is starting or running at a copy may hold locks that the copy would wait for forever.
void EndMemoryWatcher() {
  if (!watcher.thread) return;
  {
    const std::lock_guard lock(watcher.mutex);
    watcher.isEnding = true;
  }
  watcher.wakeUp.notify_all();
  watcher.thread->join();
  delete std::exchange(watcher.thread, nullptr);
  watcher.isEnding = false;
}

// An exception must not carry the copy on into its parent's code.
[[noreturn]] void WorkAndExit(const std::function<void()>& work) noexcept {
  work();
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace

// Reads /proc/self/statm with system calls alone, so that the watcher never holds a lock that a copy of the process
// could inherit.
long ResidentMiB() {
  char text[128] = {};
  const int file = open("/proc/self/statm", O_RDONLY);
  if (file < 0) return 0;
  const ssize_t size = read(file, text, sizeof text - 1);
  close(file);
  // The second number counts the resident pages.
  const char* digit = size > 0 ? std::strchr(text, ' ') : nullptr;
  long pages = 0;
  for (digit = digit ? digit + 1 : text + sizeof text - 1; *digit >= '0' && *digit <= '9'; ++digit) {
    pages = pages * 10 + (*digit - '0');
  }
  return pages * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

double UsedSeconds() {
  rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakResidentMiB() {
  rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

pid_t Fork(const std::function<void()>& work) {
  EndPooledThreads();
  EndMemoryWatcher();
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

void LimitMemory(long mebibytes) {
  watcher.limitMiB = mebibytes;
  if (mebibytes > 0 && !watcher.thread) watcher.thread = new std::thread(WatchMemory);
}

QString DescribeEnd(int status, double ownSeconds, long ownMiB) {
  if (!WIFSIGNALED(status)) return QString("crashed (exit code %1)").arg(WEXITSTATUS(status));
  const int signal = WTERMSIG(status);
  if (signal == MEMORY_SIGNAL && ownMiB > 0) return QString("held more than its %1 MiB of memory").arg(ownMiB);
  if (signal == MEMORY_SIGNAL) return "used gigabytes of memory";
  if (signal == SIGPROF && ownSeconds > 0) return QString("took more than its %1 s of processor time").arg(ownSeconds);
  return signal == SIGPROF || signal == SIGALRM ? "hung" : QString("crashed (%1)").arg(strsignal(signal));
}

}  // namespace scenario
