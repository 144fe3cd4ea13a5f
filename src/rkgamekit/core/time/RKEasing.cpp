/*
 * Builds easings by wrapping others: a returned closure owns its source easings and changes the
 * time, or the motion, that it passes on. Chopping first widens the motion so that the chosen part
 * covers the whole way, then plays that part alone.
 */
#include "rkgamekit/core/time/RKEasing.hpp"

#include <cmath>
#include <utility>

namespace rk {
namespace {

using engine::Easing;

/// The remainder from 0 up to the period, also of a negative time.
double wrap(double t, double period)
{
    // Rounding down keeps the result from going negative: with a period of 1000, a time of -200
    // gives -200 + 1000 = 800.
    return period > 0 ? t - period * std::floor(t / period) : 0;
}

struct Motion {
    double start;
    double delta;
};

/// The longer motion of which the part between the two fractions is exactly `wanted`.
Motion widen(const Easing& easing, double from, double to, double tMax, Motion wanted)
{
    const double first = easing(from * tMax, tMax, wanted.start, wanted.delta);
    const double last = easing(to * tMax, tMax, wanted.start, wanted.delta);
    if (first == last)
        return wanted; // No way to go, or no time to go it in.
    // With start 0 and delta 100, a quadratic easing goes from 25 to 100 over its second half. The
    // scale is 100 / 75, so the widened motion starts at -33.3 with delta 133.3, and that half
    // runs from 0 to 100. This needs an easing that is linear in start and delta.
    const double scale = wanted.delta / (last - first);
    return {wanted.start + scale * (wanted.start - first), scale * wanted.delta};
}

double playPart(const Easing& easing, double from, double to, double t, double tMax, Motion widened)
{
    return easing((to - from) * t + from * tMax, tMax, widened.start, widened.delta);
}

} // namespace

double continuousLoop(double t, double tMax, double start, double delta)
{
    return tMax > 0 ? start + delta * (1 - std::abs(2 * t - tMax) / tMax) : start;
}

Easing loopEasing(Easing easing)
{
    return zigZagEasings(easing, easing);
}

Easing phaseEasing(Easing easing, double phase)
{
    return [easing = std::move(easing), phase](double t, double tMax, double start, double delta) {
        return easing(wrap(t + phase, tMax), tMax, start, delta);
    };
}

Easing phaseFracEasing(Easing easing, double fraction)
{
    return [easing = std::move(easing), fraction](double t, double tMax, double start, double delta) {
        return easing(wrap(t + fraction * tMax, tMax), tMax, start, delta);
    };
}

Easing reverseEasing(Easing easing)
{
    return [easing = std::move(easing)](double t, double tMax, double start, double delta) {
        return easing(tMax - t, tMax, start, delta);
    };
}

Easing chopEasing(Easing easing, double from, double to)
{
    return [easing = std::move(easing), from, to](double t, double tMax, double start, double delta) {
        return playPart(easing, from, to, t, tMax, widen(easing, from, to, tMax, {start, delta}));
    };
}

Easing chopEasing1D(Easing easing, double from, double to, double tMax, double start, double delta)
{
    // Widened once here, where chopEasing does it on each call with two extra runs of the easing.
    const Motion widened = widen(easing, from, to, tMax, {start, delta});
    return [easing = std::move(easing), from, to, widened](double t, double duration, double, double) {
        return playPart(easing, from, to, t, duration, widened);
    };
}

Easing zigZagEasings(Easing there, Easing back)
{
    return [there = std::move(there), back = std::move(back)](double t, double tMax, double start, double delta) {
        // The second half runs `back` with falling time: with tMax 1000, t = 750 asks it for 500,
        // and the end for 0.
        return t <= tMax / 2 ? there(2 * t, tMax, start, delta) : back(2 * (tMax - t), tMax, start, delta);
    };
}

} // namespace rk
