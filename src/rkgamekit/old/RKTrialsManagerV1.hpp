// The first version of the trials manager, reached by the name "RKTrialsManager-v1". It is one manager for the whole
// game, set up once by `init`, that keeps its clock under "kTrialsManagerKey". It runs on the current manager with
// the earlier rules: no lower bound, a full balance that neither holds the clock nor is brought down, a clock saved at
// once, and a time to the top that counts one trial an interval.
#pragma once

#include "rkgamekit/services/progress/RKTrialsManager.hpp"

#include <optional>
#include <string>

namespace rk {

struct TrialsManagerV1Params {
    /// The credit that counts the trials.
    std::string trialsCredit = "kCreditTrial";
    int trialsForUpdate = 1;
    int maxTrials = 50;
    /// Seconds; it must be above 0.
    double updateTime = 10;
};

class RKTrialsManagerV1 {
public:
    static constexpr const char* kModulePath = "rkgamekit.old.RKTrialsManager-v1";
    static constexpr const char* kSettingsKey = "kTrialsManagerKey";

    explicit RKTrialsManagerV1(TrialsManagerServices services) : services_(services) {}

    /// Keeps the options, and starts the clock unless one is stored. Every other operation needs it first.
    void init(TrialsManagerV1Params options = {});
    const std::optional<TrialsManagerV1Params>& params() const { return params_; }

    /// Adds the trials of the whole intervals that have passed, and saves the clock at once.
    void check();
    /// Adds `trialsForUpdate` times the multiplier, up to the top; nothing when the top is reached.
    void update(std::optional<int> multiplier = std::nullopt);
    double timeToUpdate() const;
    bool isMaxed() const;
    /// One interval for each trial missing, whatever `trialsForUpdate` is.
    double timeToFullTrials() const;

private:
    /// The current manager that runs these rules, once `init` has made it.
    template <class Self>
    static auto& managerOf(Self& self, const char* operation);

    TrialsManagerServices services_;
    std::optional<TrialsManagerV1Params> params_;
    std::optional<RKTrialsManager> manager_;
};

} // namespace rk
