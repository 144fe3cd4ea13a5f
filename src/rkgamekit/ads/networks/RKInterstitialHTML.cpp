/*
 * Fetches an HTML page over HTTP and shows it in a modal popup. init prepares the request that
 * both showing and caching send; a cached page spares the show its fetch.
 */
#include "rkgamekit/ads/networks/RKInterstitialHTML.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/ads/web/WebBanner.hpp"

namespace rk {
namespace {

constexpr double kInset = 22;

} // namespace

void RKInterstitialHTML::init(const engine::Json& params, const AdListeners& listeners)
{
    request_ = customRequest(params);
    listeners_ = listeners;
}

void RKInterstitialHTML::showInterstitial(const std::string&, InterstitialAnswer answer)
{
    const auto show = [this, answer = std::move(answer)](const std::optional<std::string>& page) {
        // Answers whether a page was had, even if the ad is disabled and stays hidden.
        callIfSet(answer, page.has_value());
        if (page && isEnabled_)
            display(*page);
    };

    services_.print(cachedPage_ ? "Loading from cache" : "Requesting new ad");
    if (cachedPage_)
        show(cachedPage_);
    else
        fetch(show);
}

void RKInterstitialHTML::cacheScreen(const std::string&)
{
    // A failed fetch also overwrites the cache, so the next show requests anew. A cached page
    // otherwise serves repeated shows.
    fetch([this](const std::optional<std::string>& page) { cachedPage_ = page; });
}

void RKInterstitialHTML::fetch(std::function<void(const std::optional<std::string>&)> then)
{
    services_.engine.http.request(lifetime(), request_, [then = std::move(then)](const engine::HttpResponse& response) {
        // An empty body counts as a failure.
        then(response.hasFailed() || response.body.empty() ? std::nullopt : std::optional(response.body));
    });
}

void RKInterstitialHTML::display(const std::string& page)
{
    services_.print("---- Displaying ----");
    const engine::Bounds screen = services_.screen.bounds();
    const auto closeAsClicked = [this] {
        // The click is reported only if this call really closed the popup.
        if (popup_.close())
            callIfSet(listeners_.onClick);
    };
    // Leaves 22 units free on each side: a 1024 x 768 screen gives a 980 x 724 frame.
    popup_.show(page, {.frame = engine::Bounds::around(screen.center(),
                                                       {screen.width() - 2 * kInset, screen.height() - 2 * kInset}),
                       .hasBackground = true,
                       .isModal = true,
                       .onCloseButton = [this] { callIfSet(listeners_.onClose); },
                       .onLinkOpening = closeAsClicked});
}

} // namespace rk
