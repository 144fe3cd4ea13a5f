/*
 * Moves an object's channels from start to end values as frames pass, and calls the tween's
 * listeners along the way. The constructor fixes both ends of each channel; `enterFrame` then adds
 * up scaled time and picks a step, a new pass or the end. Steps and the end write the channels
 * first and let `followCurves` commit them. Listeners can cancel the tween or remove its object,
 * so `goesOn` is asked again before work continues.
 */
#include "rkgamekit/core/tweens/Tween.hpp"

#include "engine/time/Clock.hpp"

#include <algorithm>
#include <utility>

namespace rk {
namespace {

using engine::kTimeTolerance;

// In the order in which they are written.
constexpr std::pair<TweenChannel, std::optional<double> TweenParams::*> kChannels[] = {
    {TweenChannel::x, &TweenParams::x},
    {TweenChannel::y, &TweenParams::y},
    {TweenChannel::width, &TweenParams::width},
    {TweenChannel::height, &TweenParams::height},
    {TweenChannel::xScale, &TweenParams::xScale},
    {TweenChannel::yScale, &TweenParams::yScale},
    {TweenChannel::alpha, &TweenParams::alpha},
    {TweenChannel::rotation, &TweenParams::rotation},
    {TweenChannel::maskX, &TweenParams::maskX},
    {TweenChannel::maskY, &TweenParams::maskY},
    {TweenChannel::maskScaleX, &TweenParams::maskScaleX},
    {TweenChannel::maskScaleY, &TweenParams::maskScaleY},
    {TweenChannel::maskRotation, &TweenParams::maskRotation},
    {TweenChannel::vx, &TweenParams::vx},
    {TweenChannel::vy, &TweenParams::vy},
    {TweenChannel::targetX, &TweenParams::targetX},
    {TweenChannel::targetY, &TweenParams::targetY},
};

} // namespace

Tween::Tween(engine::Tracked& object, TweenParams params, Way way, double now)
    : subject_(object), prevTime_(now), time_(params.time), delay_(params.delay), loopCount_(params.loopCount),
      easing_(params.transition), bounceEasing_(params.transitionBounce.value_or(mirrorOf(params.transition))),
      bounces_(params.loopDirection == LoopDirection::bounce)
{
    for (const auto& [channel, field] : kChannels)
        if (const auto& given = params.*field)
            if (const auto current = subject_.read(channel)) {
                // With `delta`, a value of 10 and a given 5 end at 15; without it they end at 5.
                const Ends ends{*current, params.delta ? *current + *given : *given};
                if (!hasFirst_) {
                    first_ = ends;
                    firstChannel_ = channel;
                    hasFirst_ = true;
                } else {
                    extras().tracks.push_back({channel, ends});
                }
            }

    // An object at 10 with a given 50 has the ends 10 and 50, which become 50 and 10, and it is
    // put at 50 at once, before any delay.
    if (way == Way::from) {
        forTracks([this](TweenChannel channel, Ends& ends) {
            std::swap(ends.start, ends.end);
            subject_.write(channel, ends.start);
        });
        subject_.commit();
    }
    if (params.delta) {
        params.parametrizedCurve.reset();
        params.parametrizedCurveTarget.reset();
    }
    if (params.parametrizedCurve || params.parametrizedCurveTarget || !params.onFrac.empty() || params.onStart ||
        params.onLoop || params.onComplete || params.onStop) {
        Extras& more = extras();
        more.curve = std::move(params.parametrizedCurve);
        more.targetCurve = std::move(params.parametrizedCurveTarget);
        more.onStart = std::move(params.onStart);
        more.onLoop = std::move(params.onLoop);
        more.onComplete = std::move(params.onComplete);
        more.onStop = std::move(params.onStop);
        for (FractionListener& listener : params.onFrac)
            more.marks.push_back({std::move(listener)});
    }
}

Tween::Extras& Tween::extras()
{
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

template <class Visit>
void Tween::forTracks(Visit&& visit)
{
    if (hasFirst_)
        visit(firstChannel_, first_);
    if (extras_)
        for (Track& track : extras_->tracks)
            visit(track.channel, track.ends);
}

// `isOver_` is set first, so `onStop` already sees a tween that is not live. The callback is put
// back afterwards, so a further cancel runs it again.
void Tween::cancel()
{
    isOver_ = true;

    if (!extras_)
        return;
    // Out of reach while it runs, or an `onStop` that cancels its own tween would never return.
    auto onStop = std::exchange(extras_->onStop, nullptr);
    tell(onStop);
    extras_->onStop = std::move(onStop);
}

void Tween::complete()
{
    if (!goesOn())
        return;
    forTracks([this](TweenChannel channel, const Ends& ends) { subject_.write(channel, ends.end); });
    followCurves(time_);

    passMarksUpTo(1);
    if (!goesOn())
        return;
    tell(&Extras::onComplete);
    cancel();
}

void Tween::enterFrame(double now, const engine::Console& console)
{
    // The previous time moves on even while the tween is frozen. Frozen at 100 and thawed after
    // the frame at 500, it adds 16 at the frame at 516, not 416.
    const double frameTime = now - std::exchange(prevTime_, now);
    if (owner_.hasEnded()) {
        cancel();
        return;
    }
    if (!isActive_)
        return;

    timePassed_ += frameTime * timeScale;
    if (!subject_.exists()) {
        console.print("Transition Warning: Object Missing. Cancelling transition.");
        cancel();
        return;
    }

    const double t = timePassed_ - delay_;
    if (t <= kTimeTolerance)
        return;
    if (!hasStarted_) {
        hasStarted_ = true;
        tell(&Extras::onStart);
    }

    // A frame within the tolerance of the end counts as the end. A `loopCount_` of 2 gives three
    // passes; a negative one never reaches 0.
    if (t < time_ - kTimeTolerance)
        step(t);
    else if (loopCount_ == 0)
        complete();
    else
        loop();
}

void Tween::step(double moment)
{
    // A moment given by hand may lie outside the pass, where an easing runs on past its end values or turns back.
    const double t = std::clamp(moment, 0.0, std::max(time_, 0.0));
    // The tolerance lets 125 of 500 ms reach a fraction of 0.25 in spite of rounding. Listeners
    // run before the writes, and one that cancels the tween prevents them.
    passMarksUpTo((t + kTimeTolerance) / time_);
    if (!goesOn())
        return;
    const auto& ease = curveOf(easing_);
    forTracks([&](TweenChannel channel, const Ends& ends) {
        subject_.write(channel, ease(t, time_, ends.start, ends.end - ends.start));
    });
    followCurves(t);
}

void Tween::loop()
{
    if (loopCount_ > 0)
        --loopCount_;
    // Marks left over belong to the pass that ends, so they fire before `revert` changes their
    // fractions and before the flags are cleared.
    passMarksUpTo(1);
    if (bounces_)
        revert();
    // Back to the delay and not to 0, so the wait is not repeated; time beyond the end of the pass
    // is dropped.
    timePassed_ = delay_;
    if (extras_)
        for (Mark& mark : extras_->marks)
            mark.used = false;
    if (goesOn())
        tell(&Extras::onLoop);
}

void Tween::revert()
{
    forTracks([](TweenChannel, Ends& ends) { std::swap(ends.start, ends.end); });
    std::swap(easing_, bounceEasing_);
    // A mark at 0.25 becomes 0.75, so the way back meets it at the mirrored moment, and its
    // listener is given 0.75.
    if (extras_)
        for (Mark& mark : extras_->marks)
            mark.fraction = 1 - mark.fraction;
}

void Tween::passMarksUpTo(double fraction)
{
    if (!extras_)
        return;
    // `used` is set before the call, so a listener that steps or completes its own tween is not
    // called again for the same mark. Marks fire in the order given, not by size.
    for (Mark& mark : extras_->marks)
        if (goesOn() && mark.fraction <= fraction && !std::exchange(mark.used, true) && mark.listener)
            mark.listener(mark.fraction);
}

void Tween::followCurves(double t)
{
    if (!extras_) {
        subject_.commit();
        return;
    }
    // The channels are written before this, so a curve overrides an `x` and `y` given as channels.
    // With a `startT` of 200 and 50 ms gone it is read at 250.
    const auto follow = [this, t](const std::optional<ParametrizedCurve>& path, TweenChannel x, TweenChannel y) {
        if (!path)
            return;
        const engine::Point point = path->curve(path->startT + t);
        subject_.write(x, point.x);
        subject_.write(y, point.y);
    };
    follow(extras_->curve, TweenChannel::x, TweenChannel::y);
    follow(extras_->targetCurve, TweenChannel::targetX, TweenChannel::targetY);
    subject_.commit();
}

// Only the owner's end silences a callback, not `isOver_`, which is why `cancel` can still report
// `onStop`.
void Tween::tell(const std::function<void()>& callback) const
{
    if (callback && !owner_.hasEnded())
        callback();
}

void Tween::tell(std::function<void()> Extras::*callback) const
{
    if (extras_)
        tell(extras_.get()->*callback);
}

} // namespace rk
