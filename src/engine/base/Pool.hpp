// Storage for objects of one kind that are made and dropped by the thousand, such as timers and tweens. They lie side
// by side in large blocks, so that a frame that visits each of them reads memory in order rather than all over the
// heap.
//
//     engine::Pool<Timer> pool;
//     std::shared_ptr<Timer> timer = pool.make();
//
// Objects and their weak handles may outlive the pool: the storage goes with the last of them. For one thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

/// Places of one size, in blocks that grow from a few places to a huge page (2 MB), which the system is asked to map
/// whole, so that walking a hundred thousand objects does not miss the address cache on every page. A freed place is
/// the first to be taken again.
class PoolStorage {
public:
    PoolStorage() = default;
    PoolStorage(const PoolStorage&) = delete;
    PoolStorage& operator=(const PoolStorage&) = delete;
    ~PoolStorage();

    /// Whether places are of this size, which the first question fixes.
    bool serves(std::size_t size, std::size_t alignment);
    /// A place of that size.
    void* take();
    void give(void* place);

private:
    struct FreePlace {
        FreePlace* next;
    };

    struct Block {
        std::byte* bytes;
        std::size_t alignment;
    };

    static constexpr std::size_t kFirstBlockPlaces = 16;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;

    /// A block of `places`, which starts on a huge page if it fills one.
    Block newBlock(std::size_t places) const;

    std::size_t size_ = 0;
    std::size_t alignment_ = 0;
    std::vector<Block> blocks_;
    std::size_t lastBlockPlaces_ = 0;
    std::size_t takenInLastBlock_ = 0;
    FreePlace* free_ = nullptr;
};

/// Gives `std::allocate_shared` places from a storage, which it keeps alive.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    explicit PoolAllocator(std::shared_ptr<PoolStorage> storage) : storage_(std::move(storage)) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) : storage_(other.storage_)
    {}

    T* allocate(std::size_t count)
    {
        if (count == 1 && storage_->serves(sizeof(T), alignof(T)))
            return static_cast<T*>(storage_->take());
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* place, std::size_t count)
    {
        // The storage gives the same answer for a type each time, so that this matches `allocate`.
        if (count == 1 && storage_->serves(sizeof(T), alignof(T)))
            storage_->give(place);
        else
            std::allocator<T>().deallocate(place, count);
    }

    template <class U>
    bool operator==(const PoolAllocator<U>& other) const
    {
        return storage_ == other.storage_;
    }

private:
    template <class U>
    friend class PoolAllocator;

    std::shared_ptr<PoolStorage> storage_;
};

/// Makes objects in a storage of their own.
template <class T>
class Pool {
public:
    template <class... Args>
    std::shared_ptr<T> make(Args&&... args)
    {
        return std::allocate_shared<T>(PoolAllocator<T>(storage_), std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<PoolStorage> storage_ = std::make_shared<PoolStorage>();
};

} // namespace engine
