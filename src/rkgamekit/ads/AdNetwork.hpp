// The four roles that an ad network can play. One instance of each network serves all the managers.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/Lifetime.hpp"

#include <functional>
#include <optional>
#include <string>

namespace rk {

/// The point of a banner that lies at its position, as fractions of its size.
struct BannerAnchor {
    double dx = 0;
    double dy = 0;

    engine::Point topLeftOf(engine::Point position, engine::Size size) const
    {
        return position - engine::Point{dx * size.width, dy * size.height};
    }
};

inline constexpr engine::Size kBannerSize{320, 50};

/// What the player does with an interstitial. Either may be empty.
struct AdListeners {
    std::function<void()> onClick;
    std::function<void()> onClose;
};

class AdNetwork : public engine::Tracked {
public:
    /// Called by each manager that registers the network, with the `networkParams` of the ads document.
    virtual void init(const engine::Json& params, const AdListeners& listeners) = 0;
};

/// Whether a banner shows, and the name of the network that says so.
using BannerAnswer = std::function<void(bool success, const std::string& network)>;

class BannerNetwork : public virtual AdNetwork {
public:
    virtual void showBanner(engine::Point position, BannerAnchor anchor, BannerAnswer answer) = 0;
    virtual void hideBanner() = 0;
};

using InterstitialAnswer = std::function<void(bool shown)>;

class InterstitialNetwork : public virtual AdNetwork {
public:
    virtual void showInterstitial(const std::string& screenName, InterstitialAnswer answer) = 0;
    /// With false, what is still loading is not to be shown.
    virtual void interstitialEnabled(bool isEnabled) = 0;
    /// Loads that screen's ad in advance.
    virtual void cacheScreen(const std::string& screenName) = 0;
};

/// Gets what the network reports when its video closes: true when the reward is earned.
using IncentivizedResult = std::function<void(bool rewarded)>;

class IncentivizedNetwork : public virtual AdNetwork {
public:
    virtual void showIncentivizedInterstitial(IncentivizedResult result, std::optional<bool> showCloseButton) = 0;
    virtual bool hasOfferAvailable() = 0;
    virtual void additionalIncentivizedSetup(const engine::Json& /*params*/) {}
};

class MoreGamesNetwork : public virtual AdNetwork {
public:
    virtual void registerMoreGamesClosedListener(std::function<void()> listener) = 0;
    virtual void showMoreGames() = 0;
};

/// Calls a function that may be empty. The function may replace itself while it runs.
template <class Signature, class... Args>
void callIfSet(const std::function<Signature>& function, Args&&... args)
{
    if (const auto copy = function)
        copy(std::forward<Args>(args)...);
}

} // namespace rk
