// The pieces of what ads and panels lay over the game.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/ads/AdServices.hpp"

#include <functional>

namespace rk {

/// The side of the close button.
inline constexpr double kCloseButtonSize = 44;
inline constexpr engine::Color kPlaceholderGrey{0.5, 0.5, 0.5, 1};

/// A new group above the game and the ads before it, and below any alert.
engine::Group& addAdLayer(const AdServices& services);

/// A rectangle that swallows every touch, tap and pinch, and calls back when a touch ends on it.
void addBackdrop(engine::Group& layer, const engine::Bounds& area, const engine::Color& color,
                 std::function<void()> onTouchEnded = {});

/// Puts the close button into the top-right corner of the area.
void addCloseButton(const AdServices& services, engine::Group& layer, const engine::Bounds& area,
                    std::function<void()> onRelease);

/// Removes a layer, if it is still there, and tells whether it was.
bool removeLayer(const engine::Weak<engine::Group>& layer);

} // namespace rk
