/*
 * Tracks a player's level and experience, with a map of the total experience at which each level
 * begins. setCurrentExperience drives it: while the new total reaches the next threshold it calls
 * increaseLevel, then stores the rest and sends an event. Thresholds are worked out on demand by
 * calculateExperienceForLevel, which adds up spans from nextSpan, and getExperienceForLevel keeps
 * them in thresholds_ and saves them. The constructor either reads the stored record or starts and
 * saves a new one.
 */
#include "rkgamekit/services/progress/RKPlayerLevelManager.hpp"

#include "engine/base/Error.hpp"
#include "engine/base/Json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>

namespace rk {
namespace {

using engine::Json;
namespace json = engine::json;

// Indexed by the numeric value of ProgressionKind, so the names must stand in the order of its
// values.
constexpr std::array kProgressionNames{"kGeometricProgression", "kLinearProgression", "kConstantProgression",
                                       "kTabledProgression"};

Json progressionToJson(const ExperienceProgression& progression)
{
    Json params = {{"base", progression.base}};
    // An infinity has no JSON form: no ceiling is written as none.
    if (std::isfinite(progression.ceiling))
        params["ceiling"] = progression.ceiling;
    if (!progression.progressionTable.empty()) {
        Json table = Json::object();
        for (const auto& [level, span] : progression.progressionTable)
            table[std::to_string(level)] = span;
        params["progressionTable"] = std::move(table);
    }
    return {{"type", kProgressionNames[static_cast<std::size_t>(progression.type)]}, {"params", std::move(params)}};
}

// The whole text must be a number that fits an int: an empty text, "12a" or an overflowing value
// gives nothing, and read then skips that threshold.
std::optional<int> levelFromText(const std::string& text)
{
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(level) : std::nullopt;
}

} // namespace

RKPlayerLevelManager::RKPlayerLevelManager(engine::Runtime& runtime, RKSettingsFile& settings,
                                           PlayerLevelOptions options)
    : runtime_(runtime), settings_(settings), options_(std::move(options))
{
    const Json& stored = settings_.read(options_.key);
    if (stored.is_object()) {
        read(stored);
    } else {
        startNewRecord();
        write();
    }
}

void RKPlayerLevelManager::startNewRecord()
{
    level_ = options_.initialLevel;
    experience_ = options_.initialExperience;
    delta_ = 0;
    // This is the whole span of the current level, not what is left of it: gains raise delta_ and
    // leave this value alone until the next level up.
    deltaToLevelUp_ = options_.initialExperienceToLevelUp - options_.initialExperience;
    // Two neighbouring thresholds are needed from the start, because their difference is the first
    // span, from which the progression goes on.
    thresholds_ = {{options_.initialLevel, options_.initialExperience},
                   {options_.initialLevel + 1, options_.initialExperienceToLevelUp}};
}

void RKPlayerLevelManager::read(const Json& record)
{
    // Starting from a new record gives each field that is absent or of the wrong type its initial
    // value.
    startNewRecord();
    const std::map<int, double> initialThresholds = thresholds_;
    level_ = json::intAt(record, "currentLevel").value_or(level_);
    experience_ = json::numberAt(record, "currentExperience").value_or(experience_);
    delta_ = json::numberAt(record, "currentExperienceDelta").value_or(delta_);
    deltaToLevelUp_ = json::numberAt(record, "experienceDeltaToLevelUp").value_or(deltaToLevelUp_);
    const Json& kept = json::field(record, "experienceForLevel");
    if (kept.is_object())
        for (const auto& [text, threshold] : kept.items())
            if (const auto level = levelFromText(text); level && threshold.is_number())
                thresholds_[*level] = threshold.get<double>();

    // Thresholds are totals, so each lies above the one below. A kept one that does not would give a span that no
    // progression can go on from: the file was damaged, and the thresholds are worked out afresh.
    const auto total = [](const auto& entry) { return entry.second; };
    if (std::ranges::adjacent_find(thresholds_, std::greater_equal(), total) != thresholds_.end())
        thresholds_ = initialThresholds;
}

Json RKPlayerLevelManager::savedInfo() const
{
    Json thresholds = Json::object();
    for (const auto& [level, threshold] : thresholds_)
        thresholds[std::to_string(level)] = threshold;
    // Only the first five fields are read back. The rest describe the options in force when the
    // record was written; on loading, the options passed to the constructor count instead.
    return {{"currentLevel", level_},
            {"currentExperience", experience_},
            {"currentExperienceDelta", delta_},
            {"experienceDeltaToLevelUp", deltaToLevelUp_},
            {"experienceForLevel", std::move(thresholds)},
            {"initialLevel", options_.initialLevel},
            {"minLevel", options_.minLevel},
            {"maxLevel", options_.maxLevel ? Json(*options_.maxLevel) : Json()},
            {"initialExperience", options_.initialExperience},
            {"initialExperienceToLevelUp", options_.initialExperienceToLevelUp},
            {"experienceProgression", progressionToJson(options_.experienceProgression)}};
}

void RKPlayerLevelManager::write()
{
    settings_.write(options_.key, savedInfo());
}

int RKPlayerLevelManager::clampLevel(int level) const
{
    // The upper bound is raised to minLevel because std::clamp needs its bounds in order. With
    // minLevel 1 and no maximum, level 0 would otherwise be clamped between 1 and 0; here it gives
    // 1.
    return std::clamp(level, options_.minLevel, std::max(options_.minLevel, options_.maxLevel.value_or(level)));
}

// Changes the level alone. The experience and both deltas stay as they are, which is why
// increaseLevel sets them itself before calling this.
void RKPlayerLevelManager::setLevel(std::optional<int> level)
{
    if (!level || *level < options_.minLevel || (options_.maxLevel && *level > *options_.maxLevel))
        return;
    level_ = *level;
    write();
}

void RKPlayerLevelManager::increaseLevel()
{
    const int next = level_ + 1;
    if ((options_.maxLevel && next > *options_.maxLevel) || next < options_.minLevel)
        return;
    // Both thresholds are fetched before any field changes, since nextSpan may throw and the level
    // and experience should then still belong together. The first also depends on level_, which
    // setLevel moves on.
    const double threshold = getExperienceToLevelUp();
    const double following = *getExperienceForLevel(next + 1, next);
    experience_ = threshold;
    delta_ = 0;
    deltaToLevelUp_ = following - threshold;
    setLevel(next);
    write();
    dispatchLevelUpEvent();
}

// Gives the span that leads up to `level` from the one before it. The ceiling limits only the
// geometric and linear kinds; a level missing from the table repeats the previous span.
double RKPlayerLevelManager::nextSpan(int level, double span) const
{
    const ExperienceProgression& progression = options_.experienceProgression;
    double next = span;
    switch (progression.type) {
    case ProgressionKind::kGeometricProgression: next = std::min(progression.ceiling, span * progression.base); break;
    case ProgressionKind::kLinearProgression: next = std::min(progression.ceiling, span + progression.base); break;
    case ProgressionKind::kConstantProgression: next = progression.base; break;
    case ProgressionKind::kTabledProgression:
        if (const auto entry = progression.progressionTable.find(level); entry != progression.progressionTable.end())
            next = entry->second;
        break;
    }
    // A span that does not grow the threshold would make every gain a level up, without end.
    if (!(next > 0) || !std::isfinite(next))
        throw engine::Error("ERROR : RKPlayerLevelManager : calculateExperienceForLevel - the experience from level " +
                            std::to_string(level - 1) + " to level " + std::to_string(level) + " must be above 0");
    return next;
}

// With a start, the sum begins at that level with the span just below it. Without one, it begins
// at the highest usable kept threshold, or at the initial values if there is none.
double RKPlayerLevelManager::calculateExperienceForLevel(int level, std::optional<int> start)
{
    int from = options_.initialLevel;
    double threshold = options_.initialExperience;
    double span = 0;
    if (start) {
        from = clampLevel(*start);
        threshold = *getExperienceForLevel(from);
        span = threshold - *getExperienceForLevel(clampLevel(*start - 1));
    } else {
        // The highest kept threshold at or below the level, with the span that led to it.
        for (auto kept = thresholds_.rbegin(); kept != thresholds_.rend(); ++kept) {
            // A kept threshold serves only if the level directly below is kept too, since the span
            // is their difference. With levels 1, 2 and 4 kept, a search for level 5 begins at 2.
            const auto below = thresholds_.find(kept->first - 1);
            if (kept->first <= level && below != thresholds_.end()) {
                from = kept->first;
                threshold = kept->second;
                span = kept->second - below->second;
                break;
            }
        }
    }
    // With thresholds 0 and 100 for levels 1 and 2 and a geometric base of 2, level 4 starts from
    // span 100: level 3 adds 200 to make 300, and level 4 adds 400 to make 700.
    for (int next = from + 1; next <= level; ++next) {
        span = nextSpan(next, span);
        threshold += span;
    }
    return threshold;
}

std::optional<double> RKPlayerLevelManager::getExperienceForLevel(std::optional<int> level, std::optional<int> start)
{
    if (!level)
        return std::nullopt;
    // A kept threshold wins over the progression, so changed options affect only levels not worked
    // out yet. `start` has no effect on a kept level.
    if (const auto kept = thresholds_.find(*level); kept != thresholds_.end())
        return kept->second;
    const double threshold = calculateExperienceForLevel(*level, start);
    thresholds_[*level] = threshold;
    write();
    return threshold;
}

double RKPlayerLevelManager::getExperienceToLevelUp()
{
    return *getExperienceForLevel(level_ + 1, level_);
}

// Raises the level as often as the total demands, but a lower total never takes a level back.
// Without an experience nothing happens.
void RKPlayerLevelManager::setCurrentExperience(std::optional<double> experience, std::optional<double> increase)
{
    if (!experience)
        return;
    // An infinity would reach every threshold, and a NaN would reach none and be stored as the
    // experience.
    if (!std::isfinite(*experience))
        throw engine::Error(
            "ERROR : RKPlayerLevelManager : setCurrentExperience - the experience must be a finite number");
    double reached = *experience;
    // increaseLevel sets experience_ to the threshold just passed, and the rest is added again.
    // With thresholds 100, 300 and 700, a gain of 350 from 0 at level 1 passes 100 with 250 left,
    // then 300 with 50 left, and stops at level 3.
    for (double threshold = getExperienceToLevelUp(); reached >= threshold; threshold = getExperienceToLevelUp()) {
        const int before = level_;
        increaseLevel();
        if (level_ == before)
            return; // The top: the experience stays as it is.
        increase = reached - threshold;
        reached = experience_ + *increase;
    }
    // delta_ counts the experience gained within the level, as increaseLevel has set it back to 0.
    // In the example it becomes 50, and the event reports 50 as the increase, not 350.
    delta_ += reached - experience_;
    experience_ = reached;
    write();
    dispatchExperienceChangedEvent(increase);
}

void RKPlayerLevelManager::increaseExperience(std::optional<double> amount)
{
    // A NaN fails this comparison too and is ignored like a negative amount. An amount of 0
    // passes.
    if (amount && *amount >= 0)
        setCurrentExperience(experience_ + *amount, *amount);
}

Json RKPlayerLevelManager::reset()
{
    // Taken before the fields are overwritten, so the caller gets the state that was given up. The
    // kept thresholds go as well and are worked out again from the current options.
    Json previous = savedInfo();
    startNewRecord();
    write();
    return previous;
}

// The event is filled from the fields, so callers must update them first. Asking for the next
// threshold may work it out and save it.
void RKPlayerLevelManager::dispatchLevelManagerEvent(std::string_view phase, std::optional<double> increasedExperience)
{
    runtime_.custom<PlayerLevelEvent>().emit({.phase = phase,
                                              .target = this,
                                              .currentLevel = level_,
                                              .currentExperience = experience_,
                                              .experienceToLevelUp = getExperienceToLevelUp(),
                                              .currentExperienceDelta = delta_,
                                              .experienceDeltaToLevelUp = deltaToLevelUp_,
                                              .increasedExperience = increasedExperience});
}

} // namespace rk
