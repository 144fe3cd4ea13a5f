/*
 * Builds the pages and requests that the web banner adapters share, and raises their answers as
 * app-wide events. An adapter sends a request through fetchPage, whose callback turns the body
 * into a page, or into nothing, and passes the outcome to answer. On the showing side, bannerPage
 * makes a WebBannerResponse into the final markup, taking its page or else its picture and link.
 * Both ways end in withContainerRules, which adds the style for `#adContainer`.
 */
#include "rkgamekit/ads/web/WebBanner.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/web/Markup.hpp"
#include "rkgamekit/core/analytics/RKNativeInfo.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rk {
namespace {

constexpr const char* kStyleTag = R"(<style type="text/css">)";
constexpr const char* kContainerRules = "#adContainer{width:320;height:50;display:table-cell;vertical-align:middle;"
                                        "}"
                                        "#adContainer img{max-width:100%;max-height:100%;display:block;margin:0px "
                                        "auto;}";

// Puts the rules at the end of the page's last style block when kStyleTag occurs literally, and
// otherwise in a new block at the end of the head. A page with neither place comes back unchanged.
std::string withContainerRules(std::string page)
{
    const auto insertBeforeLast = [&](std::size_t opening, const char* closing, const std::string& text) {
        // An opening tag that was not found is npos, and no position is greater than that, so this
        // test also covers its absence.
        if (const std::size_t at = page.rfind(closing); at != std::string::npos && at > opening)
            page.insert(at, text);
    };
    if (const std::size_t style = page.find(kStyleTag); style != std::string::npos)
        insertBeforeLast(style, "</style>", kContainerRules);
    else
        insertBeforeLast(page.find("<head>"), "</head>", fmt::format("{}{}</style>", kStyleTag, kContainerRules));
    return page;
}

} // namespace

std::string viewportMetaTagForPlatform(const AdServices& services)
{
    std::string scales;
    // Other platforms get no scale limits, only the width and the ban on scaling by the user.
    if (services.platform.android) {
        scales = "initial-scale=1; minimum-scale=1; maximum-scale=2; ";
    } else if (services.platform.iPad) {
        // Above 4 the scale is halved: 5 gives 2.5, while 4 stays 4.
        const double scale = services.engine.viewport.pixelScale;
        scales =
            fmt::format("initial-scale={0}; minimum-scale={0}; maximum-scale={0}; ", scale > 4 ? scale / 2 : scale);
    }
    return fmt::format(R"(<meta name="viewport" content="width=320; {}user-scalable=0;"/>)", scales);
}

std::string standardPage(const AdServices& services, const std::string& content, const std::string& bodyStyle)
{
    return fmt::format(R"(<html><head>{}</head><body style="margin:0; padding:0;{}">{}</body></html>)",
                       viewportMetaTagForPlatform(services), bodyStyle, content);
}

std::string bannerPage(const AdServices& services, const WebBannerResponse& response)
{
    // Presence decides, not content: once htmlContent is set, the picture and link are ignored.
    if (response.htmlContent)
        return withContainerRules(*response.htmlContent);
    return withContainerRules(
        standardPage(services, fmt::format(R"(<div id="adContainer"><a href='{}'><img src='{}'/></a></div>)",
                                           escapeText(response.adUrl), escapeText(response.imageUrl))));
}

engine::HttpRequest customRequest(const engine::Json& params)
{
    namespace json = engine::json;
    const bool isPost = json::stringAt(params, "requestType") == "POST";
    const std::string url = json::stringAt(params, "requestUrl").value_or("");

    std::string pairs;
    for (const auto& [key, value] : json::asObject(json::field(params, "requestParams")).items()) {
        // A value that asString does not yield is written as JSON text. Null, arrays and objects
        // are then left out, so {"a":"x","b":null} gives "a=x&".
        const std::string text = json::asString(value).value_or(json::encode(value));
        if (value.is_primitive() && !value.is_null())
            pairs += fmt::format("{}={}&", key, isPost ? text : formEncode(text));
    }

    if (isPost)
        return {url, engine::HttpMethod::post, {kFormContentType, {"Accept", "text/html"}}, pairs};
    // An empty address stays empty instead of becoming a bare query.
    return {url.empty() ? url : url + "?" + pairs};
}

WebBannerAdapter::WebBannerAdapter(const AdServices& services, std::string source)
    : services_(services), source_(std::move(source)), userAgent_(services.nativeInfo.getUserAgent())
{}

void WebBannerAdapter::fetchPage(engine::HttpRequest request,
                                 std::function<std::optional<std::string>(const std::string&)> makePage)
{
    services_.engine.http.request(lifetime(), std::move(request),
                                  [this, makePage](const engine::HttpResponse& response) {
                                      // A failed request and a body from which makePage gets
                                      // nothing end in the same answer, one that is not available.
                                      answer(response.hasFailed() ? std::nullopt : makePage(response.body));
                                  });
}

void WebBannerAdapter::answer(std::optional<std::string> page) const
{
    // htmlContent is set even when there is no page, so a listener must look at `available` to
    // tell the two apart.
    services_.engine.runtime.custom<WebBannerResponse>().emit(
        {.available = page.has_value(), .htmlContent = page.value_or(""), .source = source_});
}

std::optional<std::string> WebBannerAdapter::imageLinkPage(const std::optional<std::string>& link,
                                                           const std::optional<std::string>& picture) const
{
    if (!link || !picture)
        return std::nullopt;
    return standardPage(services_, fmt::format(R"(<div id="adContainer"><a href="{}"><img src="{}"/></a></div>)",
                                               escapeCutValue(*link), escapeCutValue(*picture)));
}

} // namespace rk
