#pragma once

#include <sys/types.h>

#include <QString>
#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/base/Value.h"

// The narrow way between the client and a mini-game's own process: records, each a plain value as JSON text behind
// its length in four bytes, and the bytes that a record announces, such as a picture's pixels. Nothing else crosses it.
namespace channel {

// The longest record that the game's process may send: far more than the largest text that a game may draw.
inline constexpr std::size_t MAX_RECORD = 1024 * 1024;
// The longest that the client sends: a program and its start.
inline constexpr std::size_t MAX_CLIENT_RECORD = 64 * 1024 * 1024;

enum class Received {
  Record,
  TimedOut,   // nothing whole came in time
  Closed,     // the other end has gone
  Malformed,  // a record that the channel does not allow: too long, or no JSON record
};

// Sends one record whole; false when the other end has gone.
bool Send(int fd, const Value& record);
// Sends bytes as they are, which a record before them announces, such as a picture's pixels; false as for a record.
bool SendBytes(int fd, const char* bytes, std::size_t size);
// Reads that many bytes that a record announced, until the deadline or as long as it takes.
Received ReceiveBytes(int fd, char* into, std::size_t size,
                      std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);
// Waits for one record until the deadline, or as long as it takes without one.
Received Receive(int fd, std::size_t most, Value& record,
                 std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

// A program started beside this one, with one end of a channel as its descriptor 3, its standard three on the null
// device and no other descriptor of this one's.
class Child {
 public:
  Child() = default;
  ~Child() { End(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Starts the program of that name that lies next to this one's executable; false when it cannot be started.
  bool Start(const char* name);
  bool IsRunning() const { return pid_ > 0; }
  int Fd() const { return fd_; }
  pid_t Pid() const { return pid_; }
  // The processor time it has taken so far, in milliseconds, as the system tells it; -1 once it has ended.
  double ProcessorMs() const;
  // The memory it holds resident, in bytes, as the system tells it; 0 once it has ended or where it cannot be told.
  std::size_t ResidentBytes() const;
  // Ends it at once, if it still runs, and waits for it.
  void End();
  // How it ended by itself, once its end of the channel has closed: "crashed (Segmentation fault)", "crashed (exit
  // code 1)" or, when the system ended it for its processor time, "went past the processor time that the system
  // allows it".
  QString HowItEnded();
  // The code it exited with, once it has ended by itself with one; -1 otherwise.
  int ExitCode() const { return exitCode_; }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  QString ended_;
  int exitCode_ = -1;
};

}  // namespace channel
