// What a loading bar is made of and how it fills, with the two names of its built-in animations.
#pragma once

#include "engine/base/Geometry.hpp"
#include "rkgamekit/core/sheets/ReferencePoint.hpp"
#include "rkgamekit/core/tweens/ImprovedEasingName.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rk {

/// Slides the fill in from outside the mask.
inline constexpr std::string_view kLoadingBarAnimationMove = "kLoadingBarAnimationMove";
/// Scales the fill between its smallest and its largest scale.
inline constexpr std::string_view kLoadingBarAnimationScale = "kLoadingBarAnimationScale";

class LoadingBar;

/// Places the fill for a percent (1 is full), at once or animated, and calls back once it is there.
using LoadingBarAnimation =
    std::function<void(LoadingBar& bar, double percent, bool animated, std::function<void()> onComplete)>;

struct LoadingBarFill {
    ImageDescriptor image;
    /// Units, or scale units, per millisecond, times the bar's speed. An image without one stays put when animated.
    std::optional<double> speed;
};

struct LoadingBarOptions {
    /// Shown at once after construction.
    double initialValue = 0;
    double maxValue = 100;
    double minValue = 0;
    /// By default the top centre of the screen.
    std::optional<double> x;
    std::optional<double> y;
    /// Where the fill group stands inside the masked group.
    double fillOffsetX = 0;
    double fillOffsetY = 0;
    /// Shift the start and the end of the move animation.
    double fillInsetLeft = 0;
    double fillInsetTop = 0;
    double fillInsetRight = 0;
    double fillInsetBottom = 0;
    std::optional<ImageDescriptor> backgroundImage;
    std::optional<ImageDescriptor> foregroundImage;
    // The scales of the scale animation.
    double maxXScale = 1;
    double minXScale = 0.001;
    double maxYScale = 1;
    double minYScale = 0.001;
    /// At least one. The last one's size is the fill's.
    std::vector<LoadingBarFill> fillImages;
    /// When given, it decides the anchor of every fill image.
    std::optional<ReferencePoint> fillReferencePoint;
    double fillAnchorX = 0.5;
    double fillAnchorY = 0.5;
    /// A picture laid over the fill; empty for none.
    std::string mask;
    double speed = 1;
    /// The direction in which the fill grows; only the signs count.
    engine::Point orientation{1, 0};
    /// A built-in animation's name, or an animation of the caller's own. An unknown name moves nothing.
    std::variant<std::string, LoadingBarAnimation> animation = std::string(kLoadingBarAnimationMove);
    ImprovedEasingName transition = ImprovedEasingName::linear;
};

} // namespace rk
