#pragma once

// Gives every large block, the pixels of a picture among them, a mapping of its own, which goes back to the system as
// soon as the block is freed. Left to itself, the C library raises the size that earns a mapping to that of each one
// freed, after which the pictures of closed windows are freed into the middle of the heap and its pages stay held.
void ReturnLargeBlocksAtOnce();
