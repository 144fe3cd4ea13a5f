/*
 * Reports go two ways: hits to a tracker that is chosen once, at construction, and named events to
 * an event log that may be absent. Construction gives the tracker its id, asks for the remote
 * sample rate, listens for uncaught errors and, on phones, looks for the event log. The check for
 * a new installation is scheduled apart from this, once the settings file exists.
 */
#include "rkgamekit/core/analytics/RKAnalytics.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/core/RKDevices.hpp"
#include "rkgamekit/core/analytics/DebugTracker.hpp"
#include "rkgamekit/core/analytics/RKGoogleAnalytics.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace rk {
namespace {

// The key in the settings file that marks the installation as reported. Under another key,
// existing installations would report themselves again.
constexpr const char* kLoggedInstall = "kLoggedInstall";
constexpr double kFullSampleRate = 100;
constexpr PerStore<const char*> kStoreNames{.android = "Google", .iOS = "Apple", .amazon = "Amazon"};

// Debug builds do not even look up the native module.
std::unique_ptr<AnalyticsTracker> chooseTracker(engine::Engine& engine, bool debug)
{
    if (debug)
        return std::make_unique<DebugTracker>(engine.console);
    return std::make_unique<RKGoogleAnalytics>(engine);
}

/// A range holds its lower bound, and not its upper one.
std::string segmentLabel(const std::vector<double>& thresholds, double value)
{
    // Finds the first threshold strictly above the value, so the thresholds must ascend and not be
    // empty. With 5 and 10, a value of 4 gives "<5", 5 gives "5~10" and 10 gives ">10".
    const auto above = std::ranges::upper_bound(thresholds, value);
    if (above == thresholds.begin())
        return fmt::format("<{}", thresholds.front());
    if (above == thresholds.end())
        return fmt::format(">{}", thresholds.back());
    return fmt::format("{}~{}", *std::prev(above), *above);
}

} // namespace

RKAnalytics::RKAnalytics(engine::Engine& engine, const RKConfig& configRK, const Platform& platform,
                         const RKAnalyticsConfig& config)
    : engine_(engine), store_(configRK.store), isConfigured_(config.propertyId.has_value()),
      tracker_(chooseTracker(engine, configRK.debug))
{
    // The id comes first, so the tracker has it before a downloaded sample rate can arrive.
    if (isConfigured_) {
        tracker_->newTracker(config.propertyId->of(store_));
        engine.http.get(lifetime(), config.url, [this](const auto& response) { applySampleRate(response); });
    } else {
        engine.console.print("RKAnalytics:: WARNING :: Analytics configuration not found");
    }
    // This is connected even without a configuration.
    engine.errors.unhandledError.connect(*this, [this](std::string_view text) { sendErrorHit(std::string(text)); });
    if (platform.ios || platform.android)
        startEventLog(config);
}

void RKAnalytics::scheduleInstallCheck(RKSettingsFile& settings)
{
    if (!isConfigured_)
        return;
    // The settings are captured by reference and must still exist when the timer fires.
    engine_.timers.performWithDelay(lifetime(), 0, [this, &settings] {
        if (settings.readBool(kLoggedInstall))
            return;
        sendEventHit("RK-General", "Install", kStoreNames.of(store_));
        // Written after the hit is handed over, so a run that stops in between reports again
        // rather than never.
        settings.write(kLoggedInstall, true);
    });
}

void RKAnalytics::applySampleRate(const engine::HttpResponse& response)
{
    // A failed or empty download leaves the tracker's rate as it was.
    if (response.hasFailed() || response.body.empty()) {
        engine_.console.print("RKAnalytics :: Error ::  Download of analytics information failed");
        return;
    }
    const engine::Json document = engine::json::parse(response.body);
    if (!document.is_object())
        return;
    // A rate of another type, such as text, changes nothing. The full rate of 100 stands in when
    // no number can be read.
    const engine::Json& rate = engine::json::field(document, "sampleRate");
    if (rate.is_null() || rate.is_number())
        setSampleRate(engine::json::asNumber(rate).value_or(kFullSampleRate));
}

void RKAnalytics::startEventLog(const RKAnalyticsConfig& config)
{
    if (!config.flurry) {
        engine_.console.print("RKAnalytics :: Warning :: No flurry configuration found, loading empty module");
        return;
    }
    eventLog_ = engine_.nativeModules.find<EventLog>(EventLog::kName);
    if (const std::string& key = config.flurry->of(store_); eventLog_ && !key.empty())
        eventLog_->init(key);
}

void RKAnalytics::setScreenName(const std::string& name)
{
    // The name goes first, so that the view hit counts for the new screen.
    tracker_->setScreenName(name);
    sendViewHit();
}

void RKAnalytics::setGameLevel(int pack, int level)
{
    // Pack 2 and level 5 give "GameLevel-Pack2-Level5".
    setScreenName(fmt::format("GameLevel-Pack{}-Level{}", pack, level));
}

void RKAnalytics::setGameLevel(int level)
{
    setScreenName(fmt::format("GameLevel-Level{}", level));
}

void RKAnalytics::sendEventHit(std::string category, std::string action, std::optional<std::string> label,
                               std::optional<double> value)
{
    tracker_->sendEventHit({std::move(category), std::move(action), std::move(label), value});
}

void RKAnalytics::sendMultipleHits(const HitTable& hits)
{
    // Both maps are sorted, so the hits go out in the order of their keys, not of insertion.
    for (const auto& [category, actions] : hits)
        for (const auto& [action, details] : actions)
            sendEventHit(category, action, details.label, details.value);
}

void RKAnalytics::sendSegmentedValueHit(std::string category, std::string action, const std::vector<double>& thresholds,
                                        double value)
{
    // segmentLabel reads the first and last threshold, so an empty list sends nothing. The exact
    // value goes along with the label.
    if (!thresholds.empty())
        sendEventHit(std::move(category), std::move(action), segmentLabel(thresholds, value), value);
}

std::vector<double> RKAnalytics::buildSegments(double step, double maximum)
{
    std::vector<double> segments;
    // Each entry is multiplied afresh, so rounding errors do not add up. A step of 5 and a maximum
    // of 12 give 5 and 10. A step of zero or less gives no segments, where the loop might
    // otherwise not end.
    for (int multiple = 1; step > 0 && multiple * step <= maximum; ++multiple)
        segments.push_back(multiple * step);
    return segments;
}

void RKAnalytics::sendSocialHit(std::string network, std::string action, std::optional<std::string> target)
{
    tracker_->sendSocialHit({std::move(network), std::move(action), std::move(target)});
}

void RKAnalytics::sendTimingHit(std::string category, double interval, std::optional<std::string> name,
                                std::optional<std::string> label)
{
    tracker_->sendTimingHit({std::move(category), interval, std::move(name), std::move(label)});
}

void RKAnalytics::logEvent(const std::string& name, const EventParameters& parameters)
{
    // Without a log the event is dropped silently.
    if (eventLog_)
        eventLog_->logEvent(name, parameters);
}

} // namespace rk
