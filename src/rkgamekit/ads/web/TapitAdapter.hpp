// A web banner adapter whose server may also answer with an alert, or with a tall ad, shown in a popup of its own.
#pragma once

#include "rkgamekit/ads/web/WebBanner.hpp"
#include "rkgamekit/ads/web/WebPopup.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

class TapitAdapter final : public WebBannerAdapter {
public:
    /// Hears "notavailable", "displaying" and "adclicked".
    using InterstitialListener = std::function<void(std::string_view)>;

    explicit TapitAdapter(const AdServices& services);

    void init(const engine::Json& params, const AdListeners&) override;
    void requestAd() override { request(std::nullopt); }

    void requestAlertAds();
    void requestInterstitialAds(double x, double y, InterstitialListener listener);
    void closeInterstitialAds();

private:
    void request(std::optional<int> adType);
    void readAnswer(const engine::Json& ad);
    void showAlert(const engine::Json& ad);
    void showInterstitial(const std::string& page, engine::Size size);

    std::string zone_;
    bool isTest_ = false;
    bool enableAlertAds_ = true;
    bool swapButtons_ = false;

    bool isInterstitialRequested_ = false;
    engine::Point position_;
    InterstitialListener listener_;
    WebPopup popup_;
};

} // namespace rk
