// A `std::function` of any signature, held in place. Every `std::function` has one size, so a table of listeners of
// many kinds keeps each where its row lies, and a post reads the row alone rather than an object on the heap beside it.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <utility>

namespace rk {

class ErasedListener {
public:
    template <class Signature>
    explicit ErasedListener(std::function<Signature> function) : operations_(&kOperations<Signature>)
    {
        static_assert(sizeof(std::function<Signature>) <= sizeof(storage_) &&
                      alignof(std::function<Signature>) <= alignof(Storage));
        new (storage_) std::function<Signature>(std::move(function));
    }

    ErasedListener(const ErasedListener& other) : operations_(other.operations_)
    {
        operations_->copy(other.storage_, storage_);
    }

    ErasedListener(ErasedListener&& other) noexcept : operations_(other.operations_)
    {
        operations_->move(other.storage_, storage_);
    }

    ErasedListener& operator=(ErasedListener other) noexcept
    {
        operations_->destroy(storage_);
        operations_ = other.operations_;
        operations_->move(other.storage_, storage_);
        return *this;
    }

    ~ErasedListener() { operations_->destroy(storage_); }

    /// The `std::function` of the signature that it was made with.
    const void* get() const { return storage_; }

private:
    using Storage = std::function<void()>;

    struct Operations {
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to);
        void (*destroy)(void* function);
    };

    template <class Signature>
    static constexpr Operations kOperations{
        [](const void* from, void* to) {
            new (to) std::function<Signature>(*static_cast<const std::function<Signature>*>(from));
        },
        [](void* from, void* to) {
            new (to) std::function<Signature>(std::move(*static_cast<std::function<Signature>*>(from)));
        },
        [](void* function) { static_cast<std::function<Signature>*>(function)->~function(); },
    };

    alignas(Storage) std::byte storage_[sizeof(Storage)];
    const Operations* operations_;
};

} // namespace rk
