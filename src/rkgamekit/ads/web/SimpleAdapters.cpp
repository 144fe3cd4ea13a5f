/*
 * Fetches banners from several servers along one common path: init turns the params into settings
 * or a finished request, requestAd sends it, and a reader cuts a page from the body or returns
 * nullopt for no ad. The reader usually goes to fetchPage. HereweadAdapter instead sends its own
 * request and calls answer itself, and HouseAdsAdapter needs no server, as it emits stored
 * pictures as events. init has to run before requestAd, which works from what init stored.
 */
#include "rkgamekit/ads/web/SimpleAdapters.hpp"

#include "engine/Engine.hpp"
#include "engine/net/Url.hpp"
#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/web/Markup.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rk {
namespace {

namespace json = engine::json;
using engine::HttpMethod;
using Page = std::optional<std::string>;

constexpr std::string_view kCdataOpening = "<![CDATA[";
constexpr std::string_view kCdataClosing = "]]>";

// A closing mark inside the text would end the section early. It is split in two: its brackets end
// one section and its angle bracket begins the next, and an XML parser joins both again.
std::string inCdata(const std::string& text)
{
    return fmt::format("{}{}{}", kCdataOpening, replaceAll(text, kCdataClosing, "]]]]><![CDATA[>"), kCdataClosing);
}

std::optional<std::string> cdataText(const std::string& xml, const std::string& name)
{
    // The wrapper is 9 + 3 = 12 characters, cut off by length alone, so the element must hold
    // exactly one CDATA section with no blanks around it. A text of 15 characters yields 3, one of
    // 12 an empty string, and a shorter one nullopt.
    const std::size_t wrapper = kCdataOpening.size() + kCdataClosing.size();
    const auto text = elementText(xml, name);
    if (!text || text->size() < wrapper)
        return std::nullopt;
    return text->substr(kCdataOpening.size(), text->size() - wrapper);
}

} // namespace

void CustomHtmlAdapter::init(const engine::Json& params, const AdListeners&)
{
    request_ = customRequest(params);
    isRawResponse_ = flagAt(params, "rawResponse");
}

void CustomHtmlAdapter::requestAd()
{
    fetchPage(request_, [this](const std::string& body) {
        // An empty body means no ad. With rawResponse the body itself is the page.
        return body.empty() ? Page() : isRawResponse_ ? body : standardPage(services_, body);
    });
}

// Draws the ad to start with by running through the summed weights, which are meant as
// percentages. With weights 30 and 70 and a draw of 45 the sums are 30 and 100, so the second ad
// starts. If the sum never reaches the draw, as with 20 and 30 against 80, the first ad does.
void HouseAdsAdapter::init(const engine::Json& params, const AdListeners&)
{
    const int drawn = services_.engine.random.between(0, 100);
    std::optional<std::size_t> first;
    double weights = 0;

    ads_.clear();
    for (const engine::Json& ad : json::asList(params)) {
        const auto image = json::stringAt(ad, "image");
        // Skipped before its weight is added, so an ad without a picture takes no share of the
        // draw.
        if (!image)
            continue;
        weights += json::numberAt(ad, "weight").value_or(0);
        // The size before push_back is the index that this ad is about to get.
        if (!first && weights >= drawn)
            first = ads_.size();
        ads_.push_back({.available = true,
                        .imageUrl = *image,
                        .adUrl = json::stringAt(ad, "target").value_or(""),
                        .source = source_});
    }
    next_ = first.value_or(0);
}

void HouseAdsAdapter::requestAd()
{
    // Also keeps the modulo below from dividing by zero.
    if (ads_.empty())
        return answer(std::nullopt);
    // Takes the current index and stores the next one: with three ads, 0, 1, 2, then 0 again. The
    // ad is a copy, so it stays valid even if a listener refills ads_.
    const WebBannerResponse ad = ads_[std::exchange(next_, (next_ + 1) % ads_.size())];
    services_.engine.runtime.custom<WebBannerResponse>().emit(ad);
}

void InMobiAdapter::init(const engine::Json& params, const AdListeners&)
{
    const bool isTest = flagAt(params, "test");
    const std::string siteId =
        isTest ? services_.setting("inmobiTestSiteId") : paramAt(params, "clientKey").value_or("");
    const std::string sdkAgent = services_.platform.android
                                     ? "InMobi_AndroidSDK=1.1 (Specs)"
                                     : "inmobi_iossdk=3.0.2 (iPhone; iPhone OS 4.2; HW iPhone3,1)";
    // Built once and sent unchanged by each requestAd, so userAgent_ must be set before init runs.
    // User-Agent carries the SDK's text, and the adapter's own user agent has a separate header.
    request_ = {.url = services_.address(isTest ? "inmobiSandboxHost" : "inmobiHost", "/showad.asm"),
                .method = HttpMethod::post,
                .headers = {kFormContentType,
                            {"X-Mkhoj-SiteID", siteId},
                            {"User-Agent", sdkAgent},
                            {"X-Inmobi-Phone-Useragent", userAgent_},
                            {"Mk-Banner-Size", "9"}},
                .body = fmt::format("mk-siteid={}&u-id=&mk-carrier=&mk-version=pr-SPEC-"
                                    "ATATA-20090521&h-user-agent={}"
                                    "&d-localization=en_US&d-netType=wifi&mk-ad-slot=9",
                                    engine::url::encode(siteId), formEncode(sdkAgent))};
}

