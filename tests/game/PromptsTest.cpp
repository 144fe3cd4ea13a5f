/*
 * Checks when the game speaks up unasked: the reminders it schedules on being left, and the
 * question for a rating after a number of plays.
 */
#include "support/GameTest.hpp"

namespace game {
namespace {

using engine::SystemEvent;
using PromptsTest = test::GameTest;

TEST_F(PromptsTest, LeavingTheGameRenewsFourRemindersAndClearsTheBadge)
{
    app();
    engine().reminders.setBadge(3);
    engine().sendSystemEvent(SystemEvent::resume);
    EXPECT_THAT(engine().reminders.scheduled(), testing::IsEmpty());

    // The second round finds the four reminders of the first still scheduled, and must end with
    // four again and not with eight.
    for (const SystemEvent leaving : {SystemEvent::suspend, SystemEvent::exit}) {
        engine().sendSystemEvent(leaving);
        const auto reminders = engine().reminders.scheduled();
        ASSERT_EQ(reminders.size(), 4);
        EXPECT_EQ(reminders[0].alert, "Come and play Gloop Groove!");
        // 86,400 seconds are one day, the earliest that the first reminder may come.
        EXPECT_GE(reminders[0].time, config.wallTime + 86'400);
        EXPECT_EQ(engine().reminders.badge(), 0);
    }

    lib().localNotifications.setEnableLocalNotifications(false);
    // Four reminders are still scheduled from the exit above, so this suspend has to remove them
    // as well as add none.
    engine().sendSystemEvent(SystemEvent::suspend);
    EXPECT_THAT(engine().reminders.scheduled(), testing::IsEmpty());
}

TEST_F(PromptsTest, OnlyTheSixthPlayAsksForARating)
{
    for (int plays = 1; plays <= 7; ++plays) {
        lib().rating.logEvent("PlayCount", plays);
        const engine::Alert* alert = engine().alerts.current();
        ASSERT_EQ(alert != nullptr, plays == 6);
        if (alert) {
            EXPECT_THAT(alert->buttons, testing::ElementsAre("Lets do it!", "Not now.", "No, thanks."));
            // Buttons count from 1, so this is "Not now.". The answer closes the alert, or it
            // would still be current at the seventh play.
            engine().alerts.press(2);
        }
    }
}

} // namespace
} // namespace game
