#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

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

}  // namespace
