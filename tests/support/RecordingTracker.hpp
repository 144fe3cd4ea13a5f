// A native tracker that keeps what it is told.
#pragma once

#include "rkgamekit/core/analytics/AnalyticsModules.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace rk {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EventHit. A missing label or value prints as a dash, as in "game | start | - | 3".
inline void PrintTo(const EventHit& hit, std::ostream* out)
{
    *out << hit.category << " | " << hit.action << " | " << hit.label.value_or("-") << " | "
         << (hit.value ? std::to_string(*hit.value) : "-");
}

} // namespace rk

namespace test {

// Hits pile up in the order sent and nothing here clears them, so a test that wants only later
// ones must empty the vectors itself.
struct RecordingTracker : rk::AnalyticsTracker {
    void newTracker(const std::string& id) override { propertyId = id; }
    void setScreenName(const std::string& name) override { screenName = name; }
    // Takes the name set last, or an empty one if no screen was named yet.
    void sendViewHit() override { views.push_back(screenName); }
    void sendEventHit(const rk::EventHit& hit) override { events.push_back(hit); }
    void sendSocialHit(const rk::SocialHit& hit) override { socialHits.push_back(hit); }
    void sendErrorHit(const std::string& message) override { errors.push_back(message); }
    void setSampleRate(double percentage) override { sampleRate = percentage; }

    std::string propertyId;
    std::string screenName;
    // Empty until a rate is set, which tells "never set" from a rate of 0.
    std::optional<double> sampleRate;
    /// The screen's name at each view hit.
    std::vector<std::string> views;
    std::vector<rk::EventHit> events;
    std::vector<rk::SocialHit> socialHits;
    std::vector<std::string> errors;
};

} // namespace test
