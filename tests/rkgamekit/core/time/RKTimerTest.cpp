/*
 * Lets timers run in simulated time, through pauses, cancels and changes of speed, and compares
 * the moments at which their callbacks ran. Each callback made by `note` adds the time of its
 * event to `moments`, so one list shows the order, the times and any call too many. Times are in
 * milliseconds.
 */
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using testing::ElementsAre;

class RKTimerTest : public test::LibraryTest {
protected:
    // A sign of -1 marks the calls of a second callback: -8000 in the list is an end at 8000 ms.
    TimerCallback note(int sign = 1)
    {
        return [this, sign](const TimerEvent& event) { moments.push_back(sign * std::lround(event.time)); };
    }

    RKTimer& timers = lib().timer;
    std::vector<long> moments;
};

TEST_F(RKTimerTest, GoesOnAfterAPauseWithTheTimeThatWasLeft)
{
    const auto timer = timers.newTimer(1000, note(), 3, {.name = "beat", .onEnd = note(-1)});
    wait(600);
    timer->pause();
    wait(2000);
    // Pausing again must not change what is left, which is still 1000 - 600 = 400.
    timer->pause();
    EXPECT_NEAR(timer->remainingTime(), 400, test::kFrame);
    wait(3000);
    timer->resume();
    // A second resume must not arm the timer twice, or moments would appear double.
    timer->resume();
    wait(9000);

    // The resume comes at 600 + 2000 + 3000 = 5600, the remaining 400 lead to 6000, and whole
    // intervals follow.
    EXPECT_THAT(moments, ElementsAre(6000, 7000, 8000, -8000));
    EXPECT_EQ(timer->name(), "beat");
    EXPECT_EQ(timer->duration(), 1000);
    EXPECT_EQ(timer->counter(), timer->count());
    EXPECT_EQ(timer->remainingTime(), 1000);
    EXPECT_FALSE(timer->isInfinite());
}

TEST_F(RKTimerTest, AfterTheRestOfACutIntervalAPauseCountsFromAWholeOne)
{
    const auto timer = timers.newTimer(1000, note(), engine::kForever);
    wait(600);
    timer->pause();
    timer->resume();
    wait(700);
    timer->pause();

    EXPECT_THAT(moments, ElementsAre(1000));
    // The rest of 400 ended at 1000, so at 1300 the new interval has 700 left; measured against
    // the rest it would be 100.
    EXPECT_NEAR(timer->remainingTime(), 700, test::kFrame);
}

TEST_F(RKTimerTest, MayBePausedOrCancelledByItsOwnCallback)
{
    // Both pointers exist before the timers do, because the callbacks refer to the very timer they
    // belong to.
    std::shared_ptr<RKPausableTimer> pausing;
    std::shared_ptr<RKPausableTimer> cancelling;
    pausing = timers.newTimer(
        100,
        [&](const TimerEvent& event) {
            note()(event);
            pausing->pause();
        },
        engine::kForever);
    cancelling = timers.newTimer(200, [&](const TimerEvent&) { cancelling->cancel(); }, 1, {.onEnd = note(-1)});

    wait(1000);
    pausing->resume();
    wait(1000);

    // The first timer pauses itself at 100 and, resumed at 1000, waits a whole interval before it
    // fires once more. The second cancels itself in its last firing and still reports its end
    // exactly once.
    EXPECT_THAT(moments, ElementsAre(100, -200, 1100));
}

TEST_F(RKTimerTest, ALastFiringEndsItsTimerWhateverItsCallbackStarts)
{
    // Nobody holds the timer, and its callback starts so many others that the service drops what is over to make room.
    constexpr int kManyTimers = 100;
    timers.newTimer(100,
                    [&](const TimerEvent& event) {
                        note()(event);
                        for (int i = 0; i < kManyTimers; ++i)
                            timers.newTimer(1000, nullptr);
                    },
                    1, {.onEnd = note(-1)});
    wait(200);

    EXPECT_THAT(moments, ElementsAre(100, -100));
}

TEST_F(RKTimerTest, TheSpeedFactorStretchesDelaysAndWhatIsLeftOfThem)
{
    timers.speed = RKTimer::SLOW;
    timers.newTimer(1000, note());
    wait(1000);
    timers.pauseAllTimers();
    timers.speed = RKTimer::FAST;
    // What is left of the slow delay is converted to the new speed at the resume and runs out
    // after 250 ms.
    timers.resumeAllTimers();
    wait(1000);

    EXPECT_THAT(moments, ElementsAre(1250));
}

TEST_F(RKTimerTest, OnlyCancelAllTimersReachesAnUnregisteredTimer)
{
    timers.newTimer(100, note(-1));
    timers.newTimer(200, note(), engine::kForever, {.isRegistered = false});
    timers.cancelAll();
    wait(300);
    timers.cancelAllTimers();
    wait(300);

    // `cancelAll` stops the registered timer before its first firing. The other fires at 200 and
    // is stopped at 300, before it would fire again at 400.
    EXPECT_THAT(moments, ElementsAre(200));
}

} // namespace
} // namespace rk
