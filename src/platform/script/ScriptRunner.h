#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "platform/base/Value.h"
#include "platform/script/ScriptEntry.h"

// The game's side of the channel, in the mini-game's own process: it holds the script engine, the program and its
// state, and runs what the client asks for, one entry at a time, the decoding of the game's pictures among them. What
// the game draws and asks of the host goes to the client as plain records, read to bounded depths and sizes; the client
// answers what gives the game a value (the host and the random numbers) before the game goes on.
class ScriptRunner : private ScriptHost {
 public:
  // The address space of the game's process, in MiB, and the resident memory past which it ends itself while the
  // game's code runs, where no cap of the address space holds (under the sanitizers) or the interrupt does not reach.
  static constexpr int ADDRESS_SPACE_MIB = 1024;
  // The exit code of a process that ended itself for its memory.
  static constexpr int MEMORY_EXIT_CODE = 86;
  // The exit code of a process that ended itself at the limit of work that it could not interrupt.
  static constexpr int TIME_EXIT_CODE = 87;
  // The processor time that one entry may take past what the process has taken before it, in seconds: the system
  // ends the process there, should the client not have ended it first. It lies past the client's longest wait for an
  // answer, so that an entry that does not answer is always ended by the client, for the reason the client names.
  static constexpr int ENTRY_PROCESSOR_SECONDS = 5;

  // The events that a game may listen to.
  static const QStringList EVENT_TYPES;

  explicit ScriptRunner(int fd);
  ~ScriptRunner() override;

  // Makes ready what the engine and the decoders read of the system once, before the process gives that up.
  void Prepare();
  // Serves the client until it goes or sends what this side cannot read; the process's exit code.
  int Serve();

 private:
  Value CallHost(int index, const Value& arguments) override;
  ScriptValue Draw(ScriptEntry& entry, const QString& operation, const ScriptValue& arguments) override;
  void Ready() override;
  double Random() override;

  // Runs one entry that the client asked for, and tells it how it went.
  std::optional<ScriptFailure> Run(const Value& request);
  // Decodes the picture file that the client hands on, at most its room of pixels, and sends back its pixels.
  void Decode(const Value& request, const ScriptEntry::Limit& limit);
  // Sends a drawing operation, numbered when it makes a node, a timer or a listener; gives the number.
  int Send(ScriptEntry& entry, Value& request, bool makes);
  // Asks the client and waits for its answer; without one the running entry is stopped.
  Value Ask(ScriptEntry* entry, const Value& request);

  int fd_;
  std::unique_ptr<ScriptEngine> engine_;
  ScriptValue exports_;
  ScriptValue instance_;
  std::map<int, ScriptValue> handlers_;  // of the timers and listeners, by their numbers
  int nextId_ = 1;                       // of what the game makes next
  bool lost_ = false;                    // the client has gone
  // The client's clock as the running entry began, and when that was here; whether it stands still meanwhile.
  double nowMs_ = 0;
  std::chrono::steady_clock::time_point nowSince_;
  bool isClockStill_ = true;
};
