// What a button tells its listeners.
#pragma once

#include "engine/input/Events.hpp"

#include <concepts>
#include <functional>
#include <utility>

namespace rk {

class ButtonWidget;

struct ButtonEvent : engine::TouchEvent {
    ButtonWidget* button = nullptr;
    bool withinBounds = false;
};

/// A listener that takes the event (as a ButtonEvent or a TouchEvent), or nothing. It may remove its button.
class ButtonCallback {
public:
    ButtonCallback() = default;

    template <std::invocable<const ButtonEvent&> Listener>
    ButtonCallback(Listener listener) : withEvent_(std::move(listener))
    {}

    template <std::invocable Listener>
    ButtonCallback(Listener listener) : plain_(std::move(listener))
    {}

    explicit operator bool() const { return withEvent_ || plain_; }

    /// Does nothing without a listener.
    void call(const ButtonEvent& event) const
    {
        if (withEvent_)
            withEvent_(event);
        else if (plain_)
            plain_();
    }

private:
    std::function<void(const ButtonEvent&)> withEvent_;
    std::function<void()> plain_;
};

} // namespace rk
