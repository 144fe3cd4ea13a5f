// The least that an interstitial network is: a pattern to copy for a new one.
#pragma once

#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/ads/AdServices.hpp"

namespace rk {

class RKInterstitialModule : public InterstitialNetwork {
public:
    explicit RKInterstitialModule(const AdServices&) {}

    void init(const engine::Json&, const AdListeners&) override {}
    void showInterstitial(const std::string&, InterstitialAnswer) override {}
    void interstitialEnabled(bool) override {}
    void cacheScreen(const std::string&) override {}
};

} // namespace rk
