/*
 * Holds a count within its bounds and reports on it: every change goes through setLives, which
 * stores the clamped value before it posts.
 */
#include "rkgamekit/services/progress/RKGameLivesManager.hpp"

#include <algorithm>

namespace rk {

RKGameLivesManager::RKGameLivesManager(engine::Runtime& runtime, GameLivesOptions options)
    : runtime_(runtime), initialLives_(options.lives), lives_(options.lives), maxLives_(options.maxLives),
      minLives_(options.minLives)
{
    // lives_ already holds the given count, so a change is posted only if clamping moves it: 5
    // lives with a maximum of 3 post 3, with increased false.
    setLives(options.lives);
}

void RKGameLivesManager::setLives(double count)
{
    const double clamped = std::max(minLives_, std::min(maxLives_, count));
    if (clamped != lives_) {
        const bool increased = clamped > lives_;
        lives_ = clamped;
        post(kLivesEventPhaseChanged, increased);
    }
    if (lives_ == minLives_)
        post(kLivesEventPhaseEnded);
}

void RKGameLivesManager::post(std::string_view phase, std::optional<bool> increased)
{
    runtime_.custom<LivesEvent>().emit(
        {.phase = phase, .target = this, .lives = lives_, .initialLives = initialLives_, .increased = increased});
}

} // namespace rk
