// What the ads post around a full-screen video. The names lie here because the sound player, below the ads, hears them.
#pragma once

#include "rkgamekit/core/objects/RKNotification.hpp"

namespace rk {

inline constexpr Notification<> kRKAdsWillStartVideo{"kRKAdsWillStartVideo"};
inline constexpr Notification<> kRKAdsDidStopVideo{"kRKAdsDidStopVideo"};

} // namespace rk
