/*
 * Writes an ad's page to a temporary file and shows it in a web view on a layer of its own. The
 * view asks mayLoad about each address: the popup's own file loads, and anything else is refused
 * and handed to the system after kLinkDelay. close removes the layer with all that stands on it.
 */
#include "rkgamekit/ads/web/WebPopup.hpp"

#include "engine/Engine.hpp"
#include "engine/web/WebView.hpp"
#include "rkgamekit/ads/AdCover.hpp"
#include "rkgamekit/ads/AdNetwork.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

constexpr engine::Color kDimmed{0, 0, 0, 0.6};

} // namespace

void WebPopup::show(const std::string& page, const WebPopupOptions& options)
{
    // There is one layer_ and one file, so the old popup must go before either is used again.
    close();
    services_.engine.files.write(fileName_, engine::Directory::temporary, page);

    const engine::Bounds screen = services_.screen.bounds();
    layer_ = addAdLayer(services_);
    if (options.isModal)
        addBackdrop(*layer_, screen, kDimmed);

    const auto listener = [this, options](const engine::WebRequest& request) {
        // A request with an error is refused without counting as a tapped link.
        return !request.errorCode && mayLoad(request.url, options);
    };
    auto& view = layer_->add<engine::WebView>(
        services_.engine,
        engine::WebViewOptions{.frame = options.frame, .hasBackground = options.hasBackground, .listener = listener});
    // The time makes the address differ from that of an earlier page, though the file name is the
    // same.
    view.requestFile(fmt::format("{}?{}", fileName_, services_.epochSeconds()), engine::Directory::temporary);

    // In the screen's corner, where the player can reach it whatever size a server has asked for.
    if (options.onCloseButton) {
        addCloseButton(services_, *layer_, screen, [this, then = options.onCloseButton] {
            // The callback runs only if this tap really closed the popup.
            if (close())
                then();
        });
    }
}

bool WebPopup::close()
{
    return removeLayer(layer_);
}

bool WebPopup::isOwnFile(std::string_view url) const
{
    return engine::namesFile(url, services_.engine.files.pathForFile(fileName_, engine::Directory::temporary));
}

bool WebPopup::mayLoad(const std::string& url, const WebPopupOptions& options)
{
    if (url.starts_with("file:"))
        return isOwnFile(url);

    callIfSet(options.onLinkTapped);
    // Copies the address and the callback, since `options` is only a reference here and the call
    // comes later.
    services_.later(*this, kLinkDelay, [this, url, opening = options.onLinkOpening] {
        callIfSet(opening);
        services_.engine.openURL(url);
    });
    return false;
}

} // namespace rk
