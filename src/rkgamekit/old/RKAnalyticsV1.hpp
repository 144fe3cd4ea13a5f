// The first version of the analytics module, reached by the name "RKAnalytics-v1". It has no tracker: each hit is
// one event of the event log, named by its category, action, label and value joined with "-", and every uncaught
// error is logged as "engineError". As it loads it puts a guard in front of the event log, which the current module
// then logs through as well, so that no failure of the log reaches a caller.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/RKDevices.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"
#include "rkgamekit/old/GuardedEventLog.hpp"

#include <optional>
#include <string>

namespace rk {

struct AnalyticsV1Services {
    engine::Engine& engine;
    const RKConfig& configRK;
    const Platform& platform;
    const RKAnalyticsConfig& config;
    RKAnalytics& current;
};

class RKAnalyticsV1 : public engine::Tracked {
public:
    static constexpr const char* kModulePath = "rkgamekit.old.RKAnalytics-v1";

    explicit RKAnalyticsV1(AnalyticsV1Services services);

    /// "category-action", then "-label" when there is a label and "-value" when there is a value.
    void sendEventHit(const std::string& category, const std::string& action,
                      const std::optional<std::string>& label = std::nullopt,
                      std::optional<double> value = std::nullopt);
    void sendSocialHit(const std::string& network, const std::string& action,
                       const std::optional<std::string>& target = std::nullopt);

    /// What the events go to: the phone's event log, or a stand-in that does nothing.
    EventLog& service() const { return *service_; }

private:
    /// Stands in where the platform has no event log.
    EventLog substitute_;
    EventLog* service_;
    GuardedEventLog guarded_;
};

} // namespace rk
