// The process of one mini-game: the client starts it beside itself, with its end of the channel as descriptor 3 and
// its standard streams on the null device, and it runs the game's program in a script engine until the client goes.
// The system holds what it may take, and, once the engine stands, what it may do of the system at all.
#include <sys/resource.h>

#include <QCoreApplication>

#include "platform/script/Jail.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/Watchdog.h"

namespace {

// The sanitizers keep terabytes of address space for their own bookkeeping, so under them the address space is not
// capped: one allocation is bounded as the cap would bound it, and the watchdog holds the resident memory.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(UNDER_ADDRESS_SANITIZER)
constexpr bool CAP_ADDRESS_SPACE = false;
#else
constexpr bool CAP_ADDRESS_SPACE = true;
#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(UNDER_ADDRESS_SANITIZER)
// The leak check at the end traces the process, which the filter does not allow it.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=1024:detect_leaks=0";
}
#endif

int main(int argc, char** argv) {
  if (CAP_ADDRESS_SPACE) {
    const rlim_t bytes = static_cast<rlim_t>(ScriptRunner::ADDRESS_SPACE_MIB) * 1024 * 1024;
    const rlimit space{bytes, bytes};
    setrlimit(RLIMIT_AS, &space);
  }
  watchdog::EndAbove(static_cast<std::size_t>(ScriptRunner::ADDRESS_SPACE_MIB) * 1024 * 1024,
                     ScriptRunner::MEMORY_EXIT_CODE);
  // What the engine and Qt would print, such as a warning for each variable of a program used before it is declared,
  // is of no use to anyone.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QCoreApplication application(argc, argv);
  ScriptRunner runner(3);
  runner.Prepare();
  // A process that cannot be jailed does not run the game.
  if (!jail::Lock()) return 1;
  return runner.Serve();
}
