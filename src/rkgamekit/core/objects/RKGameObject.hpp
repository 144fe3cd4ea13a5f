// A mix-in that gives an object a life cycle, which its timers and transitions follow:
//
//     dead --start--> alive <--pause, resume--> paused        stop leads back to dead from both
//
// An operation that does not fit the state is ignored. One that is called from the object's own callback waits until
// the running change is over.
#pragma once

#include "rkgamekit/core/objects/RKNotification.hpp"
#include "rkgamekit/core/objects/RKStateMachine.hpp"
#include "rkgamekit/core/time/TimerControls.hpp"
#include "rkgamekit/core/time/TransitionControls.hpp"

#include <functional>
#include <optional>

namespace rk {

/// What every game object stands on.
struct GameObjectServices {
    RKTimer& timer;
    engine::Transitions& transitions;
    RKNotification& notifications;
};

/// The names on which an object pauses, resumes and stops by itself.
struct GameObjectNotifications {
    std::optional<Notification<>> pause;
    std::optional<Notification<>> resume;
    std::optional<Notification<>> stop;
    /// Another centre than the app's.
    RKNotification* notificationsObserver = nullptr;
};

/// For whoever wants to follow an object's life without deriving from it.
struct GameObjectCallbacks {
    std::function<void()> onStart;
    std::function<void()> onStop;
    std::function<void()> onPause;
    std::function<void()> onResume;
};

struct GameObjectConfig {
    GameObjectCallbacks callbacks;
    GameObjectNotifications notifications;
};

class RKGameObject : public TimerControls, public TransitionControls {
public:
    enum class State { kStateDead, kStateAlive, kStatePaused };

    explicit RKGameObject(const GameObjectServices& services, GameObjectNotifications notifications = {},
                          GameObjectCallbacks callbacks = {});

    void gameObject_start() { machine_.transitionWithInput(Input::kInputStart); }
    /// A paused object is resumed first.
    void gameObject_stop() { machine_.transitionWithInput(Input::kInputStop); }
    /// Overridden by an object that sometimes refuses to pause.
    virtual void gameObject_pause() { machine_.transitionWithInput(Input::kInputPause); }
    void gameObject_resume() { machine_.transitionWithInput(Input::kInputResume); }

    /// During a change, the state that is being left.
    State gameObject_state() const { return machine_.state(); }

protected:
    // Timers and transitions are running during all four. Unless overridden, they call the callbacks.
    virtual void onStart();
    virtual void onStop();
    virtual void onPause();
    virtual void onResume();

private:
    enum class Input { kInputStart, kInputStop, kInputPause, kInputResume };
    using Machine = RKStateMachine<State, Input>;

    Machine::Definition lifeCycle();
    void start();
    void stop();
    void pause();
    void resume();
    engine::Subscription listenFor(const std::optional<Notification<>>& name, void (RKGameObject::*operation)());

    GameObjectNotifications names_;
    GameObjectCallbacks callbacks_;
    RKNotification& centre_;
    Machine machine_;
    engine::Subscription pauseListener_;
    engine::Subscription resumeListener_;
    engine::Subscription stopListener_;
};

} // namespace rk
