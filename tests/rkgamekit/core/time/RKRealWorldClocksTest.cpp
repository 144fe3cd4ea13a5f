/*
 * Runs named clocks between two wall-clock times and checks what they announce at each tick, what
 * they store and what survives a restart. The listener turns each announced clock into a line such
 * as "energy 0.20", the name and the share of its time that has run. Changes are written to a
 * file, which is also what a new run starts from.
 */
#include "rkgamekit/core/time/RKRealWorldClocks.hpp"

#include "rkgamekit/core/time/RealWorldTest.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RKRealWorldClocksTest : RealWorldTest {
    RKRealWorldClocks& clocks()
    {
        // `clocksConfig` is read here, at the first use, so a later change to it has no effect
        // before a restart.
        if (!clocks_) {
            clocks_.emplace(services(), clocksConfig);
            lib().notifications.registerListener(
                DataNotification{clocksConfig.notificationsPrefix}, owner,
                [this](const engine::Json& clock, const std::string& name) {
                    heard.push_back(fmt::format("{} {:.2f}", name, clocks_->getValuesOf(clock).elapsedFraction));
                });
        }
        return *clocks_;
    }

    void restart()
    {
        clocks_.reset();
        heard.clear();
        // The wall time is not carried over; a test that needs a later one sets `config.wallTime`
        // itself.
        shutDown();
    }

    RealWorldClocksConfig clocksConfig{.tickDelay = 2000, .notificationsPrefix = {"kClocks"}};

private:
    std::optional<RKRealWorldClocks> clocks_;
};

TEST_F(RKRealWorldClocksTest, EveryTickAnnouncesHowFarEachClockHasRun)
{
    clocks().gameObject_start();
    // The duration is in milliseconds, while the start and end times are in seconds: 10000 gives
    // an end of `kStart + 10`.
    clocks().setClock("energy", 10000);
    pass(5);

    // The clock is announced when it is set and then at the ticks of 2 s and 4 s.
    EXPECT_THAT(heard, ElementsAre("energy 0.00", "energy 0.20", "energy 0.40"));
    const ClockValues values = clocks().getValuesOf(clocks().asyncData().getLocalData("energy"));
    EXPECT_DOUBLE_EQ(values.elapsedFraction, 0.5);
    EXPECT_EQ(values.startTime, kStart);
    EXPECT_EQ(values.endTime, kStart + 10);
    EXPECT_EQ(values.now, kStart + 5);

    pass(7);
    const double late = clocks().getValuesOf(clocks().asyncData().getLocalData("energy")).elapsedFraction;
    // After 12 s of 10 the fraction is 1.2: it is not limited unless `clampElapsedFraction` is
    // applied.
    EXPECT_DOUBLE_EQ(late, 1.2);
    EXPECT_EQ(clampElapsedFraction(late), 1);
    EXPECT_EQ(clampElapsedFraction(-0.5), 0);
}

TEST_F(RKRealWorldClocksTest, AClearedClockIsGoneSilently)
{
    clocks().gameObject_start();
    clocks().setAbsoluteClock("a", kStart, kStart + 10);
    clocks().setAbsoluteClock("b", kStart, kStart + 20);
    // Setting the clocks has announced them, which is not what is checked here.
    heard.clear();

    clocks().clearClock("a");
    EXPECT_THAT(heard, IsEmpty());
    pass(2);
    EXPECT_THAT(heard, ElementsAre("b 0.10"));
    EXPECT_FALSE(savedFile(kRealWorldClocksFile).contains("a"));

    heard.clear();
    clocks().clearAllClocks();
    pass(2);
    EXPECT_THAT(heard, IsEmpty());
    // An empty object is stored, so the cleared clocks do not return with the next run.
    EXPECT_EQ(savedFile(kRealWorldClocksFile), engine::Json::object());
}

TEST_F(RKRealWorldClocksTest, TheClocksOutliveTheAppAndAreAnnouncedAtTheStart)
{
    clocks().gameObject_start();
    clocks().setAbsoluteClock("a", kStart, kStart + 100);
    clocks().gameObject_stop();
    // The stop empties the clocks in memory but leaves the file as it is.
    EXPECT_TRUE(clocks().asyncData().getLocalData().empty());
    restart();
    config.wallTime = kStart + 50;

    clocks().gameObject_start();

    // No time passes after the start, so this comes from the start itself and not from a tick.
    EXPECT_THAT(heard, ElementsAre("a 0.50"));
}

TEST_F(RKRealWorldClocksTest, AChangeBeforeTheStartOrAfterTheStopKeepsTheStoredClocks)
{
    clocks().gameObject_start();
    clocks().setAbsoluteClock("a", kStart, kStart + 10);
    clocks().gameObject_stop();
    // The clocks in memory are gone at this point, so the change has to be merged with the file;
    // saving it alone would lose "a". The same goes for "c", set before the start of the next run.
    clocks().setAbsoluteClock("b", kStart, kStart + 10);
    restart();

    clocks().setAbsoluteClock("c", kStart, kStart + 10);

    const engine::Json saved = savedFile(kRealWorldClocksFile);
    EXPECT_TRUE(saved.contains("a") && saved.contains("b") && saved.contains("c")) << saved;
}

} // namespace
} // namespace rk
