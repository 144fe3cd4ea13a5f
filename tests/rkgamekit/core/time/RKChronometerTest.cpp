/*
 * Drives a chronometer and a reaction timer through simulated time and checks the events they
 * send. `ListeningTest` collects the events of one type, so a test can look at their order and
 * number as well as at the state of the object. Waits are in milliseconds, while the chronometer's
 * times are in seconds and those of the reaction timer in milliseconds.
 */
#include "rkgamekit/core/time/RKChronometer.hpp"

#include "rkgamekit/core/time/RKReactionTimer.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using test::kFrame;
using testing::ElementsAre;

template <class Event>
struct ListeningTest : test::LibraryTest {
    std::vector<Event> events;
    // Members are destroyed in reverse order, so the subscription ends before the vector it writes
    // to is gone.
    engine::Subscription listener =
        engine().runtime.template custom<Event>().subscribe([this](const Event& event) { events.push_back(event); });
};

struct RKChronometerTest : ListeningTest<ChronometerEvent> {
    // The braces build the clock directly in the caller's variable, so the address sent in its
    // very first event is the one the test sees.
    RKChronometer make(ChronometerParams params) { return {lib().timer, engine().runtime, params}; }
    auto timeUps() const { return std::ranges::count(events, ChronometerPhase::timeUp, &ChronometerEvent::phase); }
};

TEST_F(RKChronometerTest, ANewOneAnnouncesItsInitialTimeAndStandsStill)
{
    const auto clock = make({.countdown = true, .initialTime = 10});
    wait(2000);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].target, &clock);
    EXPECT_EQ(events[0].time, 10);
    EXPECT_EQ(timeUps(), 0);

    // A countdown without an initial time is at its bound from the beginning, so its time is up
    // without a start.
    make({.countdown = true});
    EXPECT_EQ(timeUps(), 1);
}

TEST_F(RKChronometerTest, APauseIsNotCounted)
{
    auto clock = make({.tick = -100, .countdown = true, .initialTime = 10});
    clock.start();
    wait(2050);
    clock.pause();
    // 10 s less 2.05 s leaves 7.95 s, and 20 whole ticks of 100 ms fit into that time.
    EXPECT_NEAR(clock.time(), 7.95, 1e-6);
    EXPECT_EQ(clock.tickCount(), 20);

    wait(3000);
    // A second pause must not count the 3 s that passed since the first.
    clock.pause();
    clock.resume();
    // This leaves 0.05 s, so the time is not up until the next wait.
    wait(7900);
    EXPECT_EQ(timeUps(), 0);
    wait(200);
    EXPECT_GT(timeUps(), 0);
}

TEST_F(RKChronometerTest, APenaltyStopsAtTheBoundButCountsInFull)
{
    auto clock = make({.countdown = true, .initialTime = 3});
    clock.decreaseTime(5);
    EXPECT_EQ(clock.time(), 0);
    EXPECT_EQ(timeUps(), 1);
    EXPECT_FALSE(events.back().elapsedTime);

    clock.increaseTime(2);
    EXPECT_EQ(events.back().time, 2);
    // The time lost 3 s at most, but the penalty counts as 5, and 5 + 2 gives 7.
    EXPECT_EQ(events.back().elapsedTime, 7);
}

TEST_F(RKChronometerTest, TimeUpRepeatsUntilItIsStopped)
{
    auto clock = make({.maxTime = 1.5});
    clock.start();
    wait(4000);
    // With a tick each second, the ticks at 2, 3 and 4 s find the time at its bound of 1.5 s.
    EXPECT_EQ(timeUps(), 3);
    EXPECT_EQ(clock.time(), 1.5);

    clock.stop();
    clock.pause();
    // A stopped clock must not be set ticking again by a pause and a resume.
    clock.resume();
    wait(2000);
    EXPECT_EQ(timeUps(), 3);
}

TEST_F(RKChronometerTest, TheFirstTickCountsFromTheResetAndNotFromTheStart)
{
    auto clock = make({});
    wait(5000);
    clock.start();
    wait(1000);
    EXPECT_NEAR(clock.time(), 6, 1e-6);

    // The reset sets the time back, and the clock goes on ticking without another start.
    clock.reset();
    wait(1000);
    EXPECT_NEAR(clock.time(), 1, 1e-6);
    EXPECT_EQ(clock.tickCount(), 1);
}

struct RKReactionTimerTest : ListeningTest<ReactionTimerEvent> {
    RKReactionTimer timer{lib().timer, engine().runtime, {.timegoal = 2000, .timeout = 1000}};
};

TEST_F(RKReactionTimerTest, ItMeasuresFromTheGoal)
{
    // Too early, in time, and never.
    for (const auto& [stopAfter, reaction] : {std::pair{500, -1500}, {2300, 300}, {9000, 1000}}) {
        timer.start();
        wait(stopAfter);
        // The goal is at 2000 ms. In the last round the timeout has already ended the run at 3000
        // ms, so this stop adds no event, and the phases end with a single stop.
        timer.stop();
        EXPECT_NEAR(events.back().reactionTime, reaction, kFrame);
    }
    std::vector<ReactionTimerPhase> phases;
    std::ranges::transform(events, std::back_inserter(phases), &ReactionTimerEvent::phase);
    using enum ReactionTimerPhase;
    EXPECT_THAT(phases, ElementsAre(start, stop, start, goal, stop, start, goal, stop));
}

TEST_F(RKReactionTimerTest, PausesMoveTheGoalAndAreNotCounted)
{
    timer.start();
    for (const double running : {1500, 600}) {
        wait(running);
        timer.pause();
        // A stop during a pause has no effect, or the resume below would have nothing to go on
        // with.
        timer.stop();
        wait(3000);
        timer.resume();
    }
    // 1500 + 600 ms of running have passed the goal by 100 ms; the 200 ms that follow make the
    // reaction 300 ms.
    EXPECT_EQ(timer.state(), RKReactionTimer::State::goal);
    wait(200);
    timer.stop();
    EXPECT_NEAR(timer.reactionTime(), 300, kFrame);
}

TEST_F(RKReactionTimerTest, AResetEndsTheRunWithoutAWord)
{
    wait(100);
    timer.start();
    timer.reset();
    wait(5000);
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(timer.startTime(), 0);
}

} // namespace
} // namespace rk
