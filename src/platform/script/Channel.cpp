#include "platform/script/Channel.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace channel {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Reads that many bytes, waiting until the deadline at the most.
Received ReadAll(int fd, char* into, std::size_t size, std::optional<SteadyClock::time_point> deadline) {
  std::size_t done = 0;
  while (done < size) {
    int waitMs = -1;
    if (deadline) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - SteadyClock::now()).count();
      if (left <= 0) return Received::TimedOut;
      waitMs = static_cast<int>(std::min<long long>(left, INT_MAX));
    }
    pollfd watched{.fd = fd, .events = POLLIN, .revents = 0};
    const int ready = poll(&watched, 1, waitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return Received::Closed;
    if (ready == 0) continue;  // the deadline is looked at again above
    const ssize_t got = read(fd, into + done, size - done);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return Received::Closed;
    done += static_cast<std::size_t>(got);
  }
  return Received::Record;
}

// A child that ends without being asked to has crashed, whether by a signal or by an exit code of its own, as a
// sanitizer's report ends it; or the system ended it for the processor time that it took.
QString Described(int status) {
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
    return "went past the processor time that the system allows it";
  return WIFSIGNALED(status) ? QString("crashed (%1)").arg(strsignal(WTERMSIG(status)))
                             : QString("crashed (exit code %1)").arg(WEXITSTATUS(status));
}

}  // namespace

bool Send(int fd, const Value& record) {
  const QByteArray body = record.ToJson().toUtf8();
  const auto size = static_cast<std::uint32_t>(body.size());
  QByteArray whole(4, '\0');
  for (int i = 0; i < 4; ++i) whole[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  whole += body;
  return SendBytes(fd, whole.constData(), static_cast<std::size_t>(whole.size()));
}

bool SendBytes(int fd, const char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    // A peer that has gone is told by the result, not by a signal that would end this program.
    const ssize_t sent = send(fd, bytes + done, size - done, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    done += static_cast<std::size_t>(sent);
  }
  return true;
}

Received ReceiveBytes(int fd, char* into, std::size_t size, std::optional<SteadyClock::time_point> deadline) {
  return ReadAll(fd, into, size, deadline);
}

Received Receive(int fd, std::size_t most, Value& record, std::optional<SteadyClock::time_point> deadline) {
  unsigned char head[4];
  if (const Received got = ReadAll(fd, reinterpret_cast<char*>(head), 4, deadline); got != Received::Record) return got;
  const std::uint32_t size = head[0] | head[1] << 8 | head[2] << 16 | static_cast<std::uint32_t>(head[3]) << 24;
  if (size > most) return Received::Malformed;
  QByteArray body(static_cast<qsizetype>(size), Qt::Uninitialized);
  if (const Received got = ReadAll(fd, body.data(), size, deadline); got != Received::Record) return got;
  auto parsed = Value::FromUtf8Json(body);
  if (!parsed || !parsed->IsRecord()) return Received::Malformed;
  record = std::move(*parsed);
  return Received::Record;
}

bool Child::Start(const char* name) {
  End();
  ended_.clear();
  exitCode_ = -1;
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return false;
  self[length] = '\0';
  const QByteArray path = QByteArray(self, length).left(QByteArray(self, length).lastIndexOf('/') + 1) + name;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  // What the program prints goes nowhere: it has no descriptor of this one's standard streams. The null device lies
  // past the descriptors that the child sets, so that none of them replaces it before it is used.
  int nowhere = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (nowhere >= 0 && nowhere < 4) {
    const int moved = fcntl(nowhere, F_DUPFD_CLOEXEC, 4);
    close(nowhere);
    nowhere = moved;
  }
  const pid_t parent = getpid();
  const long mostDescriptors = sysconf(_SC_OPEN_MAX);
  const pid_t pid = fork();
  if (pid < 0) {
    close(ends[0]);
    close(ends[1]);
    if (nowhere >= 0) close(nowhere);
    return false;
  }
  if (pid == 0) {
    // Only what may be called between fork and exec: the child ends with this program, and its end of the channel
    // becomes descriptor 3, open across exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (ends[1] == 3 ? fcntl(3, F_SETFD, 0) < 0 : dup2(ends[1], 3) < 0) _exit(127);
    for (int fd = 0; fd < 3; ++fd) {
      if (nowhere < 0 ? close(fd) != 0 && errno != EBADF : dup2(nowhere, fd) < 0) _exit(127);
    }
    // Nothing else of the client's is handed on: whatever it holds open without closing on exec is closed here.
    if (close_range(4, ~0U, 0) != 0) {
      for (long fd = 4; fd < mostDescriptors; ++fd) close(static_cast<int>(fd));
    }
    char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
    execv(path.constData(), arguments);
    _exit(127);
  }
  close(ends[1]);
  if (nowhere >= 0) close(nowhere);
  pid_ = pid;
  fd_ = ends[0];
  return true;
}

double Child::ProcessorMs() const {
  clockid_t clock{};
  timespec spent{};
  if (pid_ <= 0 || clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &spent) != 0) return -1;
  return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

std::size_t Child::ResidentBytes() const {
  if (pid_ <= 0) return 0;
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/statm", static_cast<int>(pid_));
  std::FILE* file = std::fopen(path, "r");
  if (!file) return 0;
  unsigned long size = 0, resident = 0;
  const bool read = std::fscanf(file, "%lu %lu", &size, &resident) == 2;
  std::fclose(file);
  return read ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

void Child::End() {
  if (fd_ >= 0) close(std::exchange(fd_, -1));
  if (pid_ <= 0) return;
  int status = 0;
  pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == 0) {
    kill(pid_, SIGKILL);
    while ((done = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
  } else if (done == pid_ && ended_.isEmpty()) {
    ended_ = Described(status);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_ = -1;
}

QString Child::HowItEnded() {
  if (pid_ > 0) {
    // Its end of the channel is closed, so it has ended or is about to; one that lingers is ended.
    int status = 0;
    pid_t done = 0;
    for (int look = 0; look < 100 && (done = waitpid(pid_, &status, WNOHANG)) == 0; ++look) usleep(2000);
    if (done == 0) {
      kill(pid_, SIGKILL);
      while ((done = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
      }
    }
    if (done == pid_) {
      ended_ = Described(status);
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_ = -1;
    if (fd_ >= 0) close(std::exchange(fd_, -1));
  }
  return ended_;
}

}  // namespace channel
