/*
 * Puts up a catalogue of more games and turns store links on its page into launches of the store's
 * app. After open() has announced itself, an ad network's own screen takes over if there is one;
 * otherwise showPanel() builds a layer with a title, a web view and a close button. The web view
 * puts its requests to mayLoad(), which lets ordinary pages through and has the panel closed on a
 * store link, an app:close address or an error other than a cancelled load. Close requests meet in
 * close(), which announces only a panel that was really removed.
 */
#include "rkgamekit/ads/RKMoreGames.hpp"

#include "engine/Engine.hpp"
#include "engine/net/Url.hpp"
#include "rkgamekit/ads/AdCover.hpp"
#include "rkgamekit/ads/RKAds.hpp"
#include "rkgamekit/ads/web/Markup.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"
#include "rkgamekit/display/older/RKUI.hpp"

namespace rk {
namespace {

constexpr engine::Color kPanelGrey{0.17, 0.17, 0.17, 1};
constexpr double kTitleY = 23;
constexpr double kCloseAfterError = 1000;

// The slash after the host makes the match whole, so a longer host name that merely begins the
// same does not pass.
bool isOnHost(std::string_view url, const std::string& host)
{
    return url.starts_with("http://" + host + "/") || url.starts_with("https://" + host + "/");
}

} // namespace

RKMoreGames::RKMoreGames(const AdServices& services, RKAds& ads, RKAnalytics& analytics,
                         const std::optional<RKMoreGamesConfig>& config)
    : services_(services), ads_(ads), analytics_(analytics), config_(config.value_or(RKMoreGamesConfig()))
{
    // Without a config the member already holds a default-made one, so the screen still works from
    // those defaults.
    if (!config)
        services.print("WARNING : RKMoreGamesConfig not found");
}

void RKMoreGames::open(std::optional<std::string> url)
{
    services_.notifications.notify(kMoreGamesOpenedNotification);
    analytics_.sendEventHit("RK-General", "Opened More Games");
    if (ads_.hasMoreGamesNetwork())
        return ads_.showMoreGames();

    const std::string page = url.value_or(config_.url);
    showPanel(services_.configRK.store == RKStore::amazon ? engine::url::withQuery(page, {{"store", "amz"}}) : page);
}

void RKMoreGames::close()
{
    if (removeLayer(panel_))
        services_.notifications.notify(kMoreGamesClosedNotification);
}

void RKMoreGames::showPanel(const std::string& url)
{
    // A panel left under the new one would have no way to close.
    removeLayer(panel_);
    panel_ = addAdLayer(services_);

    const engine::Bounds screen = services_.screen.bounds();
    addBackdrop(*panel_, screen, kPanelGrey);
    panel_->insert(services_.ui.newLabel({.bounds = {{screen.xMin, screen.yMin + kTitleY, screen.width(), 0}},
                                          .text = "More Games",
                                          .font = "Helvetica-Bold",
                                          .size = 20,
                                          .shadow = true,
                                          .shadowOffSetY = -1}));

    // The frame is given by its edges, unlike the label's position and size. It starts one close
    // button's height below the top, which leaves a strip for the title and the button.
    const engine::WebViewOptions view{.frame = {screen.xMin, screen.yMin + kCloseButtonSize, screen.xMax, screen.yMax},
                                      .listener = std::bind_front(&RKMoreGames::mayLoad, this)};
    panel_->add<engine::WebView>(services_.engine, view).request(url);
    addCloseButton(services_, *panel_, screen, [this] { close(); });
}

bool RKMoreGames::mayLoad(const engine::WebRequest& request)
{
    // A cancelled load is no failure: it neither alerts the player nor closes the panel.
    if (request.errorCode == engine::kWebErrorCancelled)
        return true;
    if (request.errorCode == engine::kWebErrorNoConnection)
        services_.engine.alerts.showAlert("Error", request.errorMessage, {"Ok"});
    if (request.errorCode)
        closeAfter(kCloseAfterError);

    const auto store = storeAddress(request.url);
    if (!store && !request.url.starts_with("app:close"))
        return true;
    // The close waits for a timer because this runs in a callback of the web view, which the panel
    // holds.
    closeAfter(1);
    if (store)
        services_.engine.openURL(*store);
    return false;
}

std::optional<std::string> RKMoreGames::storeAddress(const std::string& url) const
{
    // Both web schemes become itms-apps, and an address that has that scheme already comes back
    // unchanged.
    if (isOnHost(url, config_.appleStoreHost) || url.starts_with("itms-apps://" + config_.appleStoreHost + "/"))
        return replaceAll(replaceAll(url, "http://", "itms-apps://"), "https://", "itms-apps://");

    constexpr std::string_view kIdMark = "?id=";
    const std::size_t mark = url.find(kIdMark);
    if (mark == std::string::npos || !(isOnHost(url, config_.googleStoreHost) || url.starts_with("market://")))
        return std::nullopt;
    const std::string rest = url.substr(mark + kIdMark.size());
    return "market://details?id=" + rest.substr(0, rest.find('?'));
}

void RKMoreGames::closeAfter(double delay)
{
    services_.later(*panel_, delay, [this] { close(); });
}

} // namespace rk
