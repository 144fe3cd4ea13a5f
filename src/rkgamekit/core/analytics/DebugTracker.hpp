// The tracker of debug builds: it prints each call with its arguments, and sends nothing.
#pragma once

#include "engine/base/Console.hpp"
#include "rkgamekit/core/analytics/AnalyticsModules.hpp"

#include <fmt/format.h>

namespace rk {

// Each call of the base has an override here. One added to the base alone would run its empty
// body, and debug builds would show no trace of it.
class DebugTracker final : public AnalyticsTracker {
public:
    explicit DebugTracker(engine::Console& console) : console_(console) {}

    void newTracker(const std::string& propertyId) override { print("Creating new tracker with id: ", propertyId); }
    void setScreenName(const std::string& name) override { print("Setting screen name: ", name); }
    void sendViewHit() override { print("Sending view hit"); }
    void sendErrorHit(const std::string& message) override { print("Sending error hit ", message); }
    void dispatchLocalHits() override { print("Dispatching local hits"); }
    void setLocalDispatchPeriod(double period) override { print("Setting dispatch period", period); }
    void setSampleRate(double percentage) override { print("Setting sample rate to ", percentage); }
    void setAppOptOut(bool optOut) override { print("Setting opt out to ", optOut); }
    void setDryRun(bool dryRun) override { print("Setting dry run to ", dryRun); }

    void sendEventHit(const EventHit& hit) override
    {
        print("Sending event hit ", hit.category, hit.action, hit.label, hit.value);
    }

    void sendSocialHit(const SocialHit& hit) override
    {
        print("Sending social hit ", hit.network, hit.action, hit.target);
    }

    void sendTimingHit(const TimingHit& hit) override
    {
        print("Sending timing hit ", hit.category, hit.interval, hit.name, hit.label);
    }

    // The answer is yes whatever setDryRun was given, since no hit leaves this class.
    bool isDryRunEnabled() override
    {
        print("Is dry run enabled ? yes");
        return true;
    }

private:
    template <class T>
    static std::string column(const T& value)
    {
        return fmt::format("\t{}", value);
    }

    // Overload resolution prefers this one for optionals. A missing value still takes up a column,
    // so the later ones keep their place: an event without label but with value 3 ends in "nil"
    // and "3".
    template <class T>
    static std::string column(const std::optional<T>& value)
    {
        return value ? column(*value) : column("nil");
    }

    // The fold starts from the prefixed text and appends the columns from left to right, each
    // after a tab. With no arguments the text stands alone.
    void print(const std::string& text, const auto&... arguments) const
    {
        console_.print((("RKAnalytics :: debug :: " + text) + ... + column(arguments)));
    }

    // Held by reference, so the console must outlive the tracker.
    engine::Console& console_;
};

} // namespace rk
