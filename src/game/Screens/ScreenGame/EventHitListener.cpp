/*
 * Counts replay notifications and sends the total to analytics when the replay-end notification
 * comes.
 */
#include "game/Screens/ScreenGame/EventHitListener.hpp"

#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"

namespace game {

EventHitListener::EventHitListener(rk::RKNotification& notifications, rk::RKAnalytics& analytics)
{
    notifications.registerListener(kReplay, *this, [this] { ++replayCount_; });
    notifications.registerListener(kReplayEnd, *this, [this, &analytics] {
        // The exchange reads and clears the count at once: three replays send 3, and another end
        // straight after sends nothing.
        if (replayCount_ > 0)
            analytics.sendSegmentedValueHit("Game", "Replay Count", {5, 10, 15, 20}, std::exchange(replayCount_, 0));
    });
}

} // namespace game
