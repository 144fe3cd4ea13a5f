/*
 * Asks a server for a whole page and rules on the links inside it. init stores the ids, requestAd
 * builds the address, and readAnswer turns the body into a page or into nothing. The function made
 * by customWebPopupListener is given each address the shown page wants: it acts on gmsg messages,
 * hands outside links to openOnce and lets the rest load. requestAd also forgets the last clicked
 * and opened addresses, so the check for repeated taps starts afresh with each ad.
 */
#include "rkgamekit/ads/web/AdmobAdapter.hpp"

#include "engine/Engine.hpp"
#include "engine/net/Url.hpp"
#include "engine/web/WebView.hpp"
#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/web/Markup.hpp"
#include "rkgamekit/ads/web/WebPopup.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace rk {
namespace {

using engine::url::encode;

// The askip value is the request count modulo this: 1, 2, 3, 4, 0, then 1 again.
constexpr int kSkipCycle = 5;

} // namespace

void AdmobAdapter::init(const engine::Json& params, const AdListeners&)
{
    isTest_ = flagAt(params, "test");
    publisherId_ = isTest_ ? services_.setting("admobTestPublisherId") : paramAt(params, "publisherId").value_or("");
    appIdentifier_ = paramAt(params, "appIdentifier").value_or("com.yourcompany.yourapp");
}

void AdmobAdapter::requestAd()
{
    lastClicked_.clear();
    lastOpened_.clear();
    const bool isFirst = ++requestCount_ == 1;
    if (isFirst)
        firstRequestTime_ = services_.epochSeconds();

    // ptime is 1 for the first request and afterwards the milliseconds since that one: a request
    // 30 seconds later sends 30000.
    const engine::Device& device = services_.engine.config.device;
    std::string path = fmt::format(
        "/mads/"
        "gma?u_audio=1&hl=en&preqs={}&app_name={}&u_h=480&cap_bs=1&u_so=p&u_w="
        "320&ptime={}&js={}&slotname={}"
        "&platform={}&submodel={}&u_sd=2&format=320x50_mb&output=html&region="
        "mobile_app&u_tz=-120&ex=1&client_sdk=1"
        "&askip={}&caps=SdkAdmobApiForAds&jsv=3",
        requestCount_, encode(appIdentifier_), isFirst ? 1 : (services_.epochSeconds() - firstRequestTime_) * 1000,
        services_.platform.android ? "afma-sdk-a-v4.3.1" : "afma-sdk-i-v5.0.5", encode(publisherId_),
        formEncode(device.model), formEncode(device.architecture), requestCount_ % kSkipCycle);
    if (!isFirst)
        path += fmt::format("&prl={}&net=wi", services_.engine.random.between(500, 600));
    if (isTest_)
        path += "&adtest=on";

    fetchPage({.url = services_.address("admobHost", path), .headers = {{"User-Agent", userAgent_}}},
              std::bind_front(&AdmobAdapter::readAnswer, this));
}

std::function<bool(const std::string&)> AdmobAdapter::customWebPopupListener(std::filesystem::path pageFile,
                                                                             std::function<void()> closePopup)
{
    return [this, pageFile = std::move(pageFile), closePopup = std::move(closePopup)](const std::string& url) {
        if (url.starts_with("file:"))
            return engine::namesFile(url, pageFile);
        if (url.starts_with("gmsg://")) {
            followMessage(url, closePopup);
            return true;
        }

        // Other schemes, such as about: or data:, load in place, and so do pages of the two
        // configured hosts.
        const bool leadsOut = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("tel:") ||
                              url.starts_with("mailto:");
        if (!leadsOut || isOwnServer(url))
            return true;
        openOnce(url, closePopup);
        return false;
    };
}

std::optional<std::string> AdmobAdapter::readAnswer(const std::string& body) const
{
    if (body.find("<html>") == std::string::npos)
        return std::nullopt;
    // The page's own viewport tag is renamed, which leaves the one inserted at the start of the
    // head in force.
    return replaceAll(replaceAll(body, R"(<meta name="viewport)", R"(<meta name="viewport_disabled)"), "<head>",
                      "<head>" + viewportMetaTagForPlatform(services_) + "<meta charset='utf-8'>");
}

void AdmobAdapter::followMessage(const std::string& url, const std::function<void()>& closePopup)
{
    const std::size_t mark = url.find('?');
    if (mark == std::string::npos)
        return;
    // The added ampersands let u be found in first or last place too: u=abc becomes &u=abc&, which
    // yields abc.
    std::string query = "&" + url.substr(mark + 1) + "&";
    // The ampersand entity is replaced last, so that text escaped twice loses one level and not
    // both.
    for (const auto& [entity, letter] : {std::pair("&lt;", "<"), {"&gt;", ">"}, {"&amp;", "&"}})
        query = replaceAll(query, entity, letter);

    const std::string path = url.substr(0, mark);
    const std::string target = engine::url::decode(textBetween(query, "&u=", "&").value_or(""));
    // The exchange stores the target and returns the one before it, so targets a, a, b fetch a
    // once and b once.
    if (path.ends_with("/click") && std::exchange(lastClicked_, target) != target)
        services_.engine.http.get(lifetime(), target, {});
    else if (path.ends_with("/open"))
        openOnce(target, closePopup);
}

void AdmobAdapter::openOnce(const std::string& url, const std::function<void()>& closePopup)
{
    // The second of two equal addresses opens nothing and clears the memory, so that a later tap
    // on the same link works again.
    if (url == lastOpened_)
        return lastOpened_.clear();
    // Set before the wait, so that a repeat during the delay is caught.
    lastOpened_ = url;
    services_.later(*this, kLinkDelay, [this, url, closePopup] {
        services_.engine.openURL(url);
        callIfSet(closePopup);
    });
}

bool AdmobAdapter::isOwnServer(const std::string& url) const
{
    // The added slash ends the host of an address that has no path. An address without :// has no
    // host and counts as foreign.
    const auto hostOf = [](const std::string& address) { return textBetween(address + "/", "://", "/"); };
    const auto host = hostOf(url);
    return host &&
           (host == hostOf(services_.setting("admobHost")) || host == hostOf(services_.setting("admobSecondHost")));
}

} // namespace rk
