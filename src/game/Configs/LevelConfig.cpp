/*
 * Turns tables of tags into checked records of the rules of play. A reader parses the fields, then
 * judges the record as a whole and returns nothing if one rule is broken. loadPlayable runs the
 * same reader on the current table and, if that fails, on the default one, so both meet the same
 * tests. When neither passes, it throws.
 */
#include "game/Configs/LevelConfig.hpp"

#include "engine/base/Error.hpp"
#include "game/Screens/ScreenGame/SongData.hpp"
#include "rkgamekit/core/analytics/RKTagsManager.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace game {
namespace {

using engine::Json;
namespace json = engine::json;

// Far beyond any level that is fun, and low enough for their product to fit a score.
constexpr double kMaxSeconds = 10'000;
// The largest product is 10,000 * 100,000 = 1,000,000,000, below the 2,147,483,647 that a 32-bit
// int can hold.
constexpr int kMaxPoints = 100'000;

template <class Number>
bool isWithin(std::optional<Number> number, Number low, Number high)
{
    // Both ends count as inside. A missing number fails, and so does NaN, which compares false
    // with both.
    return number && *number >= low && *number <= high;
}

/// Empty as soon as one name is unknown.
template <class Enum>
std::vector<Enum> readNames(const Json& list, std::span<const std::string_view> names)
{
    std::vector<Enum> values;
    for (const Json& element : json::asList(list)) {
        const auto name = std::ranges::find(names, json::asString(element).value_or(""));
        if (name == names.end())
            return {};
        // The position becomes the enumerator: "yellow" stands at 2, which is the value of
        // GloopColor::yellow.
        values.push_back(static_cast<Enum>(name - names.begin()));
    }
    return values;
}

// Keeps the first of equal values, in order. canMakeWrongGloop takes a size above 1 to mean two
// different values, so red listed twice must count as one colour.
template <class Enum>
std::vector<Enum> withoutRepeats(const std::vector<Enum>& values)
{
    std::vector<Enum> distinct;
    for (const Enum value : values)
        if (std::ranges::count(distinct, value) == 0)
            distinct.push_back(value);
    return distinct;
}

// A wrong gloop must miss every part that could make it right. With one colour and two shapes,
// shape and colorAndShape pass, while color and colorOrShape fail.
bool canMakeWrongGloop(const LevelConfig& level, GoalKind kind)
{
    // Against a goal of colour and shape, another shape is enough.
    const bool needsOtherColor = kind == GoalKind::color || kind == GoalKind::colorOrShape;
    return (!needsOtherColor || level.colors.size() > 1) && (!usesShape(kind) || level.shapes.size() > 1);
}

/// A wave holds a right gloop for each note of the phrase, and wrong ones for the rest.
bool canFillWave(const LevelConfig& level, std::ptrdiff_t notes)
{
    // A phrase as long as the wave leaves no room for wrong gloops, so one colour will do. With
    // maxElements at 5, a phrase of 5 passes, 6 fails, and 4 needs wrong gloops for every
    // objective, as each may be drawn.
    if (notes >= level.maxElements)
        return notes == level.maxElements;
    return std::ranges::all_of(level.objectives, [&](GoalKind kind) { return canMakeWrongGloop(level, kind); });
}

std::optional<GameConstants> readGameConstants(const rk::TagTable& table)
{
    const auto secondsLost = json::asNumber(table["kSecondLostPerError"]);
    const auto pointsWon = json::asInt(table["kPointsPerExtraSeconds"]);
    const auto pointsLost = json::asInt(table["kPointsLostPerError"]);
    if (!isWithin(secondsLost, 0.0, kMaxSeconds) || !isWithin(pointsWon, 0, kMaxPoints) ||
        !isWithin(pointsLost, 0, kMaxPoints))
        return std::nullopt;
    return GameConstants{*secondsLost, *pointsWon, *pointsLost};
}

auto loadPlayable(rk::RKTagsManager& tags, const std::string& tag, auto read)
{
    // The choice is between whole tables: one bad field here drops the rest of this table too.
    if (auto current = read(tags.getTable(tag)))
        return *std::move(current);
    if (auto shipped = read(tags.getDefaultTable(tag)))
        return *std::move(shipped);
    throw engine::Error("the default of the tag " + tag + " cannot be played");
}

} // namespace

std::optional<LevelConfig> readLevelConfig(const rk::TagTable& table)
{
    // A missing objectiveChange becomes 0 and is refused below, but a missing time takes the
    // record's default of 100.
    const LevelConfig level{.song = json::asString(table["song"]).value_or(""),
                            .objectives = readNames<GoalKind>(table["objectives"], kGoalKindNames),
                            .colors = withoutRepeats(readNames<GloopColor>(table["colors"], kGloopColorNames)),
                            .shapes = withoutRepeats(readNames<GloopShape>(table["shapes"], kGloopShapeNames)),
                            .maxElements = json::asInt(table["maxElements"]).value_or(0),
                            .objectiveChange = json::asInt(table["objectiveChange"]).value_or(0),
                            .time = json::asNumber(table["time"]).value_or(LevelConfig().time)};

    const Song* song = findSong(level.song);
    // The test of song comes first because the last one dereferences it. maxElements needs no
    // lower bound here, as canFillWave holds it against each phrase.
    const bool isPlayable =
        song && !level.objectives.empty() && !level.colors.empty() && !level.shapes.empty() &&
        level.maxElements <= kMaxWaveSize && level.objectiveChange >= 1 && level.time > 0 &&
        level.time <= kMaxSeconds &&
        std::ranges::all_of(*song, [&](const auto& phrase) { return canFillWave(level, std::ssize(phrase)); });
    return isPlayable ? std::optional(level) : std::nullopt;
}

LevelConfig loadLevelConfig(rk::RKTagsManager& tags, const std::string& tag)
{
    return loadPlayable(tags, tag, readLevelConfig);
}

GameConstants loadGameConstants(rk::RKTagsManager& tags)
{
    return loadPlayable(tags, "gameConstants", readGameConstants);
}

} // namespace game
