// The earlier life cycle of an object, driven by the app's own notifications: it pauses and resumes with the game,
// starts afresh on a restart, and finishes at game over or when the player leaves the game. Newer objects stand on
// `RKGameObject`, whose states are explicit.
//
//     initialised --pause, resume--> (timers and tweens frozen and thawed)
//     initialised --game over, exit--> finished        restart: finish, then initialise again
#pragma once

#include "rkgamekit/core/objects/RKNotification.hpp"
#include "rkgamekit/core/time/TimerControls.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace rk {

struct RKEntityServices {
    RKTimer& timer;
    RKNotification& notifications;
};

/// The names that the app posts to every entity at once. An entity does not listen for a name that is absent.
struct RKEntityNotifications {
    std::optional<Notification<>> pause;
    std::optional<Notification<>> resume;
    std::optional<Notification<>> restart;
    std::optional<Notification<>> gameOver;
    std::optional<Notification<>> exitGame;
};

struct RKEntityCallbacks {
    std::function<void()> onInit;
    std::function<void()> onPause;
    std::function<void()> onResume;
    std::function<void()> onFinish;
};

class RKEntity : public TimerControls, public ImprovedTransitionControls {
public:
    RKEntity(RKEntityServices services, RKEntityNotifications notifications, RKEntityCallbacks callbacks = {});

    /// Starts listening, then calls `onInit`. Once: later calls, and calls after `finish`, do nothing.
    void init();
    /// Pauses the entity's timers and tweens, then calls `onPause`.
    void doPause();
    /// Resumes the entity's timers and tweens, then calls `onResume`.
    void resume();
    /// Stops the timers, cancels the tweens and stops listening, then calls `onFinish`. Once.
    void finish();

    bool initialized() const { return initialized_; }
    bool finished() const { return finished_; }

protected:
    // Unless overridden, they call the callbacks. Each flag is set before its callback, so `init` inside `onInit` and
    // `finish` inside `onFinish` do nothing.
    virtual void onInit();
    virtual void onPause();
    virtual void onResume();
    virtual void onFinish();

private:
    void restart();
    void listenFor(const std::optional<Notification<>>& name, void (RKEntity::*operation)());

    RKNotification& centre_;
    RKEntityNotifications names_;
    RKEntityCallbacks callbacks_;
    std::vector<engine::Subscription> listeners_;
    bool initialized_ = false;
    bool finished_ = false;
};

} // namespace rk
