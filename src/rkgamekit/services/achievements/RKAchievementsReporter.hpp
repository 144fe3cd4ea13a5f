// Hands every completed achievement to the game service, and, when the player has logged in to the social network,
// publishes it there too.
#pragma once

#include "rkgamekit/services/achievements/RKAchievementsManager.hpp"

namespace rk {

class RKFB;
class RKGameNetwork;

struct AchievementsReporterServices {
    engine::Runtime& runtime;
    RKGameNetwork& gameNetwork;
    RKFB& fb;
};

class RKAchievementsReporter {
public:
    /// Runs `init`.
    explicit RKAchievementsReporter(AchievementsReporterServices services);

    /// Starts listening to the app's achievements events.
    void init();
    void shutdown() { listener_.reset(); }

private:
    void report(const AchievementsEvent& event);

    AchievementsReporterServices services_;
    engine::Subscription listener_;
};

} // namespace rk
