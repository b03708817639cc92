#include "platform/system/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>

#include <algorithm>
#include <cstddef>

namespace {

// The C library's own first bound: a picture larger than 181 × 181 pixels.
constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
// Less is not worth the system calls, nor the faults when the pages are taken again.
constexpr std::size_t FREED_BYTES_WORTH_GIVING = 4 << 20;

}  // namespace
#endif

void ReturnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
  // A bound that is set stays fixed.
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

void GiveBackFreedPages() {
#if defined(__GLIBC__)
  // Free blocks whose pages have gone back still count as free, until they are taken again.
  static std::size_t given = 0;
  const std::size_t free = mallinfo2().fordblks;
  if (free < given + FREED_BYTES_WORTH_GIVING) {
    given = std::min(given, free);
    return;
  }
  malloc_trim(0);
  given = mallinfo2().fordblks;
#endif
}
