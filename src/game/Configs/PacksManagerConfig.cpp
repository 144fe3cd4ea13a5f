/*
 * Builds the catalogue of packs and levels from the constant tables below and from values in the
 * tags. packsManagerConfig makes one entry for each row of kPacks; levelsManagerConfig then makes
 * the levels of one pack. The latter finds its row through the pack's index, which counts from 1
 * and must be set before the call, since packsManagerConfig does not write it.
 */
#include "game/Configs/PacksManagerConfig.hpp"

#include "rkgamekit/core/analytics/RKTagsManager.hpp"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

// A row's place in kPacks is its pack's number, so moving a row gives its scores and star tag to
// another pack.
struct PackRow {
    /// The tag that says how many stars open the pack. A pack without one is open from the start.
    const char* starsTag = nullptr;
    // The score that earns them, level by level.
    std::array<int, kLevelsPerPack> twoStars;
    // Each column pairs with the same one in twoStars. A row with too few numbers still compiles,
    // and the rest become 0.
    std::array<int, kLevelsPerPack> threeStars;
};

// clang-format off
constexpr PackRow kPacks[] = {
    {.twoStars   = {5000, 4000,  6000, 5000, 4000, 3500, 4000, 6000, 5000},
     .threeStars = {8000, 7000, 10000, 9000, 6000, 5000, 6000, 8000, 7000}},

    {.starsTag   = "kStarsForPack2",
     .twoStars   = {5000, 5000,  4000, 4000, 4000, 7000, 5000, 6000, 3000},
     .threeStars = {7000, 7000,  6000, 6500, 6500, 9000, 7000, 8500, 5000}},

    {.starsTag   = "kStarsForPack3",
     .twoStars   = {6000, 6000,  3000, 6000, 6000, 7000, 2000, 7000, 5000},
     .threeStars = {8000, 8000,  5500, 8000, 8000, 9000, 4000, 9000, 7000}},

    {.twoStars   = {3000, 2000,  3000, 3000, 3000, 3000, 3000, 3000, 2000},
     .threeStars = {5000, 4000,  5000, 5000, 5000, 4000, 4000, 5000, 3000}},

    {.twoStars   = {3000, 3000,  3000, 3000, 3000, 3000, 4000, 4000, 3000},
     .threeStars = {5000, 5000,  5000, 5000, 5000, 4000, 5000, 5000, 4000}},
};
// clang-format on

struct TutorialRow {
    // Pack and level both count from 1: {3, 4, "Objective"} belongs to the fourth level of the
    // third pack.
    int pack;
    int level;
    const char* name;
};

constexpr TutorialRow kTutorials[] = {
    {1, 1, "Color"}, {2, 1, "Shape"}, {3, 1, "ColorOrShape"}, {3, 4, "Objective"}, {4, 1, "ColorAndShape"},
};

/// The default stands in for a remote value that is no count of stars.
std::optional<int> starsToUnlock(rk::RKTagsManager& tags, const std::string& tag)
{
    const auto number = tags.getNumber(tag);
    const auto stars = number ? engine::json::asInt(*number) : std::nullopt;
    // An empty optional compares less than 0, so a missing value, one that is no integer and a
    // negative one all lead to the default. A remote 0 is kept. The result is still empty if the
    // default is no integer either.
    return stars >= 0 ? stars : engine::json::asInt(tags.getDefault(tag));
}

LevelEntry levelEntry(rk::RKTagsManager& tags, const PackEntry& pack, int index)
{
    const PackRow& row = kPacks[pack.index - 1];
    // For pack 2, level 3 this is "Pack2Level3". It names both the tag "Pack2Level3Config" and the
    // settings key of the high scores, so a change of form affects both.
    const std::string key = fmt::format("Pack{}Level{}", pack.index, index);

    LevelEntry level;
    // Only the first level of a pack that starts unlocked is open at first.
    level.initial = {.locked = index > 1 || pack.initial.locked, .savedInfos = {{"complete", false}, {kStarsField, 0}}};
    level.packIndex = pack.index;
    level.config = loadLevelConfig(tags, key + "Config");
    // Level 4 of pack 2 gets 4000 and 6500.
    level.starsByScore = {row.twoStars[index - 1], row.threeStars[index - 1]};
    level.highScoresManager = {.settingsKey = key,
                               .categories = {{kHighScoreCategory, {.sort = rk::ScoreOrder::kSortDescending}}}};
    // The loop runs on after a match, so a level can have several tutorials, in the order of the
    // table.
    for (const TutorialRow& tutorial : kTutorials)
        if (tutorial.pack == pack.index && tutorial.level == index)
            level.tutorialNames.emplace_back(tutorial.name);
    return level;
}

} // namespace

rk::LevelsManagerConfig<PackEntry> packsManagerConfig(rk::RKTagsManager& tags)
{
    rk::LevelsManagerConfig<PackEntry> config{.key = "PacksManagerSaveKey"};
    for (const PackRow& row : kPacks) {
        // The reference holds only until the next emplace_back, which may move the entries.
        PackEntry& pack = config.levels.emplace_back();
        if (row.starsTag) {
            pack.initial.locked = true;
            pack.starsToUnlock = starsToUnlock(tags, row.starsTag);
        }
    }
    return config;
}

rk::LevelsManagerConfig<LevelEntry> levelsManagerConfig(rk::RKTagsManager& tags, const PackEntry& pack)
{
    // The number in the key keeps the progress of one pack apart from that of another.
    rk::LevelsManagerConfig<LevelEntry> config{.key = fmt::format("Pack{}LevelsManagerSaveKey", pack.index)};
    for (int index = 1; index <= kLevelsPerPack; ++index)
        config.levels.push_back(levelEntry(tags, pack, index));
    return config;
}

} // namespace game
