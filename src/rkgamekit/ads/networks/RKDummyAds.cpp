/*
 * Stands in for real networks by drawing grey, captioned layers and answering with success. The
 * banner appears and answers at once, while the interstitial answers after a random delay and
 * appears only if enabled by then. Both keep their layer in a member, so a new one replaces the
 * old.
 */
#include "rkgamekit/ads/networks/RKDummyAds.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Text.hpp"
#include "rkgamekit/ads/AdCover.hpp"

namespace rk {
namespace {

// In milliseconds, so a load takes between 1.5 and 2.5 seconds.
constexpr int kShortestLoad = 1500;
constexpr int kLongestLoad = 2500;

void visitMakersSite(const AdServices& services)
{
    // The app is told of the suspension before the browser takes over.
    services.raiseSuspend();
    services.engine.openURL(services.setting("makerSiteUrl"));
}

engine::Text& addCaption(const AdServices& services, engine::Group& layer, const char* text, double size,
                         engine::Point center)
{
    auto& caption = layer.add<engine::Text>(
        services.engine.fonts, engine::TextOptions{.text = text, .x = center.x, .y = center.y, .fontSize = size});
    caption.setFillColor(engine::kBlack);
    return caption;
}

} // namespace

void RKDummyBanner::showBanner(engine::Point position, BannerAnchor anchor, BannerAnswer answer)
{
    // Takes away an earlier banner, which would otherwise stay on screen with nothing left
    // pointing to it.
    hideBanner();
    layer_ = addAdLayer(services_);
    layer_->setPosition(anchor.topLeftOf(position, kBannerSize));

    const engine::Bounds area{0, 0, kBannerSize.width, kBannerSize.height};
    addBackdrop(*layer_, area, kPlaceholderGrey, [this] { visitMakersSite(services_); });
    addCaption(services_, *layer_, "Dummy Banner Ad", 30, area.center());
    callIfSet(answer, true, "dummyBanner");
}

void RKDummyBanner::hideBanner()
{
    removeLayer(layer_);
}

void RKDummyInterstitial::showInterstitial(const std::string&, InterstitialAnswer answer)
{
    services_.later(*this, services_.engine.random.between(kShortestLoad, kLongestLoad), [this, answer] {
        callIfSet(answer, true);
        // Read after the delay, so disabling during the load still stops the display, though the
        // answer is true either way.
        if (isEnabled_)
            display();
    });
}

void RKDummyInterstitial::display()
{
    removeLayer(layer_);
    layer_ = addAdLayer(services_);

    const engine::Bounds screen = services_.screen.bounds();
    addBackdrop(*layer_, screen, kPlaceholderGrey, [this] {
        visitMakersSite(services_);
        callIfSet(listeners_.onClick);
        removeLayer(layer_);
    });
    addCaption(services_, *layer_, "Dummy Interstitial Ad", 40, screen.center()).rotation = -60;
    addCloseButton(services_, *layer_, screen, [this] {
        callIfSet(listeners_.onClose);
        removeLayer(layer_);
    });
}

} // namespace rk
