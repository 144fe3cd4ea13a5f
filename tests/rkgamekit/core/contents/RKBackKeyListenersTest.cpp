/*
 * Emits key events on the engine's runtime and checks what the back key listeners claim:
 * isHandled() passes on the result of the emit, so false leaves the key to its default handling.
 */
#include "rkgamekit/core/contents/RKBackKeyListeners.hpp"

#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::KeyPhase;

struct RKBackKeyListenersTest : test::LibraryTest {
    RKBackKeyListeners& backKey = lib().backKeyListeners;

    bool isHandled(KeyPhase phase, const char* name = engine::kBackKey)
    {
        return engine().runtime.key.emit({name, phase});
    }
};

TEST_F(RKBackKeyListenersTest, OnlyTheLatestActionRunsAndOnlyWhenBackGoesUp)
{
    std::string calls;
    console.clear();
    backKey.addBackKeyListener([&] { calls += "old"; });
    backKey.addBackKeyListener([&] {
        // The action removes itself while it runs and then still uses its captures, so the
        // listener has to survive its own removal.
        backKey.removeBackKeyListener();
        calls += "new";
    });
    EXPECT_THAT(console, testing::ElementsAre(testing::HasSubstr("Already has a back button listener")));

    EXPECT_FALSE(isHandled(KeyPhase::down));
    EXPECT_FALSE(isHandled(KeyPhase::up, "menu"));
    EXPECT_TRUE(isHandled(KeyPhase::up));
    EXPECT_FALSE(isHandled(KeyPhase::up));
    EXPECT_EQ(calls, "new");
}

TEST_F(RKBackKeyListenersTest, BackQuitsAtHomeAndIsSwallowedElsewhere)
{
    backKey.addHomeBackKeyListener();
    // Adding twice and removing once must leave nothing behind: away from home both phases are
    // claimed and no exit is requested.
    backKey.addHomeBackKeyListener();
    backKey.removeHomeBackKeyListener();
    EXPECT_TRUE(isHandled(KeyPhase::down));
    EXPECT_TRUE(isHandled(KeyPhase::up));
    EXPECT_FALSE(engine().runtime.isExitRequested());

    backKey.addHomeBackKeyListener();
    // At home the key is left unclaimed, and that is what lets the press below end the
    // application.
    EXPECT_FALSE(isHandled(KeyPhase::down));
    host().pressKey(engine::kBackKey);
    EXPECT_TRUE(engine().runtime.isExitRequested());
}

} // namespace
} // namespace rk
