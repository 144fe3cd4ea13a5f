#include "engine/base/Pool.hpp"

#include <algorithm>

namespace engine {

PoolStorage::~PoolStorage()
{
    for (std::byte* block : blocks_)
        ::operator delete(block, std::align_val_t(alignment_));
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
        lastBlockPlaces_ = std::clamp(2 * lastBlockPlaces_, kFirstBlockPlaces, kMostBlockPlaces);
        const std::size_t bytes = size_ * lastBlockPlaces_;
        blocks_.push_back(static_cast<std::byte*>(::operator new(bytes, std::align_val_t(alignment_))));
        takenInLastBlock_ = 0;
    }
    return blocks_.back() + size_ * takenInLastBlock_++;
}

void PoolStorage::give(void* place)
{
    free_ = new (place) FreePlace{free_};
}

} // namespace engine
