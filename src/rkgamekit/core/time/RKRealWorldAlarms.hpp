// Alarms on the wall clock, kept in a file so that they outlive the app: each posts its notification, with its time,
// when that time comes while the object runs. An alarm that fell due while the object was stopped or the app was
// closed waits for `notifyPastAlarmsOf`. Posted alarms stay until their owner removes them.
#pragma once

#include "engine/time/Clock.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rk {

class RKTableToFile;

/// A name, or a path of names. Two are equal when they are both names, or both paths, of equal names.
using AlarmNotification = std::variant<std::string, std::vector<std::string>>;

/// Wall-clock times are in seconds, and timers count in milliseconds.
inline constexpr double kMillisecondsPerSecond = 1000;

/// Its listeners get the alarm's time.
using AlarmPath = NotificationPath<void(double time)>;

struct Alarm {
    AlarmNotification notification;
    /// Seconds since 1970.
    double time = 0;

    friend bool operator==(const Alarm&, const Alarm&) = default;
};

inline constexpr const char* kRealWorldAlarmsFile = "rkrealworldalarms.json";

struct RealWorldAlarmsConfig {
    /// In the documents directory.
    std::string filename = kRealWorldAlarmsFile;
    GameObjectNotifications gameObjectNotifications;
};

struct RealWorldServices {
    const GameObjectServices& objects;
    RKTableToFile& tableToFile;
    const engine::Clock& clock;
};

class RKRealWorldAlarms : public RKGameObject {
public:
    RKRealWorldAlarms(RealWorldServices services, RealWorldAlarmsConfig config = {});

    const RealWorldAlarmsConfig& config() const { return config_; }
    /// In order of time; alarms of one time in the order in which they came.
    const std::vector<Alarm>& schedule() const { return schedule_; }
    /// The time of the alarm for which the timer is armed.
    std::optional<double> skippedTime() const { return skippedTime_; }

    void newAbsoluteAlarm(AlarmNotification notification, double time);
    void newAlarm(AlarmNotification notification, double secondsFromNow);
    /// Removes the alarms of the notification whose time is before `time`.
    void cleanAlarmsUpToOf(const AlarmNotification& notification, double time);
    /// Removes its alarms that are past.
    void cleanAlarmsOf(const AlarmNotification& notification);
    void cancelAllAlarmsOf(const AlarmNotification& notification);
    void cancelAllAlarms();
    /// Posts each of its alarms whose time has come, in order, and keeps them.
    void notifyPastAlarmsOf(const AlarmNotification& notification);

    void save();
    /// Reads the schedule; a missing or damaged file gives an empty one. Then arms from now.
    void load();

protected:
    void onStart() override;
    void onStop() override;

private:
    double now() const { return services_.clock.wallTime(); }
    void arm(std::optional<double> from = std::nullopt);
    void deliver(double time);
    void post(const Alarm& alarm);
    void readFile();
    /// A change before the file was read would save an empty schedule over it.
    void readFileIfNotLoaded();

    RealWorldServices services_;
    RealWorldAlarmsConfig config_;
    std::vector<Alarm> schedule_;
    std::optional<double> skippedTime_;
    bool isLoaded_ = false;
};

} // namespace rk
