/*
 * Runs one transition value from 0 to 1 and, at each step, mixes the two colours by it and sets
 * the fill.
 */
#include "rkgamekit/core/time/RKColorTransition.hpp"

#include "engine/display/DisplayObject.hpp"

namespace rk {

engine::Transition colorTransition(engine::Transitions& transitions, engine::DisplayObject& target,
                                   ColorTransitionParams params)
{
    // Both colours are copied, since params ends with this call, while the target is held by
    // reference.
    const auto recolor = [&target, from = params.from, to = params.to](double step) {
        target.setFillColor(engine::mix(from, to, step));
    };
    return transitions.to(target, {.time = params.time,
                                   .delay = params.delay,
                                   .easing = std::move(params.easing),
                                   .values = {{.get = [] { return 0.0; }, .set = recolor, .target = 1}},
                                   .onComplete = std::move(params.onComplete)});
}

} // namespace rk
