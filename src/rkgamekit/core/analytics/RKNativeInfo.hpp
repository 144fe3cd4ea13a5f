// The bridge to what the app shell knows about the device.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/fwd.hpp"

#include <string>

namespace rk {

class UserAgentSource;

class RKNativeInfo {
public:
    RKNativeInfo(engine::Engine& engine, const Platform& platform);

    /// That of the device's browser, or else that of a common phone.
    std::string getUserAgent() const;

private:
    UserAgentSource* native_;
    bool isAndroid_;
};

} // namespace rk
