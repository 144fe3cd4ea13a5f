// Tells the maker that the app was installed: one request at every start, until one has succeeded.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/RKConfig.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <optional>
#include <string>

namespace rk {

/// The address of the registration in each store.
using RKRegisterConfig = PerStore<std::optional<std::string>>;

class RKRegister : public engine::Tracked {
public:
    /// Registers at once. `publishInstall` is the social network's notice, where there is such a network.
    RKRegister(engine::Engine& engine, RKSettingsFile& settings, const RKNativeInfo& nativeInfo,
               std::optional<std::string> url, std::function<void()> publishInstall);

    /// Sends the request if it is still needed, and the social network's notice in any case.
    void registerInstall();

private:
    void sendRequest();

    engine::Engine& engine_;
    RKSettingsFile& settings_;
    const RKNativeInfo& nativeInfo_;
    std::optional<std::string> url_;
    std::function<void()> publishInstall_;
};

} // namespace rk
