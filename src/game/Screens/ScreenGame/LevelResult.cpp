/*
 * Turns the seconds left and the mistakes of a won level into steps of a count-up, saves the last
 * total through the catalogue, and returns the steps with the stars and high scores that come
 * back.
 */
#include "game/Screens/ScreenGame/LevelResult.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace game {

LevelResult scoreWin(Catalogue& catalogue, const LevelEntry& level, double secondsLeft, int errors)
{
    const GameConstants& constants = catalogue.constants();
    // The cast drops the fraction: 12.9 seconds at 10 points each give 120.
    const int bonus = constants.pointsPerExtraSeconds * static_cast<int>(secondsLeft);
    // Widened before the multiplication, so that many errors cannot overflow an int.
    const std::int64_t penalty = std::int64_t{constants.pointsLostPerError} * errors;

    std::vector<ScoreStep> steps{{bonus, fmt::format("extra time: +{}", bonus)}};
    // The total stops at zero but the label keeps the full penalty: a bonus of 120 and a penalty
    // of 150 give 0 and "mistakes: -150".
    if (penalty > 0)
        steps.push_back(
            {static_cast<int>(std::max<std::int64_t>(0, bonus - penalty)), fmt::format("mistakes: -{}", penalty)});

    const WinResult saved = catalogue.recordWin(level, steps.back().total);
    return {.totalStars = level.totalStars,
            .earnedStars = saved.earnedStars,
            .scores = std::move(steps),
            .previousHighScore = saved.previousHighScore,
            .currentHighScore = saved.currentHighScore};
}

} // namespace game
