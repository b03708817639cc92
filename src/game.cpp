// The process of one mini-game: the client starts it beside itself, with its end of the channel as descriptor 3, and
// it runs the game's program in a script engine until the client goes. The system holds what it may take.
#include <sys/resource.h>

#include <QCoreApplication>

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
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:max_allocation_size_mb=1024"; }
#endif

int main(int argc, char** argv) {
  if (CAP_ADDRESS_SPACE) {
    const rlim_t bytes = static_cast<rlim_t>(ScriptRunner::ADDRESS_SPACE_MIB) * 1024 * 1024;
    const rlimit space{bytes, bytes};
    setrlimit(RLIMIT_AS, &space);
  }
  watchdog::EndAbove(static_cast<std::size_t>(ScriptRunner::ADDRESS_SPACE_MIB) * 1024 * 1024,
                     ScriptRunner::MEMORY_EXIT_CODE);
  QCoreApplication application(argc, argv);
  return ScriptRunner(3).Serve();
}
