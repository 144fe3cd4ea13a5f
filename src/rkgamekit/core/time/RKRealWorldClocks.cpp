/*
 * Stores each named clock as a start and an end time in a record that saves itself, and lets a
 * repeating timer announce them all. Starting restores the record before the ticks begin, and
 * stopping ends the ticks before the record is put away.
 */
#include "rkgamekit/core/time/RKRealWorldClocks.hpp"

#include "engine/base/Json.hpp"
#include "engine/time/Timers.hpp"

namespace rk {
namespace {

constexpr const char* kUpdateTimer = "kUpdate";

AsyncDataConfig recordConfig(const RealWorldClocksConfig& config)
{
    // With shouldNotifyNils off, the null that clearClock writes is not announced.
    return {.filename = config.filename,
            .dataNotifications = config.dataNotifications,
            .notificationsPrefix = config.notificationsPrefix,
            .shouldNotifyNils = false,
            .staticFields = config.staticFields};
}

} // namespace

ClockValues getValuesOf(const engine::Json& clock, double now)
{
    const double start = engine::json::numberAt(clock, "startTime").value_or(0);
    const double end = engine::json::numberAt(clock, "endTime").value_or(0);
    // A clock from 100 to 300 read at 150 gives 50 / 200 = 0.25.
    return {(now - start) / (end - start), now, start, end};
}

// The record is set up from the member config_, because the parameter has been moved from by then.
// So config_ must stay declared before asyncData_.
RKRealWorldClocks::RKRealWorldClocks(RealWorldServices services, RealWorldClocksConfig config)
    : RKGameObject(services.objects, config.gameObjectNotifications), services_(services), config_(std::move(config)),
      asyncData_(services.tableToFile, services.objects.notifications, recordConfig(config_))
{}

void RKRealWorldClocks::setAbsoluteClock(const std::string& name, double startTime, double endTime)
{
    readFileIfNotLoaded();
    asyncData_.writeLocalDataAndSave(name, {{"startTime", startTime}, {"endTime", endTime}});
}

void RKRealWorldClocks::setClock(const std::string& name, double duration)
{
    // The duration is in milliseconds and the clock in seconds: 90000 set at 1000 ends at 1090.
    setAbsoluteClock(name, now(), now() + duration / kMillisecondsPerSecond);
}

void RKRealWorldClocks::clearClock(const std::string& name)
{
    readFileIfNotLoaded();
    asyncData_.writeLocalDataAndSave(name, nullptr);
}

void RKRealWorldClocks::clearAllClocks()
{
    isLoaded_ = true;
    asyncData_.clearLocalDataAndSave();
}

void RKRealWorldClocks::startUpdateTask(double delay)
{
    startTimer(
        kUpdateTimer, delay, [this] { update(); }, engine::kForever);
}

void RKRealWorldClocks::update()
{
    asyncData_.notifyAllCurrentData();
}

void RKRealWorldClocks::onStart()
{
    asyncData_.restoreLocalData();
    isLoaded_ = true;
    startUpdateTask(config_.tickDelay);
    RKGameObject::onStart();
}

void RKRealWorldClocks::onStop()
{
    RKGameObject::onStop();
    stopAllTimers();
    asyncData_.hibernateData();
    // The record is now empty in memory, so the next change must read the file again before it
    // saves.
    isLoaded_ = false;
}

void RKRealWorldClocks::readFileIfNotLoaded()
{
    if (!isLoaded_) {
        asyncData_.loadSavedData();
        isLoaded_ = true;
    }
}

} // namespace rk
