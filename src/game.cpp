// The process of one mini-game: the client starts it beside itself, with its end of the channel as descriptor 3, and
// it runs the game's program in a script engine until the client goes. The system holds what it may take.
#include <sys/resource.h>

#include <QCoreApplication>

#include "platform/script/ScriptRunner.h"

namespace {

// The sanitizers keep terabytes of address space for their own bookkeeping, so under them only the time is capped.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool CAP_ADDRESS_SPACE = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool CAP_ADDRESS_SPACE = false;
#else
constexpr bool CAP_ADDRESS_SPACE = true;
#endif
#else
constexpr bool CAP_ADDRESS_SPACE = true;
#endif

}  // namespace

int main(int argc, char** argv) {
  if (CAP_ADDRESS_SPACE) {
    const rlim_t bytes = static_cast<rlim_t>(ScriptRunner::ADDRESS_SPACE_MIB) * 1024 * 1024;
    const rlimit space{bytes, bytes};
    setrlimit(RLIMIT_AS, &space);
  }
  QCoreApplication application(argc, argv);
  return ScriptRunner(3).Serve();
}
