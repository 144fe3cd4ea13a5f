// What a won level is worth.
#pragma once

#include "game/Configs/Catalogue.hpp"

#include <string>
#include <vector>

namespace game {

/// One step of the count-up on the level-complete card.
struct ScoreStep {
    /// The running total after the step.
    int total = 0;
    std::string label;
};

struct LevelResult {
    int totalStars = 3;
    int earnedStars = 2;
    int initialScore = 0;
    std::vector<ScoreStep> scores;
    int previousHighScore = 0;
    int currentHighScore = 0;

    int score() const { return scores.empty() ? initialScore : scores.back().total; }
};

/// Scores a win, and has the catalogue save the score, the stars and the unlocking of the next level.
LevelResult scoreWin(Catalogue& catalogue, const LevelEntry& level, double secondsLeft, int errors);

} // namespace game
