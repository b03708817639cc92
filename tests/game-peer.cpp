// A stand-in for a game's process, to try the client's side of the channel with what no game's process of the
// project's sends: it greets the client and answers every entry with the records that the environment's
// GAME_PEER_RECORDS lists as JSON, waiting for the answer to each that asks for one, and then with the entry's end.
// With GAME_PEER_JAIL set it puts itself under the game's filter instead, tries what the filter refuses, from its main
// thread and from one that it made before the filter, and answers the first entry with what each call gave back; a
// second entry it answers by a call of the 32-bit set from another thread, which ends it.
#include <fcntl.h>
#include <linux/sockios.h>
#include <mqueue.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstdlib>
#include <future>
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
  // Signals by way of a descriptor, here the channel's: its owner, its signal and its signalling at all. The command
  // is also tried with more above its 32 bits, which the kernel does not read.
  note("fcntl F_SETOWN", syscall(SYS_fcntl, 3, F_SETOWN, parent));
  note("fcntl F_SETOWN group", syscall(SYS_fcntl, 3, F_SETOWN, -parent));
  note("fcntl F_SETOWN high", syscall(SYS_fcntl, 3, (1L << 32) | F_SETOWN, parent));
  f_owner_ex owner{F_OWNER_PID, parent};
  note("fcntl F_SETOWN_EX", syscall(SYS_fcntl, 3, F_SETOWN_EX, &owner));
  note("fcntl F_SETSIG", syscall(SYS_fcntl, 3, F_SETSIG, SIGWINCH));
  const long flags = syscall(SYS_fcntl, 3, F_GETFL);
  note("fcntl F_SETFL O_ASYNC", syscall(SYS_fcntl, 3, F_SETFL, flags | O_ASYNC));
  int value = parent;
  note("ioctl FIOSETOWN", syscall(SYS_ioctl, 3, FIOSETOWN, &value));
  note("ioctl SIOCSPGRP", syscall(SYS_ioctl, 3, SIOCSPGRP, &value));
  value = 1;
  note("ioctl FIOASYNC", syscall(SYS_ioctl, 3, FIOASYNC, &value));
  note("ioctl FIOASYNC high", syscall(SYS_ioctl, 3, (1L << 32) | FIOASYNC, &value));
  // Another process's limits, scheduling and memory. Where an argument is bad the kernel would say so by another
  // error than the filter's.
  rlimit limit{};
  note("prlimit64", syscall(SYS_prlimit64, parent, RLIMIT_NOFILE, nullptr, &limit));
  note("sched_setaffinity", syscall(SYS_sched_setaffinity, parent, 0, nullptr));
  note("sched_setscheduler", syscall(SYS_sched_setscheduler, parent, -1, nullptr));
  note("sched_setparam", syscall(SYS_sched_setparam, parent, nullptr));
  note("sched_setattr", syscall(SYS_sched_setattr, parent, nullptr, 0));
  note("ioprio_set", syscall(SYS_ioprio_set, 1, parent, -1));
  note("ioprio_set group", syscall(SYS_ioprio_set, 2, 0, -1));
  note("migrate_pages", syscall(SYS_migrate_pages, parent, 0, nullptr, nullptr));
  note("move_pages", syscall(SYS_move_pages, parent, 0, nullptr, nullptr, nullptr, 0));
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, parent);
  note("setpriority", syscall(SYS_setpriority, PRIO_PROCESS, parent, nice));
  note("setpriority group", syscall(SYS_setpriority, PRIO_PGRP, 0, nice));
  // Memory, messages and semaphores shared by key or by name.
  note("shmget", syscall(SYS_shmget, IPC_PRIVATE, 4096, IPC_CREAT | 0600));
  note("shmat", syscall(SYS_shmat, 0, nullptr, 0));
  note("shmctl", syscall(SYS_shmctl, 0, IPC_STAT, nullptr));
  note("msgget", syscall(SYS_msgget, IPC_PRIVATE, IPC_CREAT | 0600));
  note("msgsnd", syscall(SYS_msgsnd, 0, nullptr, 0, 0));
  note("msgrcv", syscall(SYS_msgrcv, 0, nullptr, 0, 0, IPC_NOWAIT));
  note("semget", syscall(SYS_semget, IPC_PRIVATE, 1, IPC_CREAT | 0600));
  note("semop", syscall(SYS_semop, 0, nullptr, 0));
  note("mq_open", syscall(SYS_mq_open, "game-peer", O_RDONLY, 0, nullptr));
  // Files by other ways than open, the network from the channel's socket, and namespaces.
  note("openat2", syscall(SYS_openat2, AT_FDCWD, "/dev/null", nullptr, 0));
  note("open_tree", syscall(SYS_open_tree, AT_FDCWD, "/tmp", 0));
  note("name_to_handle_at", syscall(SYS_name_to_handle_at, AT_FDCWD, "/tmp", nullptr, nullptr, 0));
  note("mknodat", syscall(SYS_mknodat, AT_FDCWD, "/tmp/game-peer-node", S_IFIFO | 0600, 0));
  note("linkat", syscall(SYS_linkat, AT_FDCWD, "/tmp/game-peer-none", AT_FDCWD, "/tmp/game-peer-link", 0));
  note("symlinkat", syscall(SYS_symlinkat, "/tmp", AT_FDCWD, "/tmp/game-peer-link"));
  note("renameat2", syscall(SYS_renameat2, AT_FDCWD, "/tmp/game-peer-none", AT_FDCWD, "/tmp/game-peer-new", 0));
  note("connect", syscall(SYS_connect, 3, nullptr, 0));
  note("bind", syscall(SYS_bind, 3, nullptr, 0));
  note("listen", syscall(SYS_listen, 3, 1));
  note("accept4", syscall(SYS_accept4, 3, nullptr, nullptr, 0));
  note("unshare", syscall(SYS_unshare, CLONE_NEWUSER));
  note("setns", syscall(SYS_setns, 3, 0));
  note("kcmp", syscall(SYS_kcmp, getpid(), parent, 0, 0, 0));
  // What the filter leaves: a thread, and a signal to itself.
  bool isThreadRun = false;
  std::thread([&] { isThreadRun = true; }).join();
  tried.Set("thread", isThreadRun);
  tried.Set("own signal", ErrorOf(syscall(SYS_kill, getpid(), 0)));
  tried.Set("own limit", ErrorOf(syscall(SYS_prlimit64, 0, RLIMIT_NOFILE, nullptr, &limit)));
  tried.Set("descriptor's flags", ErrorOf(syscall(SYS_fcntl, 3, F_SETFL, flags)));
  return tried;
}

