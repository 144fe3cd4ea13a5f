/*
 * Requests banners, alerts and interstitials from one address and lets the answer decide what
 * appears. Each request method ends in request, whose response goes to readAnswer; that sorts it
 * by type and height into an alert, a popup or a banner page. requestInterstitialAds leaves its
 * position, listener and flag in fields that are read when the answer arrives, so a second call
 * before then replaces them.
 */
#include "rkgamekit/ads/web/TapitAdapter.hpp"

#include "engine/Engine.hpp"
#include "engine/net/Url.hpp"
#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/web/Markup.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace rk {
namespace {

namespace json = engine::json;

constexpr int kInterstitialAdType = 2;
constexpr int kAlertAdType = 10;
/// An ad of this height or more is no banner.
constexpr double kInterstitialHeight = 53;
constexpr double kLargestSide = 2000;

/// The server gives sizes as numbers or as texts.
double sideAt(const engine::Json& ad, const char* key)
{
    // strtol reads the leading number and gives 0 if there is none: 320px counts as 320 and a
    // missing key as 0. The clamp turns -5 into 0 and 9999 into 2000.
    const long side = std::strtol(paramAt(ad, key).value_or("").c_str(), nullptr, 10);
    return std::clamp(static_cast<double>(side), 0.0, kLargestSide);
}

} // namespace

TapitAdapter::TapitAdapter(const AdServices& services)
    : WebBannerAdapter(services, "webbanner_tapit"), popup_(services, "webview_tapit.html")
{}

void TapitAdapter::init(const engine::Json& params, const AdListeners&)
{
    isTest_ = flagAt(params, "test");
    zone_ = isTest_ ? services_.setting("tapitTestZone") : paramAt(params, "zoneId").value_or("");
    enableAlertAds_ = flagAt(params, "enableAlertAds", true);
    swapButtons_ = flagAt(params, "swapButtons");
}

void TapitAdapter::requestAlertAds()
{
    request(kAlertAdType);
}

void TapitAdapter::requestInterstitialAds(double x, double y, InterstitialListener listener)
{
    position_ = {x, y};
    listener_ = std::move(listener);
    isInterstitialRequested_ = true;
    request(kInterstitialAdType);
}

void TapitAdapter::closeInterstitialAds()
{
    // Also run by the popup's close button. With the listener forgotten, nothing more is reported
    // for this ad.
    isInterstitialRequested_ = false;
    listener_ = nullptr;
    popup_.close();
}

void TapitAdapter::request(std::optional<int> adType)
{
    // Each optional piece brings its own closing ampersand, so without an adType the parameter
    // vanishes whole and the query stays well formed.
    const std::string path =
        fmt::format("/adrequest.php?zone={}&ua={}&udid=&format=json&carrier=unknown&"
                    "connection_speed=1&plugin=tapit-"
                    "plugin-1.0&mode={}&{}{}",
                    engine::url::encode(zone_), formEncode(userAgent_), isTest_ ? "test" : "",
                    adType ? fmt::format("adtype={}&", *adType) : "",
                    services_.platform.android ? "sdk=android-v1.7.1&" : "client=iOS-SDK&version=2.0.0&");
    services_.engine.http.get(lifetime(), services_.address("tapitHost", path),
                              [this](const engine::HttpResponse& response) {
                                  // A failed request is read as an empty document, which has no
                                  // html and so counts as no ad.
                                  readAnswer(response.hasFailed() ? engine::Json() : json::parse(response.body));
                              });
}

void TapitAdapter::readAnswer(const engine::Json& ad)
{
    if (!json::field(ad, "error").is_null()) {
        // The flag and the listener are cleared before the call, so the listener may start a new
        // request from within.
        if (std::exchange(isInterstitialRequested_, false))
            callIfSet(std::exchange(listener_, {}), "notavailable");
        return answer(std::nullopt);
    }

    const auto type = json::stringAt(ad, "type");
    if (type == "alert" && enableAlertAds_) {
        showAlert(ad);
        // The empty text, as opposed to nullopt, sets this apart from an answer without an ad.
        return answer("");
    }

    const auto html = json::stringAt(ad, "html");
    // An alert also ends here when alert ads are switched off.
    if (!html || (type != "banner" && type != "html" && type != "text"))
        return answer(std::nullopt);

    // Without their target attribute, links open in the page's own view and not in a new window.
    const std::string page =
        standardPage(services_, replaceAll(*html, "target=", "target_disabled="), " text-align:center");
    // The height decides, not the kind of request: 50 is a banner, 53 an interstitial.
    if (sideAt(ad, "adHeight") >= kInterstitialHeight)
        showInterstitial(page, {sideAt(ad, "adWidth"), sideAt(ad, "adHeight")});
    else
        answer(page);
}

void TapitAdapter::showAlert(const engine::Json& ad)
{
    const auto text = [&](const char* key) { return json::stringAt(ad, key).value_or(""); };
    std::vector buttons{text("declinestring"), text("calltoaction")};
    if (swapButtons_)
        std::ranges::reverse(buttons);

    // Buttons count from 1. The call to action stands second, or first when swapped.
    const auto follow = [this, link = text("clickurl"), action = swapButtons_ ? 1 : 2](int pressed) {
        if (pressed == action)
            services_.engine.openURL(link);
    };
    services_.engine.alerts.showAlert("", text("adtitle"), buttons, engine::whileAlive(*this, follow));
}

void TapitAdapter::showInterstitial(const std::string& page, engine::Size size)
{
    const double scale = services_.engine.viewport.pixelScale;
    engine::Point corner = position_;
    // At scale 3, 320 x 480 shrinks to about 214 x 322, and the corner moves by half the
    // difference, about 53 and 79, to keep the centre in place.
    if (services_.platform.android && scale > 2) {
        const engine::Size shrunk{size.width / (scale / 2) + 1, size.height / (scale / 2) + 2};
        corner = corner + engine::Point{size.width - shrunk.width, size.height - shrunk.height} * 0.5;
        size = shrunk;
    }
    // On Android this follows the shrinking: at scale 5, 320 x 480 becomes 129 x 194 and then 258
    // x 388.
    if (scale > 4)
        size = {2 * size.width, 2 * size.height};

    // A link that opens closes just the popup and leaves listener_ set, unlike the close button.
    popup_.show(page, {.frame = {corner.x, corner.y, corner.x + size.width, corner.y + size.height},
                       .onCloseButton = [this] { closeInterstitialAds(); },
                       .onLinkTapped = [this] { callIfSet(listener_, "adclicked"); },
                       .onLinkOpening = [this] { popup_.close(); }});
    // From here on an error answer to another request no longer reports notavailable.
    isInterstitialRequested_ = false;
    callIfSet(listener_, "displaying");
}

} // namespace rk
