// Where the whole app reports its use: screens, events, timings and errors. Uncaught errors report themselves.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/RKConfig.hpp"
#include "rkgamekit/core/analytics/AnalyticsModules.hpp"
#include "rkgamekit/fwd.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rk {

struct RKAnalyticsConfig {
    /// Of the remote document that holds the sample rate.
    std::string url;
    /// Without these no tracker is made, no install is reported and no sample rate is fetched.
    std::optional<PerStore<std::string>> propertyId;
    /// The event log's keys. In a store whose key is empty it does not start.
    std::optional<PerStore<std::string>> flurry;
    /// The event log's keys as the first version of this module reads them, from the top of its configuration.
    PerStore<std::string> storeKeys;
};

class RKAnalytics : public engine::Tracked {
public:
    struct HitDetails {
        std::optional<std::string> label;
        std::optional<double> value;
    };
    /// By category, then by action.
    using HitTable = std::map<std::string, std::map<std::string, HitDetails>>;

    RKAnalytics(engine::Engine& engine, const RKConfig& configRK, const Platform& platform,
                const RKAnalyticsConfig& config);

    /// Sends "Install" on the next frame, once per installation. The store cannot be given any earlier, since it
    /// reports its own loading here.
    void scheduleInstallCheck(RKSettingsFile& settings);

    /// Also sends a view hit.
    void setScreenName(const std::string& name);
    void setGameLevel(int pack, int level);
    void setGameLevel(int level);
    void sendViewHit() { tracker_->sendViewHit(); }

    void sendEventHit(std::string category, std::string action, std::optional<std::string> label = std::nullopt,
                      std::optional<double> value = std::nullopt);
    void sendMultipleHits(const HitTable& hits);
    /// An event whose label names the range of the ascending thresholds that holds the value: "<5", "5~10" or ">10".
    void sendSegmentedValueHit(std::string category, std::string action, const std::vector<double>& thresholds,
                               double value);
    /// The multiples of the step, up to and including the maximum.
    static std::vector<double> buildSegments(double step, double maximum);

    void sendSocialHit(std::string network, std::string action, std::optional<std::string> target = std::nullopt);
    void sendTimingHit(std::string category, double interval, std::optional<std::string> name = std::nullopt,
                       std::optional<std::string> label = std::nullopt);
    void sendErrorHit(const std::string& message) { tracker_->sendErrorHit(message); }

    void setSampleRate(double percentage) { tracker_->setSampleRate(percentage); }
    void setAppOptOut(bool optOut) { tracker_->setAppOptOut(optOut); }
    void setDryRun(bool dryRun) { tracker_->setDryRun(dryRun); }
    bool isDryRunEnabled() { return tracker_->isDryRunEnabled(); }
    void setLocalDispatchPeriod(double period) { tracker_->setLocalDispatchPeriod(period); }
    void dispatchLocalHits() { tracker_->dispatchLocalHits(); }

    /// Goes to the event log, not to the tracker.
    void logEvent(const std::string& name, const EventParameters& parameters = {});
    /// Sends the events from now on through another log, which stands in front of the first or in its place. It
    /// must outlive this module.
    void replaceEventLog(EventLog& eventLog) { eventLog_ = &eventLog; }

private:
    void applySampleRate(const engine::HttpResponse& response);
    void startEventLog(const RKAnalyticsConfig& config);

    engine::Engine& engine_;
    RKStore store_;
    bool isConfigured_;
    std::unique_ptr<AnalyticsTracker> tracker_;
    EventLog* eventLog_ = nullptr;
};

} // namespace rk
