/*
 * Makes tweens from a pool, lists them as live, and steps the list from a single frame
 * subscription.
 */
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"

namespace rk {

RKTransitionImproved::RKTransitionImproved(engine::Runtime& runtime, const engine::Clock& clock,
                                           const engine::Console& console)
    : clock_(clock), console_(console), frames_(runtime.enterFrame.subscribe([this](const engine::FrameEvent& frame) {
          live_.forEach([this, &frame](Tween& tween) { tween.enterFrame(frame.time, console_); });
      }))
{}

std::shared_ptr<Tween> RKTransitionImproved::to(engine::Tracked& object, TweenParams params)
{
    return start(object, std::move(params), Tween::Way::to);
}

std::shared_ptr<Tween> RKTransitionImproved::from(engine::Tracked& object, TweenParams params)
{
    return start(object, std::move(params), Tween::Way::from);
}

std::shared_ptr<Tween> RKTransitionImproved::start(engine::Tracked& object, TweenParams params, Tween::Way way)
{
    // The clock reading becomes the tween's previous frame time, so its first frame counts from
    // this moment. For `from`, the object has already been moved when this returns.
    auto tween = pool_.make(object, std::move(params), way, clock_.now());
    live_.add(tween);
    return tween;
}

} // namespace rk
