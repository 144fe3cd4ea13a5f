// Looks into the listeners of one event of a display object, as in `hasListenerForEvent(button.touch)`.
#pragma once

#include "engine/base/Signal.hpp"

#include <functional>
#include <vector>

namespace rk {

template <class Signature>
bool hasListenerForEvent(const engine::SignalView<Signature>& event)
{
    return event.listenerCount() > 0;
}

template <class Signature>
bool isListenerOnObject(const engine::SignalView<Signature>& event, const engine::Connection& listener)
{
    return event.holds(listener);
}

template <class Signature>
std::vector<std::function<Signature>> getListenersForEvent(const engine::SignalView<Signature>& event)
{
    std::vector<std::function<Signature>> listeners;
    event.forEachListener([&](const auto& listener) { listeners.push_back(listener); });
    return listeners;
}

} // namespace rk
