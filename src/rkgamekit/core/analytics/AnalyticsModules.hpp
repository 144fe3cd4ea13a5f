// The native modules to which usage is reported. Every call does nothing unless a module overrides it, so each of
// these classes is also the stand-in for a module that is missing.
#pragma once

#include "engine/native/NativeModules.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

struct EventHit {
    std::string category;
    std::string action;
    std::optional<std::string> label;
    std::optional<double> value;

    friend bool operator==(const EventHit&, const EventHit&) = default;
};

struct SocialHit {
    std::string network;
    std::string action;
    std::optional<std::string> target;

    friend bool operator==(const SocialHit&, const SocialHit&) = default;
};

struct TimingHit {
    std::string category;
    double interval = 0;
    std::optional<std::string> name;
    std::optional<std::string> label;

    friend bool operator==(const TimingHit&, const TimingHit&) = default;
};

/// Takes hits, and queues, samples and sends them on its own terms.
class AnalyticsTracker : public engine::NativeModule {
public:
    static constexpr std::string_view kName = "RKNGoogleAnalytics";

    virtual void newTracker(const std::string& /*propertyId*/) {}
    virtual void setScreenName(const std::string& /*name*/) {}
    virtual void sendViewHit() {}
    virtual void sendEventHit(const EventHit& /*hit*/) {}
    virtual void sendSocialHit(const SocialHit& /*hit*/) {}
    virtual void sendTimingHit(const TimingHit& /*hit*/) {}
    virtual void sendErrorHit(const std::string& /*message*/) {}
    virtual void dispatchLocalHits() {}
    virtual void setLocalDispatchPeriod(double /*period*/) {}
    virtual void setSampleRate(double /*percentage*/) {}
    virtual void setAppOptOut(bool /*optOut*/) {}
    virtual void setDryRun(bool /*dryRun*/) {}
    virtual bool isDryRunEnabled() { return false; }
};

using EventParameters = std::map<std::string, std::string>;

/// Takes named events with parameters. Only phones have one.
class EventLog : public engine::NativeModule {
public:
    static constexpr std::string_view kName = "analytics";

    virtual void init(const std::string& /*apiKey*/) {}
    virtual void logEvent(const std::string& /*name*/, const EventParameters& /*parameters*/) {}
};

/// Finds out which ad led to the installation.
class AttributionTracker : public engine::NativeModule {
public:
    static constexpr std::string_view kName = "RKNAppTracker";

    virtual void init(const std::string& /*developerKey*/, const std::string& /*appstoreID*/) {}
};

/// Knows the device's browser.
class UserAgentSource : public engine::NativeModule {
public:
    static constexpr std::string_view kName = "RKNNativeInfo";

    virtual std::string getUserAgent() { return {}; }
};

} // namespace rk