void InMobiAdapter::requestAd()
{
    fetchPage(request_, [this](const std::string& body) {
        return imageLinkPage(elementText(body, "AdURL"), elementText(body, "ImageURL"));
    });
}

void InneractiveAdapter::init(const engine::Json& params, const AdListeners&)
{
    clientKey_ = paramAt(params, "clientKey").value_or("");
}

void InneractiveAdapter::requestAd()
{
    const std::string url = engine::url::withQuery(
        services_.address("inneractiveHost", "/simpleM2M/clientRequestEnhancedHtmlAd"),
        {{"aid", clientKey_}, {"v", "Sm2m-2.0.1"}, {"cid", clientId_}, {"ow", "320"}, {"oh", "53"}});
    fetchPage({.url = url, .headers = {kFormContentType, {"User-Agent", userAgent_}}},
              std::bind_front(&InneractiveAdapter::readAnswer, this));
}

Page InneractiveAdapter::readAnswer(const std::string& body)
{
    // Read before the check for errors, so an answer without an ad renews the id too. An answer
    // that lacks one sets it back to 0.
    clientId_ = textBetween(body, R"(id="inneractive-cid" value=")", "\"").value_or("0");
    if (body.find(R"(id="inneractive-error" value="OK")") == std::string::npos)
        return std::nullopt;

    const auto link = textBetween(body, "href=\"", "\"");
    // The inner cut narrows the search for src to the iaAd image tag. Without that tag it searches
    // an empty text and finds nothing.
    const auto picture = textBetween(textBetween(body, R"(img id="iaAd")", ">").value_or(""), "src=\"", "\"");
    // Falls back to a link in single quotes, and to the first image whose tag begins with src.
    return imageLinkPage(link ? link : textBetween(body, "a href='", "'"),
                         picture ? picture : textBetween(body, "img src=\"", "\""));
}

// The session id is made once per adapter, so its requests share it, even after another init.
HereweadAdapter::HereweadAdapter(const AdServices& services)
    : WebBannerAdapter(services, "webbanner_herewead"),
      sessionId_(fmt::format("{}_{}", services.engine.random.between(1, 1'000'000), services.epochSeconds()))
{}

void HereweadAdapter::init(const engine::Json& params, const AdListeners&)
{
    channelId_ = paramAt(params, "channelId").value_or("");
    zoneId_ = paramAt(params, "zoneId").value_or("");
    isTest_ = flagAt(params, "test");
}

void HereweadAdapter::requestAd()
{
    const std::string site = inCdata(services_.setting("hereweadSiteUrl"));
    // The loop below inserts these texts unchanged, which is why the ids are escaped and the site,
    // user agent and headers put in CDATA sections here.
    const std::pair<const char*, std::string> elements[] = {
        {"CodeVersion", "PHP-20100920"},
        {"RequestType", isTest_ ? "TEST" : "LIVE"},
        {"ResponseType", "XML"},
        {"ChannelID", escapeText(channelId_)},
        {"ZoneID", escapeText(zoneId_)},
        {"UserIP", clientIPAddress},
        {"Url", site},
        {"ReferrerUrl", site},
        {"SessionID", sessionId_},
        {"UserAgent", inCdata(userAgent_)},
        {"Random", std::to_string(services_.epochSeconds())},
        {"UserID", ""},
        {"Headers", inCdata(fmt::format("Client-IP={} |", clientIPAddress))}};
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><Parameters>)";
    for (const auto& [name, text] : elements)
        xml += fmt::format("<{0}>{1}</{0}>", name, text);

    const engine::HttpRequest request{.url = services_.address("hereweadHost", "/BannerOpr/GetBanner.aspx"),
                                      .method = HttpMethod::post,
                                      .headers = {{"User-Agent", userAgent_}},
                                      .body = xml + "</Parameters>"};
    // A failed request is not answered: the banner manager's time-out covers it.
    services_.engine.http.request(lifetime(), request, [this](const engine::HttpResponse& response) {
        if (!response.hasFailed())
            answer(readAnswer(response.body));
    });
}

Page HereweadAdapter::readAnswer(const std::string& body)
{
    // The download below dereferences picture, and relies on imageLinkPage returning a page only
    // when there is a picture.
    const auto picture = cdataText(body, "imageSource");
    const Page page = imageLinkPage(cdataText(body, "clickUrl"), picture);
    // An answer without this element compares as different from 0, and its page is shown.
    if (!page || cdataText(body, "exists") != "0")
        return page;

    // There is no ad, and the picture is a beacon that counts the request.
    services_.engine.http.download(lifetime(), {.url = *picture},
                                   fmt::format("webbanner_tmp_beacon_{}", services_.epochSeconds()),
                                   engine::Directory::temporary, [](const engine::HttpResponse&) {});
    return std::nullopt;
}

void MadvertiseAdapter::init(const engine::Json& params, const AdListeners&)
{
    token_ =
        flagAt(params, "test") ? services_.setting("madvertiseTestToken") : paramAt(params, "clientToken").value_or("");
}

void MadvertiseAdapter::requestAd()
{
    // The token is read at each request, so a new init takes effect with the next one. The user
    // agent travels as the form field ua, not as a header.
    fetchPage({.url = services_.address("madvertiseHost", "/site/" + engine::url::encode(token_)),
               .method = HttpMethod::post,
               .headers = {kFormContentType, {"Accept", "text/html"}},
               .body = "ua=" + formEncode(userAgent_)},
              [this](const std::string& body) { return body.empty() ? Page() : standardPage(services_, body); });
}

} // namespace rk
