#include "platform/system/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The C library's own first bound: a picture of 180 × 180 pixels and up.
constexpr int LARGE_BLOCK_BYTES = 128 * 1024;

}  // namespace

void ReturnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
  // A bound that is set stays fixed.
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}
