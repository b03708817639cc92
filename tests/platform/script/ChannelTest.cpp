#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/script/Channel.h"

namespace {

// Both ends of a channel within this process.
struct Ends {
  Ends() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fd), 0); }
  ~Ends() {
    for (int end : fd) {
      if (end >= 0) close(end);
    }
  }
  void Write(const QByteArray& bytes) { ASSERT_EQ(write(fd[0], bytes.constData(), bytes.size()), bytes.size()); }
  int fd[2] = {-1, -1};
};

QByteArray Framed(const QByteArray& body, std::uint32_t size) {
  QByteArray head(4, '\0');
  for (int i = 0; i < 4; ++i) head[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  return head + body;
}

// What a descriptor of a process's folder names.
QString Link(const QString& path) {
  char target[256] = {};
  const ssize_t length = readlink(path.toLocal8Bit().constData(), target, sizeof target - 1);
  return length > 0 ? QString::fromLocal8Bit(target, length) : QString();
}

channel::Received ReceiveSoon(int fd, Value& record) {
  return channel::Receive(fd, 1024, record, std::chrono::steady_clock::now() + std::chrono::milliseconds(50));
}

TEST(Channel, ARecordCrossesWholeAndWhatTheChannelDoesNotAllowIsTold) {
  {
    Ends ends;
    ASSERT_TRUE(channel::Send(ends.fd[0], {{"op", "draw"}, {"args", Value::List({1, "ё"})}}));
    Value record;
    ASSERT_EQ(ReceiveSoon(ends.fd[1], record), channel::Received::Record);
    EXPECT_EQ(record.ToJson(), R"({"op":"draw","args":[1,"ё"]})");
  }
  struct Case {
    const char* name;
    QByteArray bytes;
    bool closes;
    channel::Received expected;
  };
  const Case cases[] = {
      {"longer than the bound", Framed("{}", 1025), false, channel::Received::Malformed},
      {"no JSON", Framed("{op", 3), false, channel::Received::Malformed},
      {"JSON but no record", Framed("[1]", 3), false, channel::Received::Malformed},
      {"nested past the bound of values", Framed(QByteArray(500, '[') + QByteArray(500, ']'), 1000), false,
       channel::Received::Malformed},
      {"a part of a record, then nothing", Framed("{}", 8), false, channel::Received::TimedOut},
      {"a part of a record, then the end", Framed("{}", 8), true, channel::Received::Closed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ends ends;
    ends.Write(c.bytes);
    if (c.closes) close(std::exchange(ends.fd[0], -1));
    Value record;
    EXPECT_EQ(ReceiveSoon(ends.fd[1], record), c.expected);
  }
}

TEST(Channel, SendingToAnEndThatHasGoneFailsWithoutEndingTheProgram) {
  Ends ends;
  close(std::exchange(ends.fd[1], -1));
  EXPECT_FALSE(channel::Send(ends.fd[0], {{"op", "ready"}}));
}

// Every thread of a process runs under the filter without new privileges, those it made before the filter as well;
// there are at least as many as told.
void ExpectEveryThreadFiltered(pid_t pid, int leastThreads) {
  const QString folder = "/proc/" + QString::number(pid) + "/task";
  const QStringList threads = QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::Dirs);
  EXPECT_GE(threads.size(), leastThreads);
  for (const QString& thread : threads) {
    SCOPED_TRACE(thread.toStdString());
    QFile status(folder + "/" + thread + "/status");
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QString told = QString::fromLatin1(status.readAll());
    EXPECT_TRUE(told.contains(QRegularExpression("\\nSeccomp:\\s+2\\n"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QRegularExpression("\\nNoNewPrivs:\\s+1\\n"))) << told.toStdString();
  }
}

// The game's process is handed its end of the channel and the null device as its standard three, and nothing else that
// the client holds open, even what it holds without closing on exec; once it greets the client it runs under the
// filter, without new privileges.
TEST(Channel, AGamesProcessHoldsNoDescriptorOfTheClientsButItsChannelAndRunsUnderTheFilter) {
  int held[2];
  ASSERT_EQ(pipe(held), 0);
  channel::Child child;
  ASSERT_TRUE(child.Start("brindlefen-game"));
  Value hello;
  ASSERT_EQ(channel::Receive(child.Fd(), channel::MAX_RECORD, hello,
                             std::chrono::steady_clock::now() + std::chrono::seconds(10)),
            channel::Received::Record);
  EXPECT_EQ(hello["op"].Text(), "hello");
  struct stat pipeStat {};
  ASSERT_EQ(fstat(held[0], &pipeStat), 0);
  const QString pipeName = "pipe:[" + QString::number(pipeStat.st_ino) + "]";
  const QString folder = "/proc/" + QString::number(child.Pid()) + "/fd";
  const QStringList descriptors = QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
  ASSERT_FALSE(descriptors.isEmpty());
  for (const QString& fd : descriptors) {
    SCOPED_TRACE(fd.toStdString());
    EXPECT_NE(Link(folder + "/" + fd), pipeName);
  }
  EXPECT_TRUE(Link(folder + "/3").startsWith("socket:"));
  for (const char* fd : {"/0", "/1", "/2"}) EXPECT_EQ(Link(folder + fd), "/dev/null") << fd;
  ExpectEveryThreadFiltered(child.Pid(), 2);
  EXPECT_GE(child.ProcessorMs(), 0);
  child.End();
  EXPECT_LT(child.ProcessorMs(), 0);
  close(held[0]);
  close(held[1]);
}

// Under the filter a process opens no file, makes no socket, starts no program or process, traces none, signals none
// but itself, nor has a descriptor signal another, changes no other's limits or scheduling and shares no memory or
// messages by key or name: each such call fails, in a thread made before the filter as well. It may still start a
// thread and signal, limit and set its own descriptors for itself. A call of the 32-bit set, from any thread, ends the
// whole process, which the client sees as a crash.
TEST(Channel, TheFilterRefusesWhatAGamesProcessMustNotDo) {
  qputenv("GAME_PEER_JAIL", "1");
  channel::Child child;
  const bool started = child.Start("game-peer");
  qunsetenv("GAME_PEER_JAIL");
  ASSERT_TRUE(started);
  Value record;
  const auto within = [](int seconds) { return std::chrono::steady_clock::now() + std::chrono::seconds(seconds); };
  ASSERT_EQ(channel::Receive(child.Fd(), channel::MAX_RECORD, record, within(10)), channel::Received::Record);
  ASSERT_EQ(record["op"].Text(), "hello");
  ExpectEveryThreadFiltered(child.Pid(), 2);
  ASSERT_TRUE(channel::Send(child.Fd(), {{"op", "try"}}));
  ASSERT_EQ(channel::Receive(child.Fd(), channel::MAX_RECORD, record, within(10)), channel::Received::Record);
  const char* refused[] = {"openat",
                           "unlinkat",
                           "truncate",
                           "socket",
                           "socketpair",
                           "execve",
                           "clone",
                           "ptrace",
                           "kill",
                           "io_uring_setup",
                           "process_vm_readv",
                           "fcntl F_SETOWN",
                           "fcntl F_SETOWN group",
                           "fcntl F_SETOWN high",
                           "fcntl F_SETOWN_EX",
                           "fcntl F_SETSIG",
                           "fcntl F_SETFL O_ASYNC",
                           "ioctl FIOSETOWN",
                           "ioctl SIOCSPGRP",
                           "ioctl FIOASYNC",
                           "ioctl FIOASYNC high",
                           "prlimit64",
                           "sched_setaffinity",
                           "sched_setscheduler",
                           "sched_setparam",
                           "sched_setattr",
                           "ioprio_set",
                           "ioprio_set group",
                           "migrate_pages",
                           "move_pages",
                           "setpriority",
                           "setpriority group",
                           "shmget",
                           "shmat",
                           "shmctl",
                           "msgget",
                           "msgsnd",
                           "msgrcv",
                           "semget",
                           "semop",
                           "mq_open",
                           "openat2",
                           "open_tree",
                           "name_to_handle_at",
                           "mknodat",
                           "linkat",
                           "symlinkat",
                           "renameat2",
                           "connect",
                           "bind",
                           "listen",
                           "accept4",
                           "unshare",
                           "setns",
                           "kcmp"};
  for (const char* thread : {"calls", "early"}) {
    SCOPED_TRACE(thread);
    const Value calls = record[thread];
    EXPECT_FALSE(calls["unfiltered"].Exists());
    for (const char* call : refused) EXPECT_EQ(calls[call].Number(), EPERM) << call;
    // Where this system's set has the older forms, they are refused as well.
    for (const char* call : {"open", "creat", "unlink", "fork"}) {
      if (calls[call].Exists()) EXPECT_EQ(calls[call].Number(), EPERM) << call;
    }
    // Refused as unknown, so that threads are made with clone, whose flags the filter sees.
    EXPECT_EQ(calls["clone3"].Number(), ENOSYS);
    EXPECT_TRUE(calls["thread"].Truthy());
    for (const char* call : {"own signal", "own limit", "descriptor's flags"}) {
      EXPECT_EQ(calls[call].Number(), 0) << call;
    }
  }
  ASSERT_TRUE(channel::Send(child.Fd(), {{"op", "try"}}));
  EXPECT_EQ(channel::Receive(child.Fd(), channel::MAX_RECORD, record, within(10)), channel::Received::Closed)
      << record.ToJson().toStdString();
  EXPECT_EQ(child.HowItEnded(), QString("crashed (%1)").arg(strsignal(SIGSYS)));
}

// The system holds what an entry may take of the processor, past the client's longest wait for an answer: should no
// client end it first, as here, where none waits, the game's process is ended there, even in work that the engine's
// interrupt does not reach, and how it ended tells why. An entry within its limit runs to its end.
TEST(Channel, TheSystemEndsAGamesProcessThatRunsPastItsEntrysProcessorTime) {
  channel::Child child;
  ASSERT_TRUE(child.Start("brindlefen-game"));
  Value record;
  const auto within = [](int seconds) { return std::chrono::steady_clock::now() + std::chrono::seconds(seconds); };
  ASSERT_EQ(channel::Receive(child.Fd(), channel::MAX_RECORD, record, within(10)), channel::Received::Record);
  const auto load = [](int ms, const char* program) {
    return Value{{"op", "load"},       {"program", program}, {"width", 100}, {"height", 100},       {"ms", ms},
                 {"over", "ran over"}, {"memoryMiB", 256},   {"now", 0},     {"isClockStill", true}};
  };
  ASSERT_TRUE(channel::Send(child.Fd(), load(1000, "var t = Date.now(); while (Date.now() - t < 300) {}")));
  ASSERT_EQ(channel::Receive(child.Fd(), channel::MAX_RECORD, record, within(10)), channel::Received::Record);
  EXPECT_EQ(record.ToJson(), R"({"op":"done"})");
  // A regular expression that backtracks for minutes, past its limit and the interrupt.
  ASSERT_TRUE(channel::Send(child.Fd(), load(100, "/x*y/.test('x'.repeat(500000));")));
  EXPECT_EQ(channel::Receive(child.Fd(), channel::MAX_RECORD, record, within(60)), channel::Received::Closed);
  EXPECT_EQ(child.HowItEnded(), "went past the processor time that the system allows it");
}

}  // namespace
