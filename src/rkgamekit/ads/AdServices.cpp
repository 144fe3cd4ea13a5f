/*
 * Forwards the ads code's small everyday needs to the engine and the timer, and holds no state
 * beyond the references.
 */
#include "rkgamekit/ads/AdServices.hpp"

#include "engine/Engine.hpp"

namespace rk {

std::shared_ptr<RKPausableTimer> AdServices::later(const engine::Tracked& owner, double delay,
                                                   std::function<void()> call) const
{
    return timer.performWithDelay(owner, delay, std::move(call), 1, false);
}

void AdServices::print(std::string_view text) const
{
    engine.console.print(text);
}

std::string AdServices::setting(std::string_view key) const
{
    return engine.config.settings.get(key);
}

std::string AdServices::address(std::string_view hostKey, std::string_view path) const
{
    return engine.config.settings.address(hostKey, path);
}

long long AdServices::epochSeconds() const
{
    // The cast drops the fraction: 99.9 becomes 99.
    return static_cast<long long>(engine.clock.wallTime());
}

void AdServices::raiseSuspend() const
{
    // Listeners cannot tell this from the system's own event; `RKAds`, for one, hides its banner
    // on it.
    engine.sendSystemEvent(engine::SystemEvent::suspend);
}

} // namespace rk
