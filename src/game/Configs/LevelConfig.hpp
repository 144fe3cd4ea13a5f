// The tunable rules of play. They may come from a remote container, so they are checked once, here; whoever holds one
// of these records can rely on what its comments promise.
#pragma once

#include "game/Configs/Goal.hpp"
#include "rkgamekit/fwd.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rk {
class TagTable;
} // namespace rk

namespace game {

/// As many gloops as there are slots in the sea.
inline constexpr int kMaxWaveSize = 18;

struct LevelConfig {
    /// The name of a tune in the song table.
    std::string song;
    /// The kinds of goal to draw from. At least one; a kind that is listed twice comes twice as often.
    std::vector<GoalKind> objectives;
    /// At least one of each and none twice, and enough to make a wrong gloop for every goal whose wave needs one.
    std::vector<GloopColor> colors;
    std::vector<GloopShape> shapes;
    /// Gloops in a wave: from the length of the tune's longest phrase up to `kMaxWaveSize`.
    int maxElements = kMaxWaveSize;
    /// Phrases per goal, at least 1.
    int objectiveChange = 1;
    /// In seconds, above 0.
    double time = 100;

    friend bool operator==(const LevelConfig&, const LevelConfig&) = default;
};

/// None is negative, or so large that a score would overflow.
struct GameConstants {
    double secondLostPerError = 0;
    int pointsPerExtraSeconds = 0;
    int pointsLostPerError = 0;

    friend bool operator==(const GameConstants&, const GameConstants&) = default;
};

/// Nothing for a table that cannot be played.
std::optional<LevelConfig> readLevelConfig(const rk::TagTable& table);

// Each falls back to the table that ships with the game when the remote one cannot be played.
LevelConfig loadLevelConfig(rk::RKTagsManager& tags, const std::string& tag);
GameConstants loadGameConstants(rk::RKTagsManager& tags);

} // namespace game
