// What the web banner adapters share. An adapter asks an ad server for a banner and answers with a page, which the
// banner manager shows.
#pragma once

#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/ads/AdServices.hpp"

#include <functional>
#include <optional>
#include <string>

namespace rk {

/// An adapter's answer, raised as an app-wide event.
struct WebBannerResponse {
    bool available = false;
    /// The page; without it, one is made of the picture and its link.
    std::optional<std::string> htmlContent;
    std::string imageUrl;
    std::string adUrl;
    /// The adapter's name.
    std::string source;
};

/// The two kinds of device that ad servers tell apart, numbered as they know them.
enum class WebBannerPlatform { PLATFORM_IOS = 0, PLATFORM_ANDROID = 1 };

inline const std::pair<std::string, std::string> kFormContentType{"Content-Type", "application/x-www-form-urlencoded"};

std::string viewportMetaTagForPlatform(const AdServices& services);
std::string standardPage(const AdServices& services, const std::string& content, const std::string& bodyStyle = "");
/// The answer's page, with the rules that fit its picture to the banner.
std::string bannerPage(const AdServices& services, const WebBannerResponse& response);
/// The request that `requestUrl`, `requestType` and `requestParams` describe.
engine::HttpRequest customRequest(const engine::Json& params);

class WebBannerAdapter : public virtual AdNetwork {
public:
    /// Never learnt, and so always empty.
    static constexpr const char* clientIPAddress = "";

    virtual void requestAd() = 0;

protected:
    WebBannerAdapter(const AdServices& services, std::string source);

    /// Sends the request and answers with the page that is made of its body, if it succeeds and one is.
    void fetchPage(engine::HttpRequest request, std::function<std::optional<std::string>(const std::string&)> makePage);
    void answer(std::optional<std::string> page) const;
    /// Nothing unless there are both. The values were cut from a server's markup.
    std::optional<std::string> imageLinkPage(const std::optional<std::string>& link,
                                             const std::optional<std::string>& picture) const;

    const AdServices& services_;
    const std::string source_;
    const std::string userAgent_;
};

} // namespace rk
