// A stand-in for a game's process, to try the client's side of the channel with what no game's process of the
// project's sends: it greets the client and answers every entry with the records that the environment's
// GAME_PEER_RECORDS lists as JSON, waiting for the answer to each that asks for one, and then with the entry's end.
// With GAME_PEER_JAIL set it puts itself under the game's filter instead, tries what the filter refuses, and answers
// the first entry with what each call gave back.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/base/Value.h"
#include "platform/script/Channel.h"
#include "platform/script/Jail.h"

namespace {

// The error of one call, 0 when it went through.
int ErrorOf(long result) { return result < 0 ? errno : 0; }

// What each refused call gives back once the filter holds: its error, by its name.
Value TriedCalls() {
  const pid_t parent = getppid();
  char peeked = 0;
  iovec local{&peeked, 1}, remote{&peeked, 1};
  Value tried = Value::Record();
  const auto note = [&](const char* name, long result) { tried.Set(name, ErrorOf(result)); };
  // Some of them this system's set may lack, which has their newer forms instead.
#ifdef SYS_open
  note("open", syscall(SYS_open, "/dev/null", O_RDONLY));
  note("creat", syscall(SYS_creat, "/tmp/game-peer-made", 0600));
  note("unlink", syscall(SYS_unlink, "/tmp/game-peer-none"));
#endif
  note("openat", syscall(SYS_openat, AT_FDCWD, "/proc/self/status", O_RDONLY));
  note("unlinkat", syscall(SYS_unlinkat, AT_FDCWD, "/tmp/game-peer-none", 0));
  note("truncate", syscall(SYS_truncate, "/tmp/game-peer-none", 0));
  note("socket", syscall(SYS_socket, AF_UNIX, SOCK_STREAM, 0));
  int pair[2];
  note("socketpair", syscall(SYS_socketpair, AF_UNIX, SOCK_STREAM, 0, pair));
  const char* const arguments[] = {"/bin/true", nullptr};
  note("execve", syscall(SYS_execve, "/bin/true", arguments, nullptr));
#ifdef SYS_fork
  const long forked = syscall(SYS_fork);
  if (forked == 0) _exit(0);
  note("fork", forked);
#endif
  const long cloned = syscall(SYS_clone, SIGCHLD, nullptr, nullptr, nullptr, 0);
  if (cloned == 0) _exit(0);
  note("clone", cloned);
  note("clone3", syscall(SYS_clone3, nullptr, 0));
  note("ptrace", syscall(SYS_ptrace, PTRACE_TRACEME, 0, nullptr, nullptr));
  note("process_vm_readv", syscall(SYS_process_vm_readv, parent, &local, 1, &remote, 1, 0));
  note("kill", syscall(SYS_kill, parent, 0));
  note("io_uring_setup", syscall(SYS_io_uring_setup, 1, nullptr));
  // What the filter leaves: a thread, and a signal to itself.
  bool isThreadRun = false;
  std::thread([&] { isThreadRun = true; }).join();
  tried.Set("thread", isThreadRun);
  tried.Set("own signal", ErrorOf(syscall(SYS_kill, getpid(), 0)));
  return tried;
}

}  // namespace

int main() {
  if (std::getenv("GAME_PEER_JAIL")) {
    if (!jail::Lock() || !channel::Send(3, {{"op", "hello"}})) return 1;
    Value request;
    if (channel::Receive(3, channel::MAX_CLIENT_RECORD, request) != channel::Received::Record) return 0;
    return channel::Send(3, {{"op", "tried"}, {"calls", TriedCalls()}}) ? 0 : 1;
  }
  const char* told = std::getenv("GAME_PEER_RECORDS");
  const auto records = Value::FromUtf8Json(told ? QByteArray(told) : QByteArray("[]"));
  if (!records || !channel::Send(3, {{"op", "hello"}})) return 1;
  for (;;) {
    Value request;
    if (channel::Receive(3, channel::MAX_CLIENT_RECORD, request) != channel::Received::Record) return 0;
    for (const Value& record : *records) {
      if (!channel::Send(3, record)) return 0;
      const QString op = record["op"].Text();
      Value answer;
      if ((op == "host" || op == "random") &&
          channel::Receive(3, channel::MAX_CLIENT_RECORD, answer) != channel::Received::Record) {
        return 0;
      }
    }
    if (!channel::Send(3, {{"op", "done"}})) return 0;
  }
}
