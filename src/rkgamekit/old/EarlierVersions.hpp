// The earlier versions of library modules, each reached only by its versioned name, such as "RKTrialsManager-v1".
// Asking for one never replaces its current namesake: both can run side by side.
#pragma once

#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/services/progress/RKTrialsManager.hpp"

namespace rk {

struct EarlierVersionServices {
    TrialsManagerServices trials;
};

/// Tells the loader how to make each earlier version, on its first request.
void defineEarlierVersions(RKRequire& loader, EarlierVersionServices services);

} // namespace rk
