// A player's experience and level. Each level has a threshold of total experience; the thresholds follow a
// progression and are kept, once worked out, in the record that the settings store holds under the manager's key.
// Every change is announced as a "playerLevel" event on the app's dispatcher.
#pragma once

#include "engine/Runtime.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

/// How the span from one threshold to the next grows.
enum class ProgressionKind { kGeometricProgression, kLinearProgression, kConstantProgression, kTabledProgression };

struct ExperienceProgression {
    ProgressionKind type = ProgressionKind::kGeometricProgression;
    /// The factor of a geometric progression, the step of a linear one, or the constant span.
    double base = 1.32;
    /// The largest span of a geometric or linear progression.
    double ceiling = std::numeric_limits<double>::infinity();
    /// The span that leads to a level; a level without one keeps the span before it.
    std::map<int, double> progressionTable;
};

struct PlayerLevelOptions {
    std::string key = "RKPlayerLevelManager";
    int initialLevel = 1;
    int minLevel = 0;
    /// None for no top.
    std::optional<int> maxLevel;
    /// Of a new player, and the threshold of the initial level.
    double initialExperience = 0;
    /// The threshold of the level after the initial one.
    double initialExperienceToLevelUp = 1500;
    ExperienceProgression experienceProgression;
};

inline constexpr std::string_view kPlayerLevelEvent = "playerLevel";
inline constexpr std::string_view kPlayerLevelPhaseLevelIncrease = "levelIncrease";
inline constexpr std::string_view kPlayerLevelPhaseExperienceIncrease = "experienceIncrease";

class RKPlayerLevelManager;

struct PlayerLevelEvent {
    std::string_view name = kPlayerLevelEvent;
    std::string_view phase;
    RKPlayerLevelManager* target = nullptr;
    int currentLevel = 0;
    double currentExperience = 0;
    double experienceToLevelUp = 0;
    double currentExperienceDelta = 0;
    double experienceDeltaToLevelUp = 0;
    /// Of an experience increase.
    std::optional<double> increasedExperience;
};

class RKPlayerLevelManager {
public:
    /// Reads the record under the key, or starts a new one; the record takes the options' limits and progression.
    RKPlayerLevelManager(engine::Runtime& runtime, RKSettingsFile& settings, PlayerLevelOptions options = {});

    const std::string& key() const { return options_.key; }
    /// The record as the settings store holds it.
    engine::Json savedInfo() const;

    int getLevel() const { return level_; }
    /// Changes the level alone, within the bounds; experience and events stay as they are.
    void setLevel(std::optional<int> level);
    void increaseLevel();
    bool isMaxed() const { return options_.maxLevel && level_ >= *options_.maxLevel; }

    /// Works a threshold out without the kept ones but those that it starts from: from `start`, or else from the
    /// highest one kept below `level`, a level at a time, each span from the one before.
    double calculateExperienceForLevel(int level, std::optional<int> start = std::nullopt);
    /// The kept threshold, worked out, kept and saved when there is none. Nothing for no level.
    std::optional<double> getExperienceForLevel(std::optional<int> level, std::optional<int> start = std::nullopt);
    double getExperienceToLevelUp();
    double getExperienceDeltaToLevelUp() const { return deltaToLevelUp_; }
    double getCurrentExperience() const { return experience_; }
    double getExperienceDelta() const { return delta_; }

    /// Sets the total experience, and goes up a level each time it reaches the next threshold. At the top level an
    /// experience that reaches the threshold changes nothing.
    void setCurrentExperience(std::optional<double> experience, std::optional<double> increase = std::nullopt);
    /// Nothing for no amount or a negative one.
    void increaseExperience(std::optional<double> amount);

    /// Starts a new record from the options; gives the one before.
    engine::Json reset();

    void dispatchLevelManagerEvent(std::string_view phase, std::optional<double> increasedExperience = std::nullopt);
    void dispatchExperienceChangedEvent(std::optional<double> increase)
    {
        dispatchLevelManagerEvent(kPlayerLevelPhaseExperienceIncrease, increase);
    }
    void dispatchLevelUpEvent() { dispatchLevelManagerEvent(kPlayerLevelPhaseLevelIncrease); }

private:
    void startNewRecord();
    void read(const engine::Json& record);
    void write();
    int clampLevel(int level) const;
    double nextSpan(int level, double span) const;

    engine::Runtime& runtime_;
    RKSettingsFile& settings_;
    PlayerLevelOptions options_;
    int level_ = 0;
    double experience_ = 0;
    double delta_ = 0;
    double deltaToLevelUp_ = 0;
    std::map<int, double> thresholds_;
};

} // namespace rk
