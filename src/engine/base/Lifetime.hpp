// The lifetime rule: whatever calls an object later (a timer, a transition, a listener, the touch focus) holds it
// weakly and ends with it. An object ends when it is destroyed, or earlier, when it is removed from the display.
#pragma once

#include <concepts>
#include <memory>

namespace engine {

/// Tells whether some object has ended. Cheap to copy; safe to ask after the object is gone.
class Lifetime {
public:
    /// A lifetime that never ends.
    Lifetime() = default;

    bool hasEnded() const { return ended_ && *ended_; }

private:
    friend class Tracked;
    explicit Lifetime(std::shared_ptr<const bool> ended) : ended_(std::move(ended)) {}

    std::shared_ptr<const bool> ended_;
};

/// The base of everything that can be held weakly. Mix-ins inherit it virtually, so that an object has one lifetime.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { endLifetime(); }

    Lifetime lifetime() const { return Lifetime(ended_); }
    bool hasEnded() const { return *ended_; }

protected:
    void endLifetime() { *ended_ = true; }

private:
    std::shared_ptr<bool> ended_ = std::make_shared<bool>(false);
};

/// A pointer that reads as null once its object has ended.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : object_(&object), lifetime_(object.lifetime()) {}
    Weak(T* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime()) {}

    T* get() const { return lifetime_.hasEnded() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Weak(); }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

/// Wraps a callback so that it does nothing once `owner` has ended.
template <class Callback>
auto whileAlive(const Tracked& owner, Callback callback)
{
    return [lifetime = owner.lifetime(), callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
        if (!lifetime.hasEnded())
            callback(std::forward<Args>(args)...);
    };
}

} // namespace engine
