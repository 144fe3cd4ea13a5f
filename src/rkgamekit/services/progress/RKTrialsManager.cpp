#include "rkgamekit/services/progress/RKTrialsManager.hpp"

#include "engine/base/Error.hpp"
#include "engine/base/Json.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rk {
namespace {

constexpr const char* kLastUpdateTime = "lastUpdateTime";
constexpr double kNeverReached = std::numeric_limits<double>::infinity();

void requirePositive(const char* operation, double seconds)
{
    if (!(seconds > 0))
        throw engine::Error(std::string("ERROR : RKTrialsManager : ") + operation +
                            " - the interval must be above 0 seconds");
}

} // namespace

RKTrialsManager::RKTrialsManager(TrialsManagerServices services, TrialsManagerParams params, TrialsRules rules)
    : services_(services), params_(std::move(params)), rules_(rules)
{
    requirePositive("new", params_.updateTime);
}

void RKTrialsManager::setUpdateTime(double seconds)
{
    requirePositive("setUpdateTime", seconds);
    params_.updateTime = seconds;
}

double RKTrialsManager::now() const
{
    return std::floor(services_.clock.wallTime());
}

void RKTrialsManager::init()
{
    if (services_.settings.read(params_.key).is_null())
        services_.settings.write(params_.key, {{kLastUpdateTime, now()}});
}

double RKTrialsManager::getLastUpdateTime() const
{
    // A record that is missing or of the wrong shape starts the clock now.
    return engine::json::numberAt(services_.settings.read(params_.key), kLastUpdateTime).value_or(now());
}

void RKTrialsManager::setLastUpdateTime(double time, SaveMode mode)
{
    services_.settings.write(params_.key, {{kLastUpdateTime, time}}, mode);
}

void RKTrialsManager::check(SaveMode mode)
{
    const double time = now();
    // A full balance holds the clock, so that the first refill after spending comes a whole interval later. A balance
    // that drains must go on draining.
    if (rules_.fullBalanceHoldsClock && isMaxed() && params_.trialsForUpdate >= 0)
        setLastUpdateTime(time);

    const double elapsed = time - getLastUpdateTime();
    if (elapsed >= params_.updateTime) {
        // Years of short intervals, or a clock stored long ago, count more intervals than an int holds; any of those
        // counts fills the balance as well.
        const double intervals = std::floor(elapsed / params_.updateTime);
        const auto count = static_cast<int>(std::min(intervals, double{std::numeric_limits<int>::max()}));
        setLastUpdateTime(time, rules_.clockSave);
        update(count, mode);
    }
}

void RKTrialsManager::update(int count, SaveMode mode)
{
    const double balance = getCurrentTrials();
    if (!rules_.trimsAboveTop && balance >= params_.maxTrials)
        return;
    const double delta = static_cast<double>(params_.trialsForUpdate) * count;
    const double change = std::max(params_.minTrials - balance, std::min(params_.maxTrials - balance, delta));
    if (change != 0)
        services_.credits.addCredits(params_.trialsCredit, change, mode);
}

double RKTrialsManager::timeToUpdate() const
{
    return params_.updateTime - (now() - getLastUpdateTime());
}

double RKTrialsManager::getCurrentTrials() const
{
    return services_.credits.getCredits(params_.trialsCredit);
}

double RKTrialsManager::addCurrentTrials(double count)
{
    return services_.credits.addCredits(params_.trialsCredit, count);
}

double RKTrialsManager::timeToTrials(double target) const
{
    const double balance = getCurrentTrials();
    const double rate = params_.trialsForUpdate;
    if (target == balance)
        return 0;
    if (rate > 0) {
        if (target < balance)
            return kNeverReached;
        if (balance >= params_.maxTrials)
            return 0;
    } else if (rate < 0) {
        if (target > balance)
            return kNeverReached;
        if (balance <= params_.minTrials)
            return 0;
    } else {
        return kNeverReached;
    }
    return (target - balance) * params_.updateTime / rate;
}

std::pair<bool, double> RKTrialsManager::checkForNegativeTime(bool reset)
{
    const double time = now();
    const double elapsed = time - getLastUpdateTime();
    if (elapsed < 0 && reset)
        setLastUpdateTime(time);
    return {elapsed < 0, std::abs(elapsed)};
}

} // namespace rk
