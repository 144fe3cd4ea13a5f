// The curves that a tween can follow.
#pragma once

#include "engine/time/Easing.hpp"

#include <cstdint>
#include <string_view>

namespace rk {

// clang-format off
enum class ImprovedEasingName : std::uint8_t {
    linear,
    inQuad,    outQuad,    inOutQuad,
    inCubic,   outCubic,   inOutCubic,
    inQuart,   outQuart,   inOutQuart,
    inQuint,   outQuint,   inOutQuint,
    inExpo,    outExpo,    inOutExpo,
    inSine,    outSine,    inOutSine,
    inCirc,    outCirc,    inOutCirc,
    inElastic, outElastic, inOutElastic,
    inBack,    outBack,    inOutBack,
    inBounce,  outBounce,  inOutBounce,
};
// clang-format on

/// For a name that comes as text. One that is unknown gives `linear`.
ImprovedEasingName easingNamed(std::string_view name);
const engine::easing::Curve& curveOf(ImprovedEasingName name);
/// The curve that retraces this one on the way back: "in" and "out" change places.
ImprovedEasingName mirrorOf(ImprovedEasingName name);

} // namespace rk
