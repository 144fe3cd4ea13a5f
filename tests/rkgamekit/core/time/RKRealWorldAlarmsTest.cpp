/*
 * Sets alarms by wall-clock time, lets time pass, pauses or restarts the app, and checks when each
 * alarm is posted. The listeners write lines such as "a 10 at 17" into `heard`: the alarm of
 * second 10 arrived at second 17. Alarms are kept in a file, sorted by time, and stay in the
 * schedule after they have been posted until they are cleaned or cancelled.
 */
#include "rkgamekit/core/time/RKRealWorldAlarms.hpp"

#include "rkgamekit/core/time/RealWorldTest.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

struct RKRealWorldAlarmsTest : RealWorldTest {
    RKRealWorldAlarms& alarms()
    {
        // The alarms are built at first use, so a test can still change `config` before the app of
        // that run starts.
        if (!alarms_) {
            alarms_.emplace(services());
            for (const AlarmPath& path : {AlarmPath{{"a"}}, AlarmPath{{"b"}}, AlarmPath{{"kLife", "refill"}}})
                lib().notifications.registerListener(path, owner, [this, path](double time) {
                    heard.push_back(fmt::format("{} {} at {}", fmt::join(path.names, "."), time - kStart, elapsed()));
                });
        }
        return *alarms_;
    }

    void restart()
    {
        // The alarms go before the library whose services they were built with. The wall time is
        // read before the shutdown and handed to the next run, which so begins at the moment the
        // last one ended.
        alarms_.reset();
        heard.clear();
        const double closedAt = engine().clock.wallTime();
        shutDown();
        config.wallTime = closedAt;
    }

private:
    std::optional<RKRealWorldAlarms> alarms_;
};

TEST_F(RKRealWorldAlarmsTest, EachAlarmIsPostedAtItsTimeWithItAndStays)
{
    alarms().gameObject_start();
    alarms().newAlarm("b", 20);
    alarms().newAlarm("a", 10);
    alarms().newAbsoluteAlarm(Names{"kLife", "refill"}, kStart + 10);

    pass(25);

    EXPECT_THAT(heard, ElementsAre("a 10 at 10", "kLife.refill 10 at 10", "b 20 at 20"));
    // Posting an alarm does not remove it.
    EXPECT_EQ(alarms().schedule().size(), 3u);
    // The file is in order of time and not of adding; the two alarms of second 10 keep the order
    // in which they were added.
    EXPECT_EQ(savedFile(kRealWorldAlarmsFile), engine::Json::parse(R"([{"notification": "a", "time": 1700000010},
                                      {"notification": ["kLife", "refill"], "time": 1700000010},
                                      {"notification": "b", "time": 1700000020}])"));
}

TEST_F(RKRealWorldAlarmsTest, APauseMakesTheArmedAlarmLateAndItsDeliveryCatchesUp)
{
    alarms().gameObject_start();
    alarms().newAlarm("a", 10);
    alarms().newAlarm("b", 30);
    alarms().newAlarm("b", 50);
    pass(5);
    alarms().gameObject_pause();
    pass(30);
    alarms().gameObject_resume();

    pass(20);

    // The pause at 5 s leaves 5 s of the wait for "a", which go on at 35 s and end at 40 s. By
    // then the alarm of second 30 is due too and is posted along with it, while that of second 50
    // is on time.
    EXPECT_THAT(heard, ElementsAre("a 10 at 40", "b 30 at 40", "b 50 at 50"));
}

TEST_F(RKRealWorldAlarmsTest, ALateDeliveryDoesNotMakeTheNextAlarmLate)
{
    alarms().gameObject_start();
    alarms().newAlarm("a", 10);
    alarms().newAlarm("b", 20);
    pass(5);
    alarms().gameObject_pause();
    pass(7);
    alarms().gameObject_resume();

    pass(20);

    // The rest of the wait ends at 12 + 5 = 17 s. The next wait is measured from the wall clock,
    // so "b" comes at 20 s and not 7 s late.
    EXPECT_THAT(heard, ElementsAre("a 10 at 17", "b 20 at 20"));
}

TEST_F(RKRealWorldAlarmsTest, RemovedAlarmsAreNotPosted)
{
    alarms().gameObject_start();
    alarms().newAlarm("a", 10);
    alarms().newAlarm("b", 15);
    alarms().cancelAllAlarmsOf("a");
    pass(12);
    // At 12 s "b" is still 3 s away, so it is removed before it can be posted.
    alarms().cancelAllAlarms();
    pass(10);

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(alarms().schedule(), IsEmpty());
    EXPECT_FALSE(alarms().skippedTime());
}

TEST_F(RKRealWorldAlarmsTest, ANameAndAPathOfItAreDifferentAlarms)
{
    alarms().gameObject_start();
    alarms().newAlarm(Names{"a"}, 1);
    alarms().newAlarm("a", 1);
    alarms().newAlarm(Names{"a"}, 100);
    pass(2);

    // This removes alarms under exactly this path whose time has passed: the one of second 1 goes,
    // while the one of second 100 and the plain name "a" stay.
    alarms().cleanAlarmsOf(Names{"a"});

    EXPECT_THAT(alarms().schedule(), ElementsAre(Alarm{"a", kStart + 1}, Alarm{Names{"a"}, kStart + 100}));
}

TEST_F(RKRealWorldAlarmsTest, AnAlarmThatFellDueWhileTheAppWasClosedWaitsToBeAskedFor)
{
    alarms().gameObject_start();
    alarms().newAlarm("a", 10);
    alarms().newAlarm("a", 100);
    pass(1);
    restart();
    // The app is closed from second 1 to second 51, so the alarm of second 10 falls due in
    // between.
    config.wallTime += 50;

    alarms().gameObject_start();
    pass(10);
    EXPECT_THAT(heard, IsEmpty());
    alarms().notifyPastAlarmsOf("a");
    EXPECT_THAT(heard, ElementsAre("a 10 at 61"));

    pass(40);
    // The later alarm still arrives by itself, and the one already asked for is not repeated.
    EXPECT_THAT(heard, ElementsAre("a 10 at 61", "a 100 at 100"));
}

TEST_F(RKRealWorldAlarmsTest, AChangeBeforeTheStartKeepsTheStoredAlarms)
{
    alarms().gameObject_start();
    alarms().newAlarm("a", 10);
    alarms().gameObject_stop();
    restart();

    // Adding an alarm must first read the stored ones, or saving "b" would overwrite "a".
    alarms().newAlarm("b", 20);

    EXPECT_EQ(savedFile(kRealWorldAlarmsFile).size(), 2u);
    EXPECT_EQ(alarms().schedule().size(), 2u);
}

TEST_F(RKRealWorldAlarmsTest, RecordsOfTheWrongShapeAreLeftOut)
{
    // Two of the seven records are usable. The others have a number as name, an empty path, a path
    // with a number in it, no time, or are no object at all.
    engine().files.write(kRealWorldAlarmsFile, engine::Directory::documents,
                         R"([{"notification": "a", "time": 1700000005}, {"notification": 3, "time": 1},
                             {"notification": [], "time": 1}, {"notification": ["b", 2], "time": 1},
                             {"notification": "c"}, 7, {"notification": "b", "time": 1700000002}])");

    alarms().gameObject_start();

    EXPECT_THAT(alarms().schedule(), ElementsAre(Alarm{"b", kStart + 2}, Alarm{"a", kStart + 5}));
    pass(6);
    EXPECT_THAT(heard, ElementsAre("b 2 at 2", "a 5 at 5"));
}

} // namespace
} // namespace rk
