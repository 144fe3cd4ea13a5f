#include "rkgamekit/core/objects/RKEntity.hpp"

namespace rk {
namespace {

void runIfGiven(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

} // namespace

RKEntity::RKEntity(RKEntityServices services, RKEntityNotifications notifications, RKEntityCallbacks callbacks)
    : TimerControls(services.timer), centre_(services.notifications), names_(notifications),
      callbacks_(std::move(callbacks))
{}

void RKEntity::init()
{
    if (finished_ || initialized_)
        return;
    listenFor(names_.pause, &RKEntity::doPause);
    listenFor(names_.resume, &RKEntity::resume);
    listenFor(names_.restart, &RKEntity::restart);
    listenFor(names_.gameOver, &RKEntity::finish);
    listenFor(names_.exitGame, &RKEntity::finish);
    initialized_ = true;
    onInit();
}

void RKEntity::doPause()
{
    pauseAllTimers();
    pauseAllTransitions();
    onPause();
}

void RKEntity::resume()
{
    resumeAllTimers();
    resumeAllTransitions();
    onResume();
}

void RKEntity::finish()
{
    if (finished_)
        return;
    stopAllTimers();
    cancelAllTransitions();
    listeners_.clear();
    finished_ = true;
    onFinish();
}

void RKEntity::restart()
{
    finish();
    initialized_ = false;
    finished_ = false;
    init();
}

void RKEntity::onInit()
{
    runIfGiven(callbacks_.onInit);
}

void RKEntity::onPause()
{
    runIfGiven(callbacks_.onPause);
}

void RKEntity::onResume()
{
    runIfGiven(callbacks_.onResume);
}

void RKEntity::onFinish()
{
    runIfGiven(callbacks_.onFinish);
}

void RKEntity::listenFor(const std::optional<Notification<>>& name, void (RKEntity::*operation)())
{
    if (name)
        listeners_.emplace_back(centre_.registerListener(*name, *this, std::bind_front(operation, this)));
}

} // namespace rk
