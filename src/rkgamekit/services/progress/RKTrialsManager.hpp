// Attempts that come back, or run out, as real time passes: a credit balance that each whole interval of wall-clock
// time moves by `trialsForUpdate`, held between `minTrials` and `maxTrials`. The time of the last update is kept in the
// settings store, so the time while the app was closed counts too.
#pragma once

#include "engine/time/Clock.hpp"
#include "rkgamekit/services/economy/RKCredits.hpp"
#include "rkgamekit/services/progress/TrialsManagerParams.hpp"

#include <utility>

namespace rk {

struct TrialsManagerServices {
    RKSettingsFile& settings;
    RKCredits& credits;
    const engine::Clock& clock;
};

/// Where an earlier version of these rules differs.
struct TrialsRules {
    /// Each check while the balance is full restarts the clock, so that the first refill after spending comes a whole
    /// interval later.
    bool fullBalanceHoldsClock = true;
    /// Whether the time of an update that a check makes waits for the settings' next save, or is saved at once.
    SaveMode clockSave = SaveMode::noSave;
    /// An update brings a balance above the top down to it; otherwise a balance at the top or above stays.
    bool trimsAboveTop = true;
};

class RKTrialsManager {
public:
    /// Does not run `init`. An interval that is not above 0 is a programming error.
    RKTrialsManager(TrialsManagerServices services, TrialsManagerParams params, TrialsRules rules = {});

    const TrialsManagerParams& params() const { return params_; }

    /// Starts the clock, unless a record is stored already; the settings are saved at once.
    void init();
    /// Applies the whole intervals that have passed since the last update. With `noSave` the balance waits for the
    /// credits' next save; the time of the update always waits for the settings' next save.
    void check(SaveMode mode = SaveMode::save);
    /// Moves the balance by `count` intervals' worth, held within the bounds.
    void update(int count = 1, SaveMode mode = SaveMode::save);

    /// Seconds to the next update; negative when one is due.
    double timeToUpdate() const;
    /// Whole seconds since 1970.
    double getLastUpdateTime() const;
    double getCurrentTrials() const;
    /// Adds to the balance with no bounds, and saves it. Gives the new balance.
    double addCurrentTrials(double count);
    int getMaxTrials() const { return params_.maxTrials; }
    bool isMaxed() const { return getCurrentTrials() >= params_.maxTrials; }

    /// Seconds until the balance reaches `target` at the current rate, counted from a whole interval: the part of the
    /// interval that has passed is not taken off. Infinite when the rate leads away from it or is 0.
    double timeToTrials(double target) const;
    double timeToMinTrials() const { return timeToTrials(params_.minTrials); }
    double timeToMaxTrials() const { return timeToTrials(params_.maxTrials); }
    double timeToFullTrials() const { return timeToMaxTrials(); }

    int getTrialsForUpdate() const { return params_.trialsForUpdate; }
    /// For this run only.
    void setTrialsForUpdate(int trials) { params_.trialsForUpdate = trials; }
    double getUpdateTime() const { return params_.updateTime; }
    /// For this run only.
    void setUpdateTime(double seconds);

    /// Whether the wall clock now stands before the last update, and by how many seconds. With `reset` the clock
    /// then starts again from now.
    std::pair<bool, double> checkForNegativeTime(bool reset);

private:
    double now() const;
    void setLastUpdateTime(double time, SaveMode mode = SaveMode::noSave);

    TrialsManagerServices services_;
    TrialsManagerParams params_;
    TrialsRules rules_;
};

} // namespace rk
