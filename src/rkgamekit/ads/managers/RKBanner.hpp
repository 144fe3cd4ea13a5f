// Shows one banner at a time: it picks a network by weight, falls back on the others by priority when that one fails
// or stays silent, and picks afresh after each cycling period.
#pragma once

#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/AdModules.hpp"
#include "rkgamekit/ads/web/WebBanner.hpp"
#include "rkgamekit/ads/web/WebPopup.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace rk {

class RKBanner : public engine::Tracked {
public:
    explicit RKBanner(const AdServices& services);

    void addNetwork(const AdNetworkEntry& entry);
    /// Waits its turn while a network has yet to answer.
    void showBanner(std::optional<std::string> networkName = std::nullopt);
    void hideBanner();

    // A banner that shows already is not moved.
    void setBannerPosition(double x, double y) { position_ = {x, y}; }
    void setAnchorPoint(BannerAnchor anchor) { anchor_ = anchor; }

    void setConfiguration(const engine::Json& settings);
    /// From now on only the dummy banner is shown.
    void setDebugMode(bool isDebug);

    // What the web banner adapters share.

    /// Whether the adapters' answers are heard, which they are from the first adapter's registration on.
    bool hasWebBannerListeners() const { return platform_.has_value(); }
    /// The device's kind as it was when the first adapter registered; nothing before.
    std::optional<WebBannerPlatform> getPlatform() const { return platform_; }
    /// The device's user agent as it was when the manager was made.
    const std::string& getUserAgentString() const { return userAgent_; }

private:
    static constexpr double kDefaultCyclingPeriod = 30;

    /// A network draws its own banner, or is an adapter whose page the manager shows.
    struct Network {
        BannerNetwork* native = nullptr;
        WebBannerAdapter* adapter = nullptr;
        double weight = 0;
        double backfillPriority = 1;
    };

    /// A request that has not been answered. There is one at most, since further shows wait.
    struct Request {
        std::string network;
        bool isCanceled = false;
        std::shared_ptr<RKPausableTimer> timeout;
    };

    std::optional<std::string> weightedPick() const;
    void answered(bool success, const std::string& network);
    void succeeded(const std::string& network);
    void failed(const std::string& network);
    void backfill();
    void listenToAdapters();
    void adapterAnswered(const WebBannerResponse& response);
    bool isAsked(const std::string& network) const { return request_ && request_->network == network; }

    const AdServices& services_;
    std::map<std::string, Network> networks_;
    std::optional<Request> request_;
    std::optional<std::string> current_;
    std::optional<std::string> queued_;
    std::set<std::string> backfilled_;

    double cyclingPeriod_ = kDefaultCyclingPeriod;
    std::shared_ptr<RKPausableTimer> cycleTimer_;
    bool isDebug_ = false;

    engine::Point position_;
    BannerAnchor anchor_;
    /// The network that was told to show its own banner.
    BannerNetwork* showing_ = nullptr;
    WebPopup popup_;

    const std::string userAgent_;
    std::optional<WebBannerPlatform> platform_;
};

} // namespace rk