// A call of the 32-bit set, getpid's there, from a thread of its own.
void CallForeignSet() {
  std::thread([] {
    long result = 20;
    asm volatile("int $0x80" : "+a"(result) : : "memory");
  }).join();
}

}  // namespace

int main() {
  if (std::getenv("GAME_PEER_JAIL")) {
    // A thread made before the filter, as the watchdog's is in the game's process, tries the calls once it holds,
    // should it hold there, and stays until the client has the answer.
    std::promise<void> locked, answered;
    std::promise<Value> earlyTried;
    std::thread early([&] {
      locked.get_future().wait();
      earlyTried.set_value(prctl(PR_GET_SECCOMP) == 2 ? TriedCalls() : Value{{"unfiltered", true}});
      answered.get_future().wait();
    });
    const bool isLocked = jail::Lock();
    locked.set_value();
    const Value earlyCalls = earlyTried.get_future().get();
    Value request;
    const bool isAnswered = isLocked && channel::Send(3, {{"op", "hello"}}) &&
                            channel::Receive(3, channel::MAX_CLIENT_RECORD, request) == channel::Received::Record &&
                            channel::Send(3, {{"op", "tried"}, {"calls", TriedCalls()}, {"early", earlyCalls}});
    answered.set_value();
    early.join();
    if (!isAnswered) return 1;
    if (channel::Receive(3, channel::MAX_CLIENT_RECORD, request) != channel::Received::Record) return 0;
    CallForeignSet();
    return channel::Send(3, {{"op", "still here"}}) ? 0 : 1;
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
