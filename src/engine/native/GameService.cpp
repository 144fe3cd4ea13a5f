/*
 * Fails each unlock through a timer of zero delay, so the listener hears it after the call
 * returns.
 */
#include "engine/native/GameService.hpp"

#include "engine/time/Timers.hpp"

namespace engine {

void NoGameService::unlockAchievement(const std::string&, double, bool, AnswerListener listener)
{
    timers_.performWithDelay({}, 0, std::bind_front(std::move(listener), GameServiceAnswer{.isError = true}));
}

} // namespace engine
