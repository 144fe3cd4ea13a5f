// What a tween moves, how, and whom it tells.
#pragma once

#include "engine/base/Geometry.hpp"
#include "rkgamekit/core/tweens/ImprovedEasingName.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace rk {

/// `forward` begins each pass at the start values; `bounce` runs every other pass backwards.
enum class LoopDirection : std::uint8_t { forward, bounce };

/// A number of loops: without end.
inline constexpr int kLoopForever = -1;

/// A path through the plane. It is read at `startT` plus the milliseconds of the pass, without any easing.
struct ParametrizedCurve {
    double startT = 0;
    std::function<engine::Point(double t)> curve;
};

/// Is called once in each pass, when that fraction of the time has gone.
struct FractionListener {
    double fraction = 0;
    std::function<void(double fraction)> listener;
};

struct TweenParams {
    double time = 500;
    /// Waited once, before the first pass. The start values are read before it.
    double delay = 0;
    ImprovedEasingName transition = ImprovedEasingName::linear;
    /// For the way back of a bounce; by default the mirror of `transition`.
    std::optional<ImprovedEasingName> transitionBounce;
    /// The passes after the first.
    int loopCount = 0;
    LoopDirection loopDirection = LoopDirection::forward;
    /// The values below are distances from the present values, and the two curves are not used.
    bool delta = false;

    // A channel that the object does not have is left out.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<double> rotation;
    std::optional<double> maskX;
    std::optional<double> maskY;
    std::optional<double> maskScaleX;
    std::optional<double> maskScaleY;
    std::optional<double> maskRotation;
    std::optional<double> vx;
    std::optional<double> vy;
    std::optional<double> targetX;
    std::optional<double> targetY;
    /// Leads the position.
    std::optional<ParametrizedCurve> parametrizedCurve;
    /// Leads the target point.
    std::optional<ParametrizedCurve> parametrizedCurveTarget;

    std::function<void()> onStart;
    std::vector<FractionListener> onFrac;
    /// After each pass but the last.
    std::function<void()> onLoop;
    std::function<void()> onComplete;
    /// Whenever the tween is removed: after `onComplete`, by `cancel`, or because its object is gone.
    std::function<void()> onStop;
};

} // namespace rk
