// A web banner adapter whose server sends a whole page, with links of its own kind.
#pragma once

#include "rkgamekit/ads/web/WebBanner.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace rk {

class AdmobAdapter final : public WebBannerAdapter {
public:
    explicit AdmobAdapter(const AdServices& services) : WebBannerAdapter(services, "webbanner_admob") {}

    void init(const engine::Json& params, const AdListeners&) override;
    void requestAd() override;

    /// A link handler for whoever shows the page, from that file, in a popup that `closePopup` closes. It answers
    /// whether the address may load.
    std::function<bool(const std::string& url)> customWebPopupListener(std::filesystem::path pageFile,
                                                                       std::function<void()> closePopup);

private:
    std::optional<std::string> readAnswer(const std::string& body) const;
    void followMessage(const std::string& url, const std::function<void()>& closePopup);
    void openOnce(const std::string& url, const std::function<void()>& closePopup);
    bool isOwnServer(const std::string& url) const;

    std::string publisherId_;
    std::string appIdentifier_;
    bool isTest_ = false;

    int requestCount_ = 0;
    long long firstRequestTime_ = 0;
    // A page reports one tap several times over.
    std::string lastClicked_;
    std::string lastOpened_;
};

} // namespace rk
