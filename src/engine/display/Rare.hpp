// An optional part of a display object that few objects have, such as a mask or a gradient. It reads like
// std::optional, but the value lives on the heap, made only when it is given, so that an object without it pays one
// pointer and the fields that every frame reads stay together in the object's first cache lines. As with std::optional,
// a value that is written over or emplaced keeps its address, since a tween may hold a pointer into it.
#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace engine {

template <class T>
class Rare {
public:
    Rare() = default;
    Rare(std::nullopt_t) {}
    Rare(const T& value) : value_(std::make_unique<T>(value)) {}
    Rare(T&& value) : value_(std::make_unique<T>(std::move(value))) {}
    Rare(const std::optional<T>& value) : value_(value ? std::make_unique<T>(*value) : nullptr) {}
    Rare(std::optional<T>&& value) : value_(value ? std::make_unique<T>(std::move(*value)) : nullptr) {}
    Rare(const Rare& other) : value_(other ? std::make_unique<T>(*other) : nullptr) {}
    Rare(Rare&&) noexcept = default;

    Rare& operator=(const Rare& other)
    {
        if (!other)
            value_.reset();
        else if (value_)
            *value_ = *other;
        else
            value_ = std::make_unique<T>(*other);
        return *this;
    }
    /// The other keeps its value, moved from, as a std::optional would.
    Rare& operator=(Rare&& other)
    {
        if (!other)
            value_.reset();
        else if (value_)
            *value_ = std::move(*other);
        else
            value_ = std::make_unique<T>(std::move(*other));
        return *this;
    }

    explicit operator bool() const { return value_ != nullptr; }
    bool has_value() const { return value_ != nullptr; }

    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return value_.get(); }
    const T* operator->() const { return value_.get(); }

    /// Throws std::bad_optional_access when there is none, as std::optional does.
    const T& value() const
    {
        if (!value_)
            throw std::bad_optional_access();
        return *value_;
    }
    template <class U>
    T value_or(U&& otherwise) const
    {
        return value_ ? *value_ : static_cast<T>(std::forward<U>(otherwise));
    }

    template <class... Args>
    T& emplace(Args&&... args)
    {
        if (value_)
            *value_ = T(std::forward<Args>(args)...);
        else
            value_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *value_;
    }
    void reset() { value_.reset(); }

private:
    std::unique_ptr<T> value_;
};

} // namespace engine
