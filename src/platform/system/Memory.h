#pragma once

// Gives every large block, the pixels of a picture among them, a mapping of its own, which goes back to the system as
// soon as the block is freed. Left to itself, the C library raises the size that earns a mapping to that of each one
// freed, after which the pictures of closed windows are freed into the middle of the heap and its pages stay held.
void ReturnLargeBlocksAtOnce();

// Hands the pages that lie free in the middle of the heap back to the system, once megabytes more of them have been
// freed since the last time: a window that closes frees thousands of small blocks at once, and the C library keeps
// the pages between those that are still held. Cheap enough to be called every few seconds.
void GiveBackFreedPages();
