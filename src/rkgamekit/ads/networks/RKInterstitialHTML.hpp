// An interstitial that is a web page from any server, shown nearly full-screen under a close button.
#pragma once

#include "engine/net/HttpMessage.hpp"
#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/ads/web/WebPopup.hpp"

#include <optional>
#include <string>

namespace rk {

class RKInterstitialHTML final : public InterstitialNetwork {
public:
    explicit RKInterstitialHTML(const AdServices& services)
        : services_(services), popup_(services, "interstitialHTML.html")
    {}

    void init(const engine::Json& params, const AdListeners& listeners) override;
    void showInterstitial(const std::string& screenName, InterstitialAnswer answer) override;
    void interstitialEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    /// The cached page serves every screen, for the rest of the run.
    void cacheScreen(const std::string& screenName) override;

private:
    void fetch(std::function<void(const std::optional<std::string>& page)> then);
    void display(const std::string& page);

    const AdServices& services_;
    engine::HttpRequest request_;
    AdListeners listeners_;
    std::optional<std::string> cachedPage_;
    bool isEnabled_ = true;
    WebPopup popup_;
};

} // namespace rk
