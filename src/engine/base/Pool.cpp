#include "engine/base/Pool.hpp"

#include <sys/mman.h>

#include <algorithm>

namespace engine {

PoolStorage::~PoolStorage()
{
    for (const Block& block : blocks_)
        ::operator delete(block.bytes, std::align_val_t(block.alignment));
}

bool PoolStorage::serves(std::size_t size, std::size_t alignment)
{
    if (size_ == 0) {
        alignment_ = std::max(alignment, alignof(FreePlace));
        size_ = (std::max(size, sizeof(FreePlace)) + alignment_ - 1) / alignment_ * alignment_;
    }
    return size <= size_ && alignment <= alignment_;
}

void* PoolStorage::take()
{
    if (free_)
        return std::exchange(free_, free_->next);
    if (takenInLastBlock_ == lastBlockPlaces_) {
        // Doubling keeps the blocks few while a small pool stays small.
        const std::size_t mostPlaces = std::max(kFirstBlockPlaces, kHugePage / size_);
        lastBlockPlaces_ = std::clamp(2 * lastBlockPlaces_, kFirstBlockPlaces, mostPlaces);
        if (size_ * lastBlockPlaces_ > kHugePage / 2)
            lastBlockPlaces_ = mostPlaces;
        blocks_.push_back(newBlock(lastBlockPlaces_));
        takenInLastBlock_ = 0;
    }
    return blocks_.back().bytes + size_ * takenInLastBlock_++;
}

PoolStorage::Block PoolStorage::newBlock(std::size_t places) const
{
    const std::size_t bytes = size_ * places;
    if (bytes <= kHugePage / 2 || bytes > kHugePage)
        return {static_cast<std::byte*>(::operator new(bytes, std::align_val_t(alignment_))), alignment_};
    // The block's pages are not touched yet, so the system can still lay them on one huge page. Where it will not,
    // the advice changes nothing.
    auto* block = static_cast<std::byte*>(::operator new(kHugePage, std::align_val_t(kHugePage)));
    ::madvise(block, kHugePage, MADV_HUGEPAGE);
    return {block, kHugePage};
}

void PoolStorage::give(void* place)
{
    free_ = new (place) FreePlace{free_};
}

} // namespace engine
