// The events of the whole app.
#pragma once

#include "engine/base/Signal.hpp"
#include "engine/input/Events.hpp"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Engine;

struct FrameEvent {
    /// The engine's clock, in ms.
    double time = 0;
};

enum class SystemEvent { start, suspend, resume, exit };

class Runtime {
public:
    /// Raised by the engine, from its own frames and from what the host tells it.
    Signal<void(const FrameEvent&), Engine> enterFrame;
    Signal<void(SystemEvent), Engine> system;
    /// Open to every sender, as the custom events are, so that a stand-in for the host can press a key and learn
    /// whether anybody took it.
    Signal<bool(const KeyEvent&)> key;

    /// The app-wide signal for events of a type of the caller's own.
    template <class Event>
    Signal<void(const Event&)>& custom()
    {
        using EventSignal = Signal<void(const Event&)>;
        auto& signal = custom_[typeid(Event)];
        if (!signal)
            signal = std::make_shared<EventSignal>();
        return *static_cast<EventSignal*>(signal.get());
    }

    /// Asks the host to end the app, which it does after the current event.
    void requestExit() { isExitRequested_ = true; }
    bool isExitRequested() const { return isExitRequested_; }

    /// Wishes that a host honours where its platform has such a thing.
    bool isStatusBarHidden = false;
    bool keepsScreenAwake = false;

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> custom_;
    bool isExitRequested_ = false;
};

} // namespace engine
