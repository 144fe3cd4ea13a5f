#include "rkgamekit/core/net/RKWebPopup.hpp"

namespace rk {
namespace {

constexpr engine::Color kStandInColor = engine::Color::fromBytes(100, 100, 100);

} // namespace

void RKWebPopup::show(std::string url, engine::WebViewOptions options)
{
    if (!services_.simulator) {
        services_.popup.show(std::move(url), std::move(options));
        return;
    }

    // Nothing else could ever remove a stand-in that a later one had replaced.
    if (standIn_)
        standIn_->removeSelf();
    const engine::Bounds& frame = options.frame;
    auto& standIn = services_.layer.add<engine::Rect>(engine::Size{frame.width(), frame.height()}, frame.center());
    standIn.setFillColor(kStandInColor);
    standIn_ = standIn;
}

void RKWebPopup::cancel()
{
    if (standIn_) {
        standIn_->removeSelf();
        standIn_.reset();
    } else {
        services_.popup.cancel();
    }
}

} // namespace rk
