// The library's own tween engine, for what the engine's transitions cannot do: loop back and forth, report fractions
// of the way, follow a curve, and drive a mask, a velocity or a target point.
//
//     bar.startTransition("kFill", tweens.to(fill, {.time = 300, .x = 120}));
#pragma once

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Pool.hpp"
#include "engine/time/Clock.hpp"
#include "rkgamekit/core/time/Pausables.hpp"
#include "rkgamekit/core/tweens/Tween.hpp"

#include <memory>

namespace rk {

class RKTransitionImproved : public engine::Tracked {
public:
    RKTransitionImproved(engine::Runtime& runtime, const engine::Clock& clock, const engine::Console& console);

    /// From the object's present values to those of `params`. The tween runs whether or not the result is kept.
    std::shared_ptr<Tween> to(engine::Tracked& object, TweenParams params);
    /// Puts the object at the values of `params` at once, and moves it back to where it was.
    std::shared_ptr<Tween> from(engine::Tracked& object, TweenParams params);

    // Every live tween, newest first.
    void cancelAll() { live_.cancelAll(); }
    void pauseAll() { live_.pauseAll(); }
    void resumeAll() { live_.resumeAll(); }

private:
    std::shared_ptr<Tween> start(engine::Tracked& object, TweenParams params, Tween::Way way);

    const engine::Clock& clock_;
    const engine::Console& console_;
    engine::Pool<Tween> pool_;
    PausableList<Tween> live_;
    /// One frame listener steps every tween, oldest first, so that tweens move before the listeners made after this
    /// service, which are those of every screen. A listener of each would cost an object and a call more, and double
    /// the time of ten thousand.
    engine::Subscription frames_;
};

} // namespace rk
