// Reminders to come back and play, kept to the hours at which they are welcome, and the player's switch for them.
#pragma once

#include "engine/native/Reminders.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/Date.hpp"
#include "rkgamekit/fwd.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rk {

inline constexpr const char* kRKLocalNotificationsEnabled = "kRKLocalNotificationsEnabled";

/// The local hours from `from` up to, but not including, `to`. A reminder outside them moves to the next `from`.
struct TimeWindow {
    int from = 0;
    int to = 24;
    /// In place of moving a reminder, schedule none of that call.
    bool dontReschedule = false;
};

struct LocalNotificationRecord {
    std::string alert;
    int badge = 0;
    std::string sound = "default";
    std::optional<TimeWindow> timeWindow;
};

struct SchedulingResult {
    bool scheduled = true;
    /// It fell outside the window.
    bool rescheduled = false;
    /// After any move.
    double secondsFromNow = 0;
};

struct Registration {
    /// All of the reminders were scheduled. Otherwise none was.
    bool scheduled = false;
    /// The switch is off.
    bool disabled = false;
    std::vector<SchedulingResult> results;
};

class RKLocalNotifications {
public:
    RKLocalNotifications(engine::Reminders& reminders, const engine::Clock& clock, RKSettingsFile& settings);

    void unregisterAll() { reminders_.cancelAll(); }
    /// One reminder, and `repeatCount` more that follow `repeatInterval` seconds apart.
    Registration registerNotification(const LocalNotificationRecord& record, double secondsFromNow, int repeatCount = 0,
                                      double repeatInterval = 0);
    Registration registerIfEnabled(const LocalNotificationRecord& record, double secondsFromNow, int repeatCount = 0,
                                   double repeatInterval = 0);
    /// At exactly that date, whatever the record's window.
    void registerUTC(const LocalNotificationRecord& record, const engine::Date& date);

    static engine::Date formatUTCDate(double seconds) { return engine::utcDate(seconds); }
    engine::Date getUTCDate() const { return formatUTCDate(clock_.wallTime()); }

    void clearBadge() { reminders_.setBadge(0); }

    /// Reads the switch from the settings again. It is on until the player turns it off.
    bool initEnableLocalNotifications();
    bool getEnableLocalNotifications() const { return isEnabled_; }
    /// Turning it off cancels what is scheduled. Unless forced, the present value changes and writes nothing.
    void setEnableLocalNotifications(bool isEnabled, bool force = false);

private:
    void schedule(const LocalNotificationRecord& record, double time);

    engine::Reminders& reminders_;
    const engine::Clock& clock_;
    RKSettingsFile& settings_;
    bool isEnabled_ = true;
};

} // namespace rk
