/*
 * Checks a counter of lives that is held between a minimum and a maximum and reports what happens
 * through events of the engine's runtime. The fixture turns each event into a short line, and the
 * tests compare the whole list, so an extra or missing event fails as well as a wrong one.
 */
#include "rkgamekit/services/progress/RKGameLivesManager.hpp"

#include "support/EngineTest.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RKGameLivesManagerTest : test::EngineTest {
    RKGameLivesManagerTest()
    {
        // Subscribes in the constructor, before a test makes its manager, because a manager can
        // send events while it is being constructed.
        listener = engine().runtime.custom<LivesEvent>().subscribe([this](const LivesEvent& event) {
            EXPECT_EQ(event.name, "lives");
            std::string line = fmt::format("{} {}", event.phase, event.lives);
            // Absent on the ended events, which is why their lines carry no direction.
            if (event.increased)
                line += *event.increased ? " up" : " down";
            heard.push_back(line);
        });
    }

    std::vector<std::string> heard;
    engine::Subscription listener;
};

TEST_F(RKGameLivesManagerTest, LosingMoreThanAreLeftEndsAtTheMinimumAndEveryLossAfterEndsAgain)
{
    RKGameLivesManager lives(engine().runtime, {.lives = 2});
    EXPECT_THAT(heard, IsEmpty());

    lives.decreaseLives(3);
    lives.decreaseLives();

    EXPECT_EQ(lives.lives(), 0);
    // The loss of 3 from 2 stops at 0 and reports the change and the end. The next loss changes
    // nothing and reports the end alone.
    EXPECT_THAT(heard, ElementsAre("changed 0 down", "ended 0", "ended 0"));
}

TEST_F(RKGameLivesManagerTest, TheMaximumHoldsAndAStartOutsideTheBoundsIsAnnounced)
{
    RKGameLivesManager lives(engine().runtime, {.lives = 5, .maxLives = 3});
    EXPECT_THAT(heard, ElementsAre("changed 3 down"));
    EXPECT_EQ(lives.initialLives(), 5);

    lives.increaseLives();
    // Resets to the initial 5, which is cut to 3 again; as that is the current number, no event
    // follows.
    lives.resetLives();
    EXPECT_THAT(heard, ElementsAre("changed 3 down"));

    lives.decreaseLives(2);
    lives.increaseLives();
    EXPECT_THAT(heard, ElementsAre("changed 3 down", "changed 1 down", "changed 2 up"));
}

TEST_F(RKGameLivesManagerTest, AStartAtTheMinimumEndsWhileItIsMade)
{
    RKGameLivesManager lives(engine().runtime, {.lives = 0});
    EXPECT_THAT(heard, ElementsAre("ended 0"));

    RKGameLivesManager floor(engine().runtime, {.lives = -4, .minLives = -2});
    // The list still holds the event of the first manager. The second is raised from -4 to -2, its
    // minimum, and so ends at once.
    EXPECT_THAT(heard, ElementsAre("ended 0", "changed -2 up", "ended -2"));
}

} // namespace
} // namespace rk
