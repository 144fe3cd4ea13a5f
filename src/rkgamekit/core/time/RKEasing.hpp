// New easings out of old ones.
#pragma once

#include "engine/time/Easing.hpp"

namespace rk {

/// Itself an easing: out to the end at an even speed by half time, and back to the start.
double continuousLoop(double t, double tMax, double start, double delta);

/// Forwards at double speed, then backwards.
engine::Easing loopEasing(engine::Easing easing);
/// Begins `phase` ms into the easing, and wraps round at its end.
engine::Easing phaseEasing(engine::Easing easing, double phase);
/// The same, with the phase as a fraction of the duration.
engine::Easing phaseFracEasing(engine::Easing easing, double fraction);
engine::Easing reverseEasing(engine::Easing easing);

/// Only the part between two fractions of the duration, stretched over the whole time and the whole way.
/// The easing must have different values at the two.
engine::Easing chopEasing(engine::Easing easing, double from, double to);
/// The same for one motion that is known beforehand. The result ignores the start and the delta of its calls.
engine::Easing chopEasing1D(engine::Easing easing, double from, double to, double tMax, double start, double delta);

/// Out along `there` by half time, and back along `back`.
engine::Easing zigZagEasings(engine::Easing there, engine::Easing back);

} // namespace rk
