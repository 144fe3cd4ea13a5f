/*
 * Keeps a schedule of wall-clock alarms sorted by time, writes it to a file after each change, and
 * arms a timer for the next alarm. When the timer fires, deliver posts what has come due and arms
 * again from the last alarm posted. Methods that change or query single notifications first read
 * the file if that has not happened yet.
 */
#include "rkgamekit/core/time/RKRealWorldAlarms.hpp"

#include "engine/base/Json.hpp"
#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rk {
namespace {

using engine::Json;

constexpr const char* kAlarmTimer = "kAlarm";
constexpr double kNeverDue = std::numeric_limits<double>::infinity();

Json toJson(const Alarm& alarm)
{
    // A name is written as a string and a path as a list, which is how alarmFrom tells them apart
    // again.
    Json notification = std::visit([](const auto& held) { return Json(held); }, alarm.notification);
    return {{"notification", std::move(notification)}, {"time", alarm.time}};
}

/// Nothing for a record of the wrong shape.
std::optional<Alarm> alarmFrom(const Json& record)
{
    const auto time = engine::json::numberAt(record, "time");
    const Json& notification = engine::json::field(record, "notification");
    if (!time)
        return std::nullopt;
    if (notification.is_string())
        return Alarm{notification.get<std::string>(), *time};
    // all_of also holds for an empty list, so emptiness is tested separately.
    if (!notification.is_array() || notification.empty() ||
        !std::ranges::all_of(notification, [](const Json& name) { return name.is_string(); }))
        return std::nullopt;
    return Alarm{notification.get<std::vector<std::string>>(), *time};
}

AlarmPath pathOf(const AlarmNotification& notification)
{
    // A single name becomes a path of one. It is posted like a path holding just that name, though
    // the two do not compare equal when alarms are removed.
    if (const auto* name = std::get_if<std::string>(&notification))
        return {{*name}};
    return {std::get<std::vector<std::string>>(notification)};
}

} // namespace

RKRealWorldAlarms::RKRealWorldAlarms(RealWorldServices services, RealWorldAlarmsConfig config)
    : RKGameObject(services.objects, config.gameObjectNotifications), services_(services), config_(std::move(config))
{}

void RKRealWorldAlarms::newAbsoluteAlarm(AlarmNotification notification, double time)
{
    readFileIfNotLoaded();
    // The first strictly later alarm marks the place, so a new alarm at 20 goes behind those
    // already at 20.
    const auto later = std::ranges::find_if(schedule_, [time](const Alarm& alarm) { return alarm.time > time; });
    schedule_.insert(later, {std::move(notification), time});
    arm();
    save();
}

void RKRealWorldAlarms::newAlarm(AlarmNotification notification, double secondsFromNow)
{
    newAbsoluteAlarm(std::move(notification), now() + secondsFromNow);
}

void RKRealWorldAlarms::cleanAlarmsUpToOf(const AlarmNotification& notification, double time)
{
    readFileIfNotLoaded();
    std::erase_if(schedule_,
                  [&](const Alarm& alarm) { return alarm.notification == notification && alarm.time < time; });
    arm();
    save();
}

void RKRealWorldAlarms::cleanAlarmsOf(const AlarmNotification& notification)
{
    cleanAlarmsUpToOf(notification, now());
}

void RKRealWorldAlarms::cancelAllAlarmsOf(const AlarmNotification& notification)
{
    cleanAlarmsUpToOf(notification, kNeverDue);
}

void RKRealWorldAlarms::cancelAllAlarms()
{
    // Whatever the file holds is about to be overwritten, so it counts as loaded without a read.
    isLoaded_ = true;
    schedule_.clear();
    stopTimer(kAlarmTimer);
    skippedTime_.reset();
    save();
}

void RKRealWorldAlarms::notifyPastAlarmsOf(const AlarmNotification& notification)
{
    readFileIfNotLoaded();
    const double time = now();
    const std::vector<Alarm> schedule = schedule_; // A listener may change it.
    for (const Alarm& alarm : schedule)
        if (alarm.notification == notification && alarm.time <= time)
            post(alarm);
}

void RKRealWorldAlarms::save()
{
    Json list = Json::array();
    for (const Alarm& alarm : schedule_)
        list.push_back(toJson(alarm));
    services_.tableToFile.write(list, config_.filename);
}

void RKRealWorldAlarms::load()
{
    readFile();
    arm();
}

void RKRealWorldAlarms::readFile()
{
    schedule_.clear();
    const Json saved = services_.tableToFile.read(config_.filename);
    for (const Json& record : engine::json::asList(saved))
        if (auto alarm = alarmFrom(record))
            schedule_.push_back(std::move(*alarm));
    // The search in arm relies on this order. A stable sort leaves alarms of one time as the file
    // lists them.
    std::ranges::stable_sort(schedule_, {}, &Alarm::time);
    isLoaded_ = true;
}

void RKRealWorldAlarms::readFileIfNotLoaded()
{
    if (!isLoaded_)
        readFile();
}

void RKRealWorldAlarms::onStart()
{
    // With an old armed time left in place, arm would go back to it and post alarms that fell due
    // during the stop.
    skippedTime_.reset();
    load();
    RKGameObject::onStart();
}

void RKRealWorldAlarms::onStop()
{
    RKGameObject::onStop();
    stopTimer(kAlarmTimer);
    save();
    skippedTime_.reset();
}

void RKRealWorldAlarms::arm(std::optional<double> from)
{
    const double start = from.value_or(now());
    // Armed for 100 and called at 102, the search begins at 100 and the delay becomes 0. Called at
    // 98, it begins after 98, so that a new alarm at 99 goes first. With nothing armed, infinity
    // makes the start time decide.
    const double armed = skippedTime_.value_or(kNeverDue);
    // An armed alarm whose time has passed unnoticed is picked again, so that none is ever skipped.
    const auto pick =
        start < armed ? std::ranges::find_if(schedule_, [start](const Alarm& alarm) { return alarm.time > start; })
                      : std::ranges::find_if(schedule_, [armed](const Alarm& alarm) { return alarm.time >= armed; });
    if (pick == schedule_.end())
        return;
    const double time = pick->time;
    skippedTime_ = time;
    // Counted from now, so that one late delivery does not make every later alarm late too.
    const double delay = std::max(0.0, time - now()) * kMillisecondsPerSecond;
    startTimer(kAlarmTimer, delay, [this, time] { deliver(time); });
}

void RKRealWorldAlarms::deliver(double time)
{
    // Cleared before posting: a listener that adds an alarm calls arm, which would otherwise pick
    // the alarm being delivered once more.
    skippedTime_.reset();
    // A late timer takes along what has come due since: armed for 100 and fired at 105, it posts
    // the alarms of 100 and 103 and leaves 107 to the next arming.
    const double until = now();
    std::vector<Alarm> due;
    for (const Alarm& alarm : schedule_)
        if (alarm.time >= time && alarm.time <= until)
            due.push_back(alarm);
    for (const Alarm& alarm : due)
        post(alarm);
    // Continuing from the last posted time catches alarms that came due while listeners ran. If
    // nothing was due, because the timer came early or the alarm was removed, the search starts
    // from now.
    arm(due.empty() ? std::nullopt : std::optional(due.back().time));
}

void RKRealWorldAlarms::post(const Alarm& alarm)
{
    services_.objects.notifications.notify(pathOf(alarm.notification), alarm.time);
}

} // namespace rk
