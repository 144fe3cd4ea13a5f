/*
 * Builds and removes the layers that ads and panels lay over the game. A caller takes a group from
 * `addAdLayer`, puts a backdrop and perhaps a close button into it, and later hands a weak handle
 * to `removeLayer`. The functions keep no state, so the caller decides when a layer goes.
 */
#include "rkgamekit/ads/AdCover.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/display/older/RKUI.hpp"

namespace rk {

engine::Group& addAdLayer(const AdServices& services)
{
    return services.engine.stage.panels.add<engine::Group>();
}

void addBackdrop(engine::Group& layer, const engine::Bounds& area, const engine::Color& color,
                 std::function<void()> onTouchEnded)
{
    auto& backdrop = layer.add<engine::Rect>(engine::Size{area.width(), area.height()}, area.center());
    backdrop.setFillColor(color);
    // Tap, pinch and touch are separate signals, so each needs its own handler. Without one, that
    // gesture would reach the game under the ad.
    backdrop.tap.connect(backdrop, [](const engine::TapEvent&) { return true; });
    backdrop.pinch.connect(backdrop, [](const engine::PinchEvent&) { return true; });
    backdrop.touch.connect(backdrop, [onTouchEnded = std::move(onTouchEnded)](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended)
            callIfSet(onTouchEnded);
        return true;
    });
}

void addCloseButton(const AdServices& services, engine::Group& layer, const engine::Bounds& area,
                    std::function<void()> onRelease)
{
    // This callback is called without a check, unlike the backdrop's, so it must not be empty: an
    // empty `std::function` throws.
    const auto release = [onRelease = std::move(onRelease)](const engine::TouchEvent&) {
        onRelease();
        return true;
    };
    // The position is the button's centre: for an area with `xMax` 320 and `yMin` 0 it is (298,
    // 22).
    layer.insert(services.ui.newButton({.defaultSrc = services.configRK.libAssetsFolder + "RKClose_button.png",
                                        .defaultX = kCloseButtonSize,
                                        .defaultY = kCloseButtonSize,
                                        .emboss = true,
                                        .onPress = [](const engine::TouchEvent&) { return true; },
                                        .onRelease = release,
                                        .id = "closeBtn",
                                        .x = area.xMax - kCloseButtonSize / 2,
                                        .y = area.yMin + kCloseButtonSize / 2}));
}

bool removeLayer(const engine::Weak<engine::Group>& layer)
{
    if (!layer)
        return false;
    layer->removeSelf();
    return true;
}

} // namespace rk
