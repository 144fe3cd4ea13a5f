/*
 * Runs the first version's trials rules on the current manager: `init` builds and starts an
 * `RKTrialsManager` with those rules fixed, and the other operations pass through `managerOf`,
 * which throws until `init` has succeeded. The time to the full balance alone is worked out here.
 */
#include "rkgamekit/old/RKTrialsManagerV1.hpp"

#include "engine/base/Error.hpp"

#include <limits>

namespace rk {

void RKTrialsManagerV1::init(TrialsManagerV1Params options)
{
    // Made before anything is kept: an interval that is refused leaves the manager that there was.
    RKTrialsManager manager(
        services_,
        TrialsManagerParams{.key = kSettingsKey,
                            .trialsCredit = options.trialsCredit,
                            .trialsForUpdate = options.trialsForUpdate,
                            .maxTrials = options.maxTrials,
                            .minTrials = std::numeric_limits<int>::min(),
                            .updateTime = options.updateTime},
        TrialsRules{.fullBalanceHoldsClock = false, .clockSave = SaveMode::save, .trimsAboveTop = false});
    manager.init();
    // Reached only when `manager.init()` has not thrown, so the options and the manager change
    // together.
    params_ = options;
    manager_.emplace(std::move(manager));
}

// `Self` is deduced const or not, so const operations get a const manager from the same check.
template <class Self>
auto& RKTrialsManagerV1::managerOf(Self& self, const char* operation)
{
    if (!self.manager_)
        throw engine::Error(std::string("ERROR : RKTrialsManager-v1 : ") + operation + " - init must come first");
    return *self.manager_;
}

void RKTrialsManagerV1::check()
{
    managerOf(*this, "check").check();
}

void RKTrialsManagerV1::update(std::optional<int> multiplier)
{
    managerOf(*this, "update").update(multiplier.value_or(1));
}

double RKTrialsManagerV1::timeToUpdate() const
{
    return managerOf(*this, "timeToUpdate").timeToUpdate();
}

bool RKTrialsManagerV1::isMaxed() const
{
    return managerOf(*this, "isMaxed").isMaxed();
}

double RKTrialsManagerV1::timeToFullTrials() const
{
    const RKTrialsManager& current = managerOf(*this, "timeToFullTrials");
    if (current.isMaxed())
        return 0;
    // With 47 of 50 trials and an interval of 10 this gives 30; the part of the interval already
    // passed is not taken off.
    return (current.getMaxTrials() - current.getCurrentTrials()) * current.getUpdateTime();
}

} // namespace rk
