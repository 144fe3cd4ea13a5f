// An event log that stands in front of another and keeps its failures from the caller: an event that fails to log
// becomes one "analyticsError" event that names it, and a failure of that one is dropped. In a debug build it prints
// each event instead of sending it.
#pragma once

#include "engine/base/Console.hpp"
#include "rkgamekit/core/analytics/AnalyticsModules.hpp"

namespace rk {

class GuardedEventLog final : public EventLog {
public:
    GuardedEventLog(EventLog& service, const engine::Console& console, bool debug)
        : service_(service), console_(console), debug_(debug)
    {}

    void init(const std::string& apiKey) override { service_.init(apiKey); }
    void logEvent(const std::string& name, const EventParameters& parameters) override;

    /// The log behind, whose own function this one calls.
    EventLog& oldLogEvent() const { return service_; }

private:
    EventLog& service_;
    const engine::Console& console_;
    bool debug_;
};

} // namespace rk
