// What the managers and the networks stand on.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/core/RKConfig.hpp"
#include "rkgamekit/core/RKDevices.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/objects/RKNotification.hpp"
#include "rkgamekit/core/time/RKTimer.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <string>

namespace rk {

struct AdServices {
    engine::Engine& engine;
    const RKConfig& configRK;
    const RKScreenDimensions& screen;
    const Platform& platform;
    RKRequire& loader;
    RKNotification& notifications;
    RKTimer& timer;
    const RKUI& ui;
    const RKNativeInfo& nativeInfo;

    /// A delayed call that the app's `cancelAll` leaves alone.
    std::shared_ptr<RKPausableTimer> later(const engine::Tracked& owner, double delay,
                                           std::function<void()> call) const;

    void print(std::string_view text) const;
    std::string setting(std::string_view key) const;
    std::string address(std::string_view hostKey, std::string_view path) const;
    /// Whole seconds since 1970.
    long long epochSeconds() const;

    /// An ad takes the player away: the app pauses and saves as on a real suspend.
    void raiseSuspend() const;
};

} // namespace rk
