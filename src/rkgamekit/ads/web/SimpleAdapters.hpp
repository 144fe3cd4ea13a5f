// The web banner adapters that are one request and the reading of its answer.
#pragma once

#include "engine/net/HttpMessage.hpp"
#include "rkgamekit/ads/web/WebBanner.hpp"

#include <string>
#include <vector>

namespace rk {

/// Any server, asked as the ads document says.
class CustomHtmlAdapter final : public WebBannerAdapter {
public:
    explicit CustomHtmlAdapter(const AdServices& services) : WebBannerAdapter(services, "webbanner_customHtml") {}

    void init(const engine::Json& params, const AdListeners&) override;
    void requestAd() override;

private:
    engine::HttpRequest request_;
    bool isRawResponse_ = false;
};

/// The maker's own pictures, in turn, starting with one drawn by weight.
class HouseAdsAdapter final : public WebBannerAdapter {
public:
    explicit HouseAdsAdapter(const AdServices& services) : WebBannerAdapter(services, "webbanner_houseads") {}

    void init(const engine::Json& params, const AdListeners&) override;
    void requestAd() override;

private:
    std::vector<WebBannerResponse> ads_;
    std::size_t next_ = 0;
};

class InMobiAdapter final : public WebBannerAdapter {
public:
    explicit InMobiAdapter(const AdServices& services) : WebBannerAdapter(services, "webbanner_inmobi") {}

    void init(const engine::Json& params, const AdListeners&) override;
    void requestAd() override;

private:
    engine::HttpRequest request_;
};

class InneractiveAdapter final : public WebBannerAdapter {
public:
    explicit InneractiveAdapter(const AdServices& services) : WebBannerAdapter(services, "webbanner_inneractive") {}

    void init(const engine::Json& params, const AdListeners&) override;
    void requestAd() override;

private:
    std::optional<std::string> readAnswer(const std::string& body);

    std::string clientKey_;
    /// Given by the server, and sent back with each further request.
    std::string clientId_ = "0";
};

class HereweadAdapter final : public WebBannerAdapter {
public:
    explicit HereweadAdapter(const AdServices& services);

    void init(const engine::Json& params, const AdListeners&) override;
    void requestAd() override;

private:
    std::optional<std::string> readAnswer(const std::string& body);

    std::string sessionId_;
    std::string channelId_;
    std::string zoneId_;
    bool isTest_ = false;
};

class MadvertiseAdapter final : public WebBannerAdapter {
public:
    explicit MadvertiseAdapter(const AdServices& services) : WebBannerAdapter(services, "webbanner_madvertise") {}

    void init(const engine::Json& params, const AdListeners&) override;
    void requestAd() override;

private:
    std::string token_;
};

} // namespace rk
