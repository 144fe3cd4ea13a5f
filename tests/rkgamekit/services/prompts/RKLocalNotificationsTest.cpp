/*
 * Registers reminders at chosen local times and reads back from the engine what was really
 * scheduled. A test sets the clock through restartAt, registers through reminders(), and compares
 * the returned Registration or the text that schedule() builds. The expected hours hold only in
 * the time zone that the fixture sets.
 */
#include "rkgamekit/services/prompts/RKLocalNotifications.hpp"

#include "support/LibraryTest.hpp"
#include "support/ScopedVariable.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr double kHour = 3600;

struct RKLocalNotificationsTest : test::LibraryTest {
    RKLocalNotifications& reminders() { return lib().localNotifications; }

    void restartAt(int day, int hour, int min = 0)
    {
        // The app goes down before the clock is set, so that its next use starts it at the new
        // time.
        shutDown();
        config.wallTime = engine::localTime({.year = 2023, .month = 3, .day = day, .hour = hour, .min = min});
    }

    /// The local day and time of each reminder.
    std::string schedule()
    {
        std::string text;
        for (const engine::Reminder& reminder : engine().reminders.scheduled()) {
            const engine::Date date = engine::localDate(reminder.time);
            text += fmt::format("{}{}/{}:{:02}", text.empty() ? "" : " ", date.day, date.hour, date.min);
        }
        return text;
    }

    // Its summer time begins on the 26th of March.
    test::ScopedVariable zone{"TZ", "CET-1CEST,M3.5.0,M10.5.0/3"};
    // 7:00 lies inside this window and 20:00 does not: a reminder due at exactly 20:00 has to
    // move.
    LocalNotificationRecord record{.alert = "Play!", .badge = 2, .timeWindow = {{.from = 7, .to = 20}}};
};

TEST_F(RKLocalNotificationsTest, RemindersOutsideTheWindowMoveToItsNextOpening)
{
    // The first reminder is due after 24 hours, three more follow an hour apart. From 18:30 the
    // last two would come at 20:30 and 21:30, so both move to 7:00 of the next day. The last case
    // crosses the change to summer time, where 7:00 comes ten hours after 20:00 and not eleven.
    const std::tuple<int, int, int, const char*> cases[] = {
        {1, 10, 0, "2/10:00 2/11:00 2/12:00 2/13:00"},  {1, 18, 30, "2/18:30 2/19:30 3/7:00 3/7:00"},
        {1, 23, 0, "3/7:00 3/7:00 3/7:00 3/7:00"},      {1, 6, 0, "2/7:00 2/7:00 2/8:00 2/9:00"},
        {30, 18, 0, "31/18:00 31/19:00 1/7:00 1/7:00"}, {24, 19, 0, "25/19:00 26/7:00 26/7:00 26/7:00"}};
    for (const auto& [day, hour, min, expected] : cases) {
        restartAt(day, hour, min);
        // Reminders outlast a restart, so those of the case before would still be listed.
        reminders().unregisterAll();
        EXPECT_TRUE(reminders().registerIfEnabled(record, 24 * kHour, 3, kHour).scheduled);
        EXPECT_EQ(schedule(), expected);
    }
}

TEST_F(RKLocalNotificationsTest, OneReminderThatMayNotMoveRefusesTheWholeCall)
{
    restartAt(1, 18);
    record.timeWindow->dontReschedule = true;

    // The first is due at 19:00 and fits. The second is due at 20:00 and could only come at 7:00,
    // which is 13 hours from now, so neither is scheduled.
    const Registration registration = reminders().registerNotification(record, kHour, 1, kHour);

    EXPECT_FALSE(registration.scheduled);
    EXPECT_THAT(registration.results, ElementsAre(FieldsAre(true, false, kHour), FieldsAre(false, true, 13 * kHour)));
    EXPECT_EQ(schedule(), "");
}

TEST_F(RKLocalNotificationsTest, AUniversalDateIgnoresTheWindow)
{
    restartAt(1, 12);
    engine::Date date = reminders().getUTCDate();
    EXPECT_EQ(date.hour, 11);
    // 22:00 UTC is 23:00 here in winter, past the end of the window, and it stays there.
    date.hour = 22;
    reminders().registerUTC(record, date);
    EXPECT_EQ(schedule(), "1/23:00");
}

TEST_F(RKLocalNotificationsTest, TheSwitchIsKeptAndTurningItOffCancelsAll)
{
    reminders().setEnableLocalNotifications(true);
    EXPECT_FALSE(savedSettings().contains(kRKLocalNotificationsEnabled));
    reminders().setEnableLocalNotifications(true, true);
    EXPECT_EQ(savedSettings()[kRKLocalNotificationsEnabled], true);

    reminders().registerIfEnabled(record, kHour);
    reminders().setEnableLocalNotifications(false);
    shutDown();

    EXPECT_THAT(reminders().registerIfEnabled(record, kHour), FieldsAre(false, true, IsEmpty()));
    EXPECT_EQ(schedule(), "");
}

TEST_F(RKLocalNotificationsTest, TheScheduleAndTheBadgeOutliveTheAppButNotTheirTime)
{
    restartAt(1, 10);
    // The next start finds entries of the wrong type in the file and must still take new
    // reminders.
    engine::Files(config.directories)
        .write(engine::Reminders::kFileName, engine::Directory::documents, R"({"scheduled":[5,{}],"badge":"x"})");
    reminders().registerNotification(record, kHour, 1, 2 * kHour);
    engine().reminders.setBadge(4);

    // The reminders were due at 11:00 and 13:00, so at noon only the second is left, one hour
    // ahead.
    restartAt(1, 12);

    EXPECT_THAT(engine().reminders.scheduled(), ElementsAre(FieldsAre(config.wallTime + kHour, "Play!", 2, "default")));
    EXPECT_EQ(engine().reminders.badge(), 4);
}

} // namespace
} // namespace rk
