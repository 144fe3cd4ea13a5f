// Counts how often a level is replayed, and reports the count when the player moves on.
#pragma once

#include "rkgamekit/core/analytics/RKAnalytics.hpp"
#include "rkgamekit/core/objects/RKNotification.hpp"

namespace game {

class EventHitListener : public engine::Tracked {
public:
    EventHitListener(rk::RKNotification& notifications, rk::RKAnalytics& analytics);

private:
    int replayCount_ = 0;
};

} // namespace game
