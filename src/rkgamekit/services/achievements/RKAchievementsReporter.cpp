/*
 * Subscribes to the achievements events and passes each completed entry to the game network by its
 * achievementID and, after a login, to the social network by its facebookURL. The two are
 * independent, so an entry can reach both, one or neither.
 */
#include "rkgamekit/services/achievements/RKAchievementsReporter.hpp"

#include "rkgamekit/services/network/RKGameNetwork.hpp"
#include "rkgamekit/services/social/RKFB.hpp"

namespace rk {

RKAchievementsReporter::RKAchievementsReporter(AchievementsReporterServices services) : services_(services)
{
    init();
}

void RKAchievementsReporter::init()
{
    listener_ = services_.runtime.custom<AchievementsEvent>().subscribe(
        [this](const AchievementsEvent& event) { report(event); });
}

void RKAchievementsReporter::report(const AchievementsEvent& event)
{
    // A levelup event carries no achievements to report.
    if (event.phase != AchievementsPhase::completed)
        return;
    for (const AchievementEntry& entry : event.achievements) {
        if (entry.achievementID)
            services_.gameNetwork.unlockAchievement(*entry.achievementID, {}, event.showBanner);
        if (entry.facebookURL && services_.fb.didLogin())
            services_.fb.postAchievement(*entry.facebookURL);
    }
}

} // namespace rk
