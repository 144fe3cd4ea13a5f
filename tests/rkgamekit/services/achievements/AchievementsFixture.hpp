// A library with an achievements manager on it, whose achievements a test completes at will.
#pragma once

#include "rkgamekit/services/achievements/RKAchievementsManager.hpp"
#include "support/LibraryTest.hpp"

#include <optional>

namespace test {

class AchievementsFixture : public LibraryTest {
protected:
    rk::RKAchievementsManager& manager()
    {
        if (!manager_)
            manager_.emplace(rk::AchievementsServices{engine().runtime, lib().tableToFile, lib().settings,
                                                      lib().analytics, lib().achievementsManager},
                             managerConfig);
        return *manager_;
    }

    /// Completes the achievements of those places in the list, each by an event of its own.
    void complete(std::initializer_list<std::size_t> places)
    {
        for (std::size_t place : places)
            manager().postEvent(eventOf(place), 1);
    }

    /// One achievement for each title, each completed by an event of its own.
    static rk::AchievementsManagerConfig titled(const std::vector<std::string>& titles)
    {
        rk::AchievementsManagerConfig config{.achievementsBufferSize = titles.size()};
        for (std::size_t place = 0; place < titles.size(); ++place)
            config.achievements.push_back({.achievementID = "ach." + titles[place],
                                           .conditions = rk::AchievementConditions{{eventOf(place), {.value = 1}}},
                                           .info = {.titleLabel = titles[place]}});
        return config;
    }

    static std::string eventOf(std::size_t place) { return "event" + std::to_string(place); }

    void shutDown() override
    {
        manager_.reset();
        LibraryTest::shutDown();
    }

    rk::AchievementsManagerConfig managerConfig;

private:
    std::optional<rk::RKAchievementsManager> manager_;
};

} // namespace test
