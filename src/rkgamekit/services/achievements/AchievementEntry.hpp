// An achievement as a game describes it: conditions on named game events, steps to meet in order, and a tier.
#pragma once

#include "rkgamekit/display/images/ImageDescriptor.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rk {

/// How a value V is held against the condition's target T.
enum class AchievementComparison {
    evalEqual,          ///< V == T
    evalNotEqual,       ///< V != T
    evalGreater,        ///< V > T
    evalGreaterOrEqual, ///< V >= T
    evalLower,          ///< V < T
    evalLowerOrEqual,   ///< V <= T
};

struct AchievementCondition {
    /// The target.
    double value = 0;
    /// Each event's value adds to a running sum, which is compared in its place.
    bool cumulative = false;
    AchievementComparison evalFunc = AchievementComparison::evalGreaterOrEqual;
    /// Its progress outlives the restart of the app.
    bool persists = false;
};

/// By event name.
using AchievementConditions = std::map<std::string, AchievementCondition>;

/// What a banner shows of it.
struct AchievementInfo {
    std::optional<std::string> titleLabel;
    std::optional<std::string> descriptionLabel;
    std::optional<ImageDescriptor> image;
};

struct AchievementEntry {
    /// The key of its progress; its place in the list, from 1, when absent, which loading then writes here.
    std::optional<std::string> id;
    /// Its name in analytics and on the game service.
    std::optional<std::string> achievementID;
    /// The tier to which it belongs.
    int level = 0;
    /// All must be complete.
    std::optional<AchievementConditions> conditions;
    /// Steps: one counts only while every earlier one is complete.
    std::optional<std::vector<AchievementConditions>> sequentialConditions;
    AchievementInfo info;
    std::optional<std::string> facebookURL;

    // What the manager writes as the entry becomes active, and again at its completion.
    bool completed = false;
    bool open = false;
};

struct ConditionProgress {
    /// The running sum of a cumulative condition.
    double accumulatedValue = 0;
    /// The result of the latest test.
    bool completed = false;
};

/// By event name.
using ConditionsProgress = std::map<std::string, ConditionProgress>;

struct AchievementProgress {
    ConditionsProgress conditions;
    /// One for each step.
    std::vector<ConditionsProgress> sequentialConditions;
    /// Cleared only by a reset.
    bool completed = false;
    /// Once it has been active.
    bool open = false;
};

} // namespace rk
