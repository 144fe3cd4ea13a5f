// Named spans of wall-clock time, kept in an observable record with a file of its own, so that a wait outlives the
// app. While the object runs, every clock is announced again on each tick, so that listeners can show how far each
// wait has gone. Clearing a clock announces nothing.
#pragma once

#include "rkgamekit/core/stores/RKAsyncData.hpp"
#include "rkgamekit/core/time/RKRealWorldAlarms.hpp"

#include <algorithm>
#include <string>

namespace rk {

inline constexpr const char* kRealWorldClocksFile = "rkrealworldclocks.json";

struct RealWorldClocksConfig {
    /// In the documents directory.
    std::string filename = kRealWorldClocksFile;
    /// Milliseconds between announcements.
    double tickDelay = 1000;
    GameObjectNotifications gameObjectNotifications;
    /// Passed on to the record; see AsyncDataConfig.
    std::vector<std::string> notificationsPrefix;
    std::map<std::string, std::vector<std::string>> dataNotifications;
    bool staticFields = false;
};

/// Of a clock at one moment. The fraction is below 0 before the start and above 1 after the end.
struct ClockValues {
    double elapsedFraction = 0;
    double now = 0;
    double startTime = 0;
    double endTime = 0;
};

/// A clock record holds `startTime` and `endTime`, in seconds since 1970.
ClockValues getValuesOf(const engine::Json& clock, double now);
inline double clampElapsedFraction(double fraction)
{
    return std::clamp(fraction, 0.0, 1.0);
}

class RKRealWorldClocks : public RKGameObject {
public:
    RKRealWorldClocks(RealWorldServices services, RealWorldClocksConfig config = {});

    const RealWorldClocksConfig& config() const { return config_; }
    RKAsyncData& asyncData() { return asyncData_; }

    /// Stores the clock and saves; the record announces it.
    void setAbsoluteClock(const std::string& name, double startTime, double endTime);
    /// From now, for that many milliseconds.
    void setClock(const std::string& name, double duration);
    void clearClock(const std::string& name);
    void clearAllClocks();

    /// Announces every clock each `delay` milliseconds.
    void startUpdateTask(double delay);
    /// Announces every clock.
    void update();

    ClockValues getValuesOf(const engine::Json& clock) const { return rk::getValuesOf(clock, now()); }

protected:
    void onStart() override;
    void onStop() override;

private:
    double now() const { return services_.clock.wallTime(); }
    /// A change while the record is empty in memory (before the start, after the stop) would save an empty record
    /// over the file.
    void readFileIfNotLoaded();

    RealWorldServices services_;
    RealWorldClocksConfig config_;
    RKAsyncData asyncData_;
    bool isLoaded_ = false;
};

} // namespace rk
