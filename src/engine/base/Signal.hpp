// An event with listeners. They run in the order in which they came; one added during an event waits for the next,
// and one removed during an event is not called.
#pragma once

#include "engine/base/CallbackList.hpp"
#include "engine/base/Lifetime.hpp"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Names one listener. Dropping it changes nothing; store it in a Subscription to tie the listener to a scope.
class Connection {
public:
    struct Link {
        Lifetime owner;
        bool connected = true;

        bool isLive() const { return connected && !owner.hasEnded(); }
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<Link> link) : link_(std::move(link)) {}

    void disconnect()
    {
        if (const auto link = link_.lock())
            link->connected = false;
    }

    bool isConnected() const
    {
        const auto link = link_.lock();
        return link && link->isLive();
    }

    bool names(const Link& link) const { return link_.lock().get() == &link; }

private:
    std::weak_ptr<Link> link_;
};

/// A listener that ends with this handle. It may outlive its signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Connection connection) : connection_(std::move(connection)) {}
    Subscription(Subscription&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        std::exchange(connection_, std::exchange(other.connection_, {})).disconnect();
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() { connection_.disconnect(); }
    explicit operator bool() const { return connection_.isConnected(); }

private:
    Connection connection_;
};

template <class Signature>
class SignalView;

/// What a listener sees of a signal: it can connect and look, never emit. An object hands this out for a signal that
/// it raises itself, and so does a signal member that names who raises it.
template <class Result, class... Args>
class SignalView<Result(Args...)> {
public:
    using Listener = std::function<Result(Args...)>;

    SignalView(const SignalView&) = delete;
    SignalView& operator=(const SignalView&) = delete;

    /// Listens for as long as the handle lives.
    Subscription subscribe(Listener listener) { return connect(Lifetime(), std::move(listener)); }

    /// Listens until the owner ends.
    Connection connect(const Tracked& owner, Listener listener)
    {
        return connect(owner.lifetime(), std::move(listener));
    }

    Connection connect(Lifetime owner, Listener listener)
    {
        if (!slots_)
            slots_ = std::make_shared<CallbackList<Slot>>();
        auto slot = std::make_shared<Slot>(Connection::Link{std::move(owner)}, std::move(listener));
        slots_->add(slot);
        return Connection(slot);
    }

    /// Visits the live listeners in their order, for those who look into them.
    template <class Visitor>
    void forEachListener(Visitor&& visit) const
    {
        // The copy keeps the listeners alive if one of them destroys the signal.
        if (const auto slots = slots_)
            slots->forEach([&](const Slot& slot) { visit(slot.listener); });
    }

    std::size_t listenerCount() const { return slots_ ? slots_->liveCount() : 0; }

    /// Whether the connection names a live listener of this signal.
    bool holds(const Connection& connection) const
    {
        bool found = false;
        if (slots_)
            slots_->forEach([&](const Slot& slot) { found |= connection.names(slot); });
        return found;
    }

protected:
    SignalView() = default;
    ~SignalView() = default;

    /// Calls every listener, and tells whether any of them consumed the event.
    Result emit(Args... args) const
    {
        if constexpr (std::is_void_v<Result>) {
            forEachListener([&](const Listener& listener) { listener(args...); });
        } else {
            bool consumed = false;
            forEachListener([&](const Listener& listener) { consumed |= listener(args...); });
            return consumed;
        }
    }

private:
    struct Slot : Connection::Link {
        Slot(Link link, Listener callback) : Link(std::move(link)), listener(std::move(callback)) {}

        Listener listener;
    };

    std::shared_ptr<CallbackList<Slot>> slots_; // Made by the first listener: most signals never get one.
};

/// `Result` is void, or bool for an event that a listener can consume. Without an `Emitter` anybody may emit: keep
/// such a signal private and hand out its view, unless sending is open to all, as on the app's custom events. With one,
/// only that class emits, and the signal may be a public member:
///
///     Signal<void(SpritePhase), Sprite> sprite;
template <class Signature, class Emitter = void>
class Signal;

template <class Result, class... Args>
class Signal<Result(Args...), void> : public SignalView<Result(Args...)> {
public:
    using SignalView<Result(Args...)>::emit;
};

template <class Result, class... Args, class Emitter>
class Signal<Result(Args...), Emitter> : public SignalView<Result(Args...)> {
    friend Emitter;
    using SignalView<Result(Args...)>::emit;
};

} // namespace engine
