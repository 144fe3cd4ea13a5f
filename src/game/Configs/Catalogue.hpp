// The five packs of nine levels, and how far the player has come in them. Entries stay where they are for as long as
// the catalogue lives, and their locks and stars are always up to date, so screens may keep references to them.
#pragma once

#include "game/Configs/CatalogueEntries.hpp"
#include "rkgamekit/fwd.hpp"
#include "rkgamekit/services/progress/RKGameLevelsManager.hpp"
#include "rkgamekit/services/progress/RKHighScoresManager.hpp"

#include <vector>

namespace game {

/// What a win came to.
struct WinResult {
    int earnedStars = 0;
    int previousHighScore = 0;
    int currentHighScore = 0;
};

class Catalogue {
public:
    using PacksManager = rk::RKGameLevelsManager<PackEntry>;
    using LevelsManager = rk::RKGameLevelsManager<LevelEntry>;

    Catalogue(rk::RKTagsManager& tags, rk::RKSettingsFile& settings);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const GameConstants& constants() const { return constants_; }

    // Indices count from 1, and must be those of entries.
    const std::vector<PackEntry>& packs() const { return packsManager_.levels(); }
    const PackEntry& pack(int index) const;
    const PackEntry& packOf(const LevelEntry& level) const { return pack(level.packIndex); }
    const std::vector<LevelEntry>& levels(const PackEntry& pack) const { return levelsManager(pack).levels(); }
    const LevelEntry& level(int packIndex, int index) const;

    PacksManager& packsManager() { return packsManager_; }
    LevelsManager& levelsManager(const PackEntry& pack) { return levelsManagers_.at(pack.index - 1); }
    const LevelsManager& levelsManager(const PackEntry& pack) const { return levelsManagers_.at(pack.index - 1); }

    // What the play screen plays. A stored index without an entry counts as 1.
    const PackEntry& currentPack() const;
    const LevelEntry& currentLevel() const;
    /// Makes the level and its pack current, and saves that.
    void select(const LevelEntry& level);

    /// Over all packs.
    int earnedStars() const;
    int possibleStars() const;
    /// Opens the pack and its first level, and saves that.
    void unlock(const PackEntry& pack);

    rk::RKHighScoresManager highScores(const LevelEntry& level);
    /// 0 until the level has been won.
    int bestScore(const LevelEntry& level);
    /// Saves the score, keeps the better stars, and unlocks the pack's next level.
    WinResult recordWin(const LevelEntry& level, int score);

private:
    rk::RKSettingsFile& settings_;
    GameConstants constants_;
    PacksManager packsManager_;
    std::vector<LevelsManager> levelsManagers_;
};

} // namespace game
