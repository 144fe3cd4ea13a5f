/*
 * Joins the configured packs and levels with the progress kept in the settings. One manager holds
 * the packs and one per pack holds its levels; lookups, selection, unlocking and wins go through
 * them, and changes that belong together are saved as one.
 */
#include "game/Configs/Catalogue.hpp"

#include "engine/base/Error.hpp"
#include "game/Configs/PacksManagerConfig.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

template <class Entry>
const Entry& entryAt(const rk::RKGameLevelsManager<Entry>& manager, int index)
{
    if (const Entry* entry = manager.getLevelForIndex(index))
        return *entry;
    throw engine::Error(fmt::format("the catalogue has no entry {}", index));
}

// Needs at least one entry, since front() on an empty list is undefined.
template <class Entry>
const Entry& currentOrFirst(const rk::RKGameLevelsManager<Entry>& manager)
{
    const Entry* current = manager.getLevel();
    return current ? *current : manager.levels().front();
}

} // namespace

Catalogue::Catalogue(rk::RKTagsManager& tags, rk::RKSettingsFile& settings)
    : settings_(settings), constants_(loadGameConstants(tags)), packsManager_(settings, packsManagerConfig(tags))
{
    // The managers follow the order of the packs, because levelsManager finds a pack's own at its
    // index minus 1.
    for (const PackEntry& entry : packs())
        levelsManagers_.emplace_back(settings, levelsManagerConfig(tags, entry));
}

const PackEntry& Catalogue::pack(int index) const
{
    return entryAt(packsManager_, index);
}

const LevelEntry& Catalogue::level(int packIndex, int index) const
{
    return entryAt(levelsManager(pack(packIndex)), index);
}

const PackEntry& Catalogue::currentPack() const
{
    return currentOrFirst(packsManager_);
}

const LevelEntry& Catalogue::currentLevel() const
{
    return currentOrFirst(levelsManager(currentPack()));
}

void Catalogue::select(const LevelEntry& level)
{
    settings_.saveTogether([&] {
        packsManager_.setLevel(level.packIndex);
        levelsManager(packOf(level)).setLevel(level.index);
    });
}

int Catalogue::earnedStars() const
{
    int sum = 0;
    for (const LevelsManager& manager : levelsManagers_)
        for (const LevelEntry& entry : manager.levels())
            sum += entry.stars();
    return sum;
}

int Catalogue::possibleStars() const
{
    // Five packs of nine levels with 3 stars each would give 135.
    int sum = 0;
    for (const LevelsManager& manager : levelsManagers_)
        for (const LevelEntry& entry : manager.levels())
            sum += entry.totalStars;
    return sum;
}

void Catalogue::unlock(const PackEntry& pack)
{
    settings_.saveTogether([&] {
        // Opening the pack alone would leave its first level locked.
        packsManager_.setLevelLockedByIndex(pack.index, false);
        levelsManager(pack).setLevelLockedByIndex(1, false);
    });
}

rk::RKHighScoresManager Catalogue::highScores(const LevelEntry& level)
{
    return {settings_, level.highScoresManager};
}

int Catalogue::bestScore(const LevelEntry& level)
{
    // Takes the first stored score that reads as an integer, not the largest, so it relies on the
    // list being kept best first.
    for (const engine::Json& stored : highScores(level).getHighScoresForCategory(kHighScoreCategory))
        if (const auto score = engine::json::asInt(stored))
            return *score;
    return 0;
}

WinResult Catalogue::recordWin(const LevelEntry& level, int score)
{
    WinResult result{.earnedStars = level.starsFor(score)};
    settings_.saveTogether([&] {
        // A weaker win never lowers the saved stars: with 3 saved, a win worth 2 keeps 3, while
        // the result still reports 2.
        level.savedInfos()[kStarsField] = std::max(level.stars(), result.earnedStars);
        levelsManager(packOf(level)).setLevelLockedByIndex(level.index + 1, false); // None after a pack's last.

        // Has to be read before the new score is added, or a new record would look like the
        // previous one. The second reading shows whether the score beat it: 500 before and 700
        // after a win with 700.
        result.previousHighScore = bestScore(level);
        highScores(level).addScoreToCategory(kHighScoreCategory, score);
        result.currentHighScore = bestScore(level);
    });
    return result;
}

} // namespace game
