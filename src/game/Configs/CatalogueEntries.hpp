// One pack and one level of the catalogue.
#pragma once

#include "game/Configs/LevelConfig.hpp"
#include "rkgamekit/services/progress/LevelsManagerEntry.hpp"
#include "rkgamekit/services/progress/RKHighScoresManager.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

inline constexpr int kLevelsPerPack = 9;

/// The one category of a level's high scores.
inline constexpr const char* kHighScoreCategory = "HighScore";
/// Where a level's saved record keeps its stars.
inline constexpr const char* kStarsField = "stars";

struct PackEntry : rk::LevelsManagerEntry {
    /// The total of earned stars that opens a pack that starts locked.
    std::optional<int> starsToUnlock;
};

struct LevelEntry : rk::LevelsManagerEntry {
    /// The index of the level's pack.
    int packIndex = 0;
    LevelConfig config;
    int totalStars = 3;
    /// The scores that earn two and three stars.
    std::array<int, 2> starsByScore{};
    rk::HighScoresConfig highScoresManager;
    /// The tutorial cards that come before the level; most have none.
    std::vector<std::string> tutorialNames;

    /// The most that a win has earned so far, from 0 to `totalStars`.
    int stars() const { return std::clamp(engine::json::intAt(savedInfos(), kStarsField).value_or(0), 0, totalStars); }
    /// What a win with that score earns.
    int starsFor(int score) const { return score >= starsByScore[1] ? 3 : score >= starsByScore[0] ? 2 : 1; }
};

} // namespace game
