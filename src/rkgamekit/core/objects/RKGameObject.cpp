#include "rkgamekit/core/objects/RKGameObject.hpp"

namespace rk {
namespace {

void callIfSet(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

} // namespace

RKGameObject::RKGameObject(const GameObjectServices& services, GameObjectNotifications notifications,
                           GameObjectCallbacks callbacks)
    : TimerControls(services.timer), TransitionControls(services.transitions), names_(notifications),
      callbacks_(std::move(callbacks)),
      centre_(names_.notificationsObserver ? *names_.notificationsObserver : services.notifications),
      machine_(lifeCycle())
{}

RKGameObject::Machine::Definition RKGameObject::lifeCycle()
{
    using enum State;
    using enum Input;
    const auto resumeAndStop = [this](auto&&...) {
        resume();
        stop();
    };
    return {.initialState = kStateDead,
            .transitionTable = {{kStateDead, kInputStart, kStateAlive, [this](auto&&...) { start(); }},
                                {kStateAlive, kInputPause, kStatePaused, [this](auto&&...) { pause(); }},
                                {kStateAlive, kInputStop, kStateDead, [this](auto&&...) { stop(); }},
                                {kStatePaused, kInputResume, kStateAlive, [this](auto&&...) { resume(); }},
                                {kStatePaused, kInputStop, kStateDead, resumeAndStop}}};
}

void RKGameObject::onStart()
{
    callIfSet(callbacks_.onStart);
}

void RKGameObject::onStop()
{
    callIfSet(callbacks_.onStop);
}

void RKGameObject::onPause()
{
    callIfSet(callbacks_.onPause);
}

void RKGameObject::onResume()
{
    callIfSet(callbacks_.onResume);
}

void RKGameObject::start()
{
    pauseListener_ = listenFor(names_.pause, &RKGameObject::gameObject_pause);
    stopListener_ = listenFor(names_.stop, &RKGameObject::gameObject_stop);
    onStart();
}

void RKGameObject::stop()
{
    onStop();
    stopAllTimers();
    cancelAllTransitions();
    pauseListener_.reset();
    stopListener_.reset();
}

void RKGameObject::pause()
{
    if (names_.pause)
        resumeListener_ = listenFor(names_.resume, &RKGameObject::gameObject_resume);
    onPause();
    pauseAllTimers();
    pauseAllTransitions();
    pauseListener_.reset();
}

void RKGameObject::resume()
{
    pauseListener_ = listenFor(names_.pause, &RKGameObject::gameObject_pause);
    resumeAllTimers();
    resumeAllTransitions();
    onResume();
    resumeListener_.reset();
}

engine::Subscription RKGameObject::listenFor(const std::optional<Notification<>>& name,
                                             void (RKGameObject::*operation)())
{
    if (!name)
        return {};
    return centre_.registerListener(*name, *this, std::bind_front(operation, this));
}

} // namespace rk
