// The bridge to the attribution tracker. Making one starts the tracker, except in debug builds.
#pragma once

#include "engine/Engine.hpp"
#include "rkgamekit/core/RKConfig.hpp"
#include "rkgamekit/core/analytics/AnalyticsModules.hpp"

namespace rk {

class RKAppTracker {
public:
    RKAppTracker(engine::Engine& engine, const RKConfig& configRK)
    {
        auto* native = engine.nativeModules.find<AttributionTracker>(AttributionTracker::kName);
        if (native && !configRK.debug)
            native->init(engine.config.settings.get("appTrackerKey"), configRK.appstoreID);
    }
};

} // namespace rk
