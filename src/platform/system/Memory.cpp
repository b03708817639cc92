#include "platform/system/Memory.h"

// The address sanitizer keeps a heap of its own.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_IS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_IS_SANITIZED 1
#endif
#endif
#if defined(HEAP_IS_SANITIZED)
#include <sanitizer/allocator_interface.h>
#endif

#include <unistd.h>

#include <QFile>
#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

// Less is not worth the system calls, nor the faults when the pages are taken again.
constexpr std::size_t FREED_BYTES_WORTH_GIVING = 4 << 20;

}  // namespace
#endif

std::size_t ResidentBytes() {
  QFile pageCounts("/proc/self/statm");
  if (!pageCounts.open(QIODevice::ReadOnly)) return 0;
  return pageCounts.readAll().split(' ').value(1).toULongLong() * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void GiveBackFreedPages() {
#if defined(__GLIBC__)
  // Free blocks whose pages have gone back still count as free, and a window that opens and closes between two calls
  // takes those pages again and frees them unseen: then only the resident size shows that there is more to give.
  static std::size_t freeAfter = 0;
  static std::size_t residentAfter = 0;
  const std::size_t free = mallinfo2().fordblks;
  const std::size_t resident = ResidentBytes();
  freeAfter = std::min(freeAfter, free);
  residentAfter = std::min(residentAfter, resident);
  if (free < FREED_BYTES_WORTH_GIVING ||
      (free < freeAfter + FREED_BYTES_WORTH_GIVING && resident < residentAfter + FREED_BYTES_WORTH_GIVING)) {
    return;
  }
  malloc_trim(0);
  freeAfter = mallinfo2().fordblks;
  residentAfter = ResidentBytes();
#endif
}

bool HeapIsSanitized() {
#if defined(HEAP_IS_SANITIZED)
  return true;
#else
  return false;
#endif
}

std::size_t HeapBytesInUse() {
#if defined(HEAP_IS_SANITIZED)
  return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#else
  return 0;
#endif
}
