#pragma once

#include <cstddef>

// The bytes of the program's memory that are in the computer's memory now; 0 where the system does not tell.
std::size_t ResidentBytes();

// Hands the pages that lie free in the middle of the heap back to the system, once megabytes more of them have been
// freed since the last time: a window that closes frees thousands of small blocks at once, and the C library keeps
// the pages between those that are still held, as it keeps those of the pictures it has put in the heap once a larger
// one was freed. Cheap enough to be called every few seconds.
void GiveBackFreedPages();

// Whether the heap is the address sanitizer's, which keeps freed blocks back to find their later use and pads each
// block, as in the sanitized build.
bool HeapIsSanitized();

// The bytes that the program's blocks take in the heap, its own bookkeeping included; 0 where that cannot be told.
std::size_t HeapBytesInUse();
