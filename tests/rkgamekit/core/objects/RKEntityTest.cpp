/*
 * Drives an entity through its notifications and direct calls and compares the order of its
 * callbacks, which all write into one string. An entity reacts to notifications from init() until
 * it finishes, and the timers and tweens started through it share its pauses and its end. A
 * restart is the one notification that brings init again after a finish, and it has to arrive
 * while the entity is still listening.
 */
#include "rkgamekit/core/objects/RKEntity.hpp"

#include "engine/display/Group.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"
#include "support/EngineTest.hpp"

#include <string>
#include <utility>

namespace rk {
namespace {

constexpr RKEntityNotifications kEntityNames{Notification<>{"kPause"}, Notification<>{"kResume"},
                                             Notification<>{"kRestart"}, Notification<>{"kGameOver"},
                                             Notification<>{"kExitGame"}};

class RKEntityTest : public test::EngineTest {
protected:
    std::function<void()> tell(const char* word)
    {
        return [this, word] {
            story += word;
            // Empties the stored action before running it, so an action that sets off another
            // callback cannot run itself again.
            if (const auto action = std::exchange(insideNextCallback, {}))
                action();
        };
    }

    void post(const std::optional<Notification<>>& name) { notifications.notify(*name); }

    RKNotification notifications{engine().console};
    RKTimer timer{engine().timers, engine().clock};
    RKTransitionImproved tweens{engine().runtime, engine().clock, engine().console};
    std::string story;
    std::function<void()> insideNextCallback;
    // Declared after the timer, notifications and tweens it works with, so it is destroyed before
    // them.
    RKEntity entity{
        {timer, notifications}, kEntityNames, {tell("init "), tell("pause "), tell("resume "), tell("finish ")}};
};

TEST_F(RKEntityTest, ListensOnlyOnceInitialisedAndFinishesForGood)
{
    for (const auto& [ending, name] :
         {std::pair{"game over", kEntityNames.gameOver}, {"exit", kEntityNames.exitGame}}) {
        story.clear();
        RKEntity one{
            {timer, notifications}, kEntityNames, {tell("init "), tell("pause "), tell("resume "), tell("finish ")}};
        // Sent before init(), so it must leave no trace. After the ending, everything down to the
        // explicit init() and finish() must be ignored as well.
        post(kEntityNames.pause);
        one.init();
        one.init();
        post(kEntityNames.pause);
        post(kEntityNames.resume);
        post(name);
        post(kEntityNames.gameOver);
        post(kEntityNames.exitGame);
        post(kEntityNames.restart);
        post(kEntityNames.pause);
        one.init();
        one.finish();

        EXPECT_EQ(story, "init pause resume finish ") << ending;
        EXPECT_TRUE(one.initialized() && one.finished()) << ending;
    }
}

TEST_F(RKEntityTest, ItsTimersAndTweensPauseResumeAndEndWithIt)
{
    auto& target = stage().add<engine::Group>();
    entity.init();
    entity.startTimer(1000, tell("timer "));
    entity.startTimer(1100, tell("late "));
    entity.startTransition(tweens.to(target, {.time = 2000, .x = 2000, .onStop = tell("stopped ")}));

    wait(300);
    post(kEntityNames.pause);
    wait(5000);
    post(kEntityNames.resume);
    wait(700);
    entity.finish();
    wait(5000);

    // 300 ms before the pause and 700 after it make 1000 ms of active time; the 5000 in between do
    // not count. That is just enough for the first timer and too little for the one at 1100.
    // finish() stops the tween before it calls its own callback.
    EXPECT_EQ(story, "init pause resume timer stopped finish ");
    // Halfway through 2000 ms the target is halfway to 2000. The tolerance of 20 allows for about
    // one frame, in which it moves some 17 units.
    EXPECT_NEAR(target.x, 1000, 20);
}

TEST_F(RKEntityTest, ARestartFinishesThenInitialisesAndListensAgainOnce)
{
    entity.init();
    entity.startTimer(100, tell("timer "));

    post(kEntityNames.restart);
    EXPECT_EQ(story, "init finish init ");
    EXPECT_TRUE(entity.initialized());
    EXPECT_FALSE(entity.finished());

    // The 100 ms timer belonged to the life before the restart and must not fire in the new one.
    wait(500);
    post(kEntityNames.pause);
    post(kEntityNames.restart);
    post(kEntityNames.gameOver);
    // The single "pause" after the restart shows that the old subscriptions were dropped: had they
    // stayed, one notification would be heard twice.
    EXPECT_EQ(story, "init finish init pause finish init finish ");
}

TEST_F(RKEntityTest, InitInsideOnInitAndFinishInsideOnFinishDoNothing)
{
    // The entity must count as initialised before its callback runs, and likewise as finished
    // below; otherwise these nested calls would repeat the callbacks.
    insideNextCallback = [&] { entity.init(); };
    entity.init();
    insideNextCallback = [&] { entity.finish(); };
    entity.finish();

    EXPECT_EQ(story, "init finish ");
}

TEST_F(RKEntityTest, WithoutNamesItStillInitialisesAndPausesWhenAsked)
{
    auto& target = stage().add<engine::Group>();
    RKEntity quiet{{timer, notifications}, {}, {tell("init "), tell("pause "), tell("resume "), tell("finish ")}};
    quiet.init();
    quiet.startTransition(tweens.to(target, {.time = 1000, .x = 1000}));
    for (const auto& name :
         {kEntityNames.pause, kEntityNames.resume, kEntityNames.restart, kEntityNames.gameOver, kEntityNames.exitGame})
        post(name);

    quiet.doPause();
    wait(500);
    quiet.resume();
    quiet.finish();

    EXPECT_EQ(story, "init pause resume finish ");
    // The tween was paused before any time passed and ended right after resuming, so the target
    // never moved.
    EXPECT_EQ(target.x, 0);
}

TEST_F(RKEntityTest, AnEntityThatIsGoneHearsNothing)
{
    {
        RKEntity gone{{timer, notifications}, kEntityNames, {.onPause = tell("pause ")}};
        // Leaves scope without finish(), so destruction alone has to end the listening; a callback
        // kept beyond it would use a dead object.
        gone.init();
    }
    post(kEntityNames.pause);
    post(kEntityNames.gameOver);

    EXPECT_EQ(story, "");
}

} // namespace
} // namespace rk
