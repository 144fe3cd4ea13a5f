// What a game tells the social network's client.
#pragma once

#include "engine/native/SocialNetwork.hpp"

#include <string>

namespace rk {

struct RKFBConfig {
    std::string appId;
    /// The ms after which a request that has not been answered fails.
    double timeoutTime = 300'000;
    /// The post with which a won level is shared. Its "description" is a format for the score, the pack and the level.
    engine::SocialParams shareLevelWin;
};

} // namespace rk
