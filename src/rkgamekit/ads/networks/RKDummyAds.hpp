// Grey placeholders, with which a developer sees where and when ads would come. A touch opens the maker's site.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/ads/AdServices.hpp"

namespace rk {

class RKDummyBanner final : public BannerNetwork {
public:
    explicit RKDummyBanner(const AdServices& services) : services_(services) {}

    void init(const engine::Json&, const AdListeners&) override {}
    void showBanner(engine::Point position, BannerAnchor anchor, BannerAnswer answer) override;
    void hideBanner() override;

private:
    const AdServices& services_;
    engine::Weak<engine::Group> layer_;
};

class RKDummyInterstitial final : public InterstitialNetwork {
public:
    explicit RKDummyInterstitial(const AdServices& services) : services_(services) {}

    void init(const engine::Json&, const AdListeners& listeners) override { listeners_ = listeners; }
    /// Takes about two seconds, as a real one would.
    void showInterstitial(const std::string& screenName, InterstitialAnswer answer) override;
    void interstitialEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    void cacheScreen(const std::string&) override {}

private:
    void display();

    const AdServices& services_;
    AdListeners listeners_;
    bool isEnabled_ = false;
    engine::Weak<engine::Group> layer_;
};

} // namespace rk
