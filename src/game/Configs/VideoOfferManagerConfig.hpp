// How often a player may be offered a rewarded video: three times a day.
#pragma once

#include "rkgamekit/services/progress/TrialsManagerParams.hpp"

namespace game {

inline rk::TrialsManagerParams videoOfferManagerConfig()
{
    constexpr double kDay = 24 * 60 * 60;
    return {.key = "VideoOfferManagerKey",
            .trialsCredit = "kCreditVideoOffer",
            .trialsForUpdate = 3,
            .maxTrials = 3,
            .updateTime = kDay};
}

} // namespace game
