// The bridge to the app shell's tracker. Without that module, every call does nothing.
#pragma once

#include "rkgamekit/core/RKNativeBridge.hpp"
#include "rkgamekit/core/analytics/AnalyticsModules.hpp"

namespace rk {

// Each call goes through target(), so none has to test for a missing module. A call added to the
// base needs an override here too, or it would stop at the base's empty body.
class RKGoogleAnalytics final : public AnalyticsTracker {
public:
    // The module is looked up this once, and a missing one is reported only here.
    explicit RKGoogleAnalytics(engine::Engine& engine) : native_(loadNativeModule<AnalyticsTracker>(engine, kName)) {}

    void newTracker(const std::string& propertyId) override { target().newTracker(propertyId); }
    void setScreenName(const std::string& name) override { target().setScreenName(name); }
    void sendViewHit() override { target().sendViewHit(); }
    void sendEventHit(const EventHit& hit) override { target().sendEventHit(hit); }
    void sendSocialHit(const SocialHit& hit) override { target().sendSocialHit(hit); }
    void sendTimingHit(const TimingHit& hit) override { target().sendTimingHit(hit); }
    void sendErrorHit(const std::string& message) override { target().sendErrorHit(message); }
    void dispatchLocalHits() override { target().dispatchLocalHits(); }
    void setLocalDispatchPeriod(double period) override { target().setLocalDispatchPeriod(period); }
    void setSampleRate(double percentage) override { target().setSampleRate(percentage); }
    void setAppOptOut(bool optOut) override { target().setAppOptOut(optOut); }
    void setDryRun(bool dryRun) override { target().setDryRun(dryRun); }
    // Without the module the base answers false.
    bool isDryRunEnabled() override { return target().isDryRunEnabled(); }

private:
    AnalyticsTracker& target() { return native_ ? *native_ : idle_; }

    // Null when the module is missing. This class does not delete it.
    AnalyticsTracker* native_;
    // A plain object of the base class, whose empty bodies take the calls when there is no module.
    AnalyticsTracker idle_;
};

} // namespace rk
