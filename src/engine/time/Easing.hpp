// The shapes that a motion can have.
#pragma once

#include <functional>

namespace engine {

/// The value at time `t` of a motion that lasts `tMax` and leads from `start` to `start + delta`.
using Easing = std::function<double(double t, double tMax, double start, double delta)>;

namespace easing {

/// One of the standard curves. It converts to an Easing.
struct Curve {
    /// Maps the fraction of the time to the fraction of the way.
    double (*shape)(double);

    double operator()(double t, double tMax, double start, double delta) const
    {
        return start + delta * (tMax > 0 ? shape(t / tMax) : 1);
    }
};

extern const Curve linear;
extern const Curve inQuad, outQuad, inOutQuad;
extern const Curve inCubic, outCubic, inOutCubic;
extern const Curve inQuart, outQuart, inOutQuart;
extern const Curve inQuint, outQuint, inOutQuint;
extern const Curve inExpo, outExpo, inOutExpo;
extern const Curve inSine, outSine, inOutSine;
extern const Curve inCirc, outCirc, inOutCirc;
extern const Curve inElastic, outElastic, inOutElastic;
extern const Curve inBack, outBack, inOutBack;
extern const Curve inBounce, outBounce, inOutBounce;

} // namespace easing
} // namespace engine
