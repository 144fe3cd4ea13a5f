#include "engine/host/Memory.hpp"

#include <malloc.h>

namespace engine {

double heapMemoryUsed()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd); // Large blocks are mapped apart from the rest.
}

void returnLargeBlocksWhenFreed()
{
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void returnFreeMemory()
{
    malloc_trim(0);
}

} // namespace engine
