#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"

#include <functional>

namespace rk {

std::shared_ptr<Tween> RKTransitionImproved::to(engine::Tracked& object, TweenParams params)
{
    return start(object, std::move(params), Tween::Way::to);
}

std::shared_ptr<Tween> RKTransitionImproved::from(engine::Tracked& object, TweenParams params)
{
    return start(object, std::move(params), Tween::Way::from);
}

void RKTransitionImproved::cancelAll()
{
    live_.forEachReversed(std::mem_fn(&Tween::cancel));
}

void RKTransitionImproved::pauseAll()
{
    live_.forEachReversed(std::mem_fn(&Tween::pause));
}

void RKTransitionImproved::resumeAll()
{
    live_.forEachReversed(std::mem_fn(&Tween::resume));
}

std::shared_ptr<Tween> RKTransitionImproved::start(engine::Tracked& object, TweenParams params, Tween::Way way)
{
    auto tween = std::make_shared<Tween>(console_, object, std::move(params), way, clock_.now());
    tween->frames_ =
        runtime_.enterFrame.connect(*this, [tween](const engine::FrameEvent& frame) { tween->enterFrame(frame.time); });
    live_.add(tween);
    return tween;
}

} // namespace rk
