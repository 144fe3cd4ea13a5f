// What the program has taken from the system.
#pragma once

namespace engine {

/// The bytes of the heap that are in use.
double heapMemoryUsed();

/// From now on a block the size of a picture goes back to the system when it is freed. Left to itself, the heap learns
/// to keep such blocks, and does so for each thread.
void returnLargeBlocksWhenFreed();

/// Gives the system back the pages that the heap holds free, such as those of a screen that has gone.
void returnFreeMemory();

} // namespace engine
