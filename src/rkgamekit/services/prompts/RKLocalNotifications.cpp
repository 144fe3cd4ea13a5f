#include "rkgamekit/services/prompts/RKLocalNotifications.hpp"

#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <algorithm>
#include <cmath>

namespace rk {
namespace {

SchedulingResult fitInto(const std::optional<TimeWindow>& window, double now, double delay)
{
    const engine::Date due = engine::localDate(now + delay);
    if (!window || (window->from <= due.hour && due.hour < window->to))
        return {.secondsFromNow = delay};

    const int day = due.hour > window->from ? due.day + 1 : due.day;
    const double opening = engine::localTime({.year = due.year, .month = due.month, .day = day, .hour = window->from});
    return {.scheduled = !window->dontReschedule, .rescheduled = true, .secondsFromNow = opening - now};
}

} // namespace

RKLocalNotifications::RKLocalNotifications(engine::Reminders& reminders, const engine::Clock& clock,
                                           RKSettingsFile& settings)
    : reminders_(reminders), clock_(clock), settings_(settings)
{
    initEnableLocalNotifications();
}

Registration RKLocalNotifications::registerNotification(const LocalNotificationRecord& record, double secondsFromNow,
                                                        int repeatCount, double repeatInterval)
{
    const double now = std::floor(clock_.wallTime());
    Registration registration;
    for (int i = 0; i <= repeatCount; ++i)
        registration.results.push_back(fitInto(record.timeWindow, now, secondsFromNow + repeatInterval * i));

    registration.scheduled = std::ranges::all_of(registration.results, &SchedulingResult::scheduled);
    if (registration.scheduled)
        for (const SchedulingResult& result : registration.results)
            schedule(record, now + result.secondsFromNow);
    return registration;
}

Registration RKLocalNotifications::registerIfEnabled(const LocalNotificationRecord& record, double secondsFromNow,
                                                     int repeatCount, double repeatInterval)
{
    if (!isEnabled_)
        return {.disabled = true};
    return registerNotification(record, secondsFromNow, repeatCount, repeatInterval);
}

void RKLocalNotifications::registerUTC(const LocalNotificationRecord& record, const engine::Date& date)
{
    schedule(record, engine::utcTime(date));
}

bool RKLocalNotifications::initEnableLocalNotifications()
{
    return isEnabled_ = settings_.readBool(kRKLocalNotificationsEnabled, true);
}

void RKLocalNotifications::setEnableLocalNotifications(bool isEnabled, bool force)
{
    if (isEnabled == isEnabled_ && !force)
        return;
    isEnabled_ = isEnabled;
    settings_.write(kRKLocalNotificationsEnabled, isEnabled);
    if (!isEnabled)
        unregisterAll();
}

void RKLocalNotifications::schedule(const LocalNotificationRecord& record, double time)
{
    reminders_.schedule({.time = time, .alert = record.alert, .badge = record.badge, .sound = record.sound});
}

} // namespace rk
