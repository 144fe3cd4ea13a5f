/*
 * Counts from the shown value to a target by a chain of timers: each tick shows one step and
 * starts the timer for the next, and the last shows the target and calls back.
 */
#include "rkgamekit/display/texts/UpdatableText.hpp"

#include "rkgamekit/display/texts/NumberFormat.hpp"

namespace rk {

UpdatableText::UpdatableText(engine::Fonts& fonts, RKTimer& timer, engine::TextOptions main,
                             const std::vector<engine::TextOptions>& shadows)
    : StyledText(fonts, std::move(main), shadows), TimerControls(timer)
{}

void UpdatableText::setValue(double target, double duration, double stepTime, std::function<void()> onComplete)
{
    // From 0 to 100 in 100 ms at 20 ms a step makes 5 steps of 20. Without a duration, or with a
    // step under 1 ms, the target is shown at once.
    const double steps = stepTime >= 1 && duration > 0 ? duration / stepTime : 1;
    // A tick still pending from an earlier count would otherwise add its own increment to the new
    // one.
    stopAllTimers();
    tick({.target = target,
          .increment = (target - value_) / steps,
          .stepsLeft = steps,
          .stepTime = stepTime,
          .onComplete = std::move(onComplete)});
}

std::string UpdatableText::getLabel(double value) const
{
    return formatNumber(stringFormat, value);
}

void UpdatableText::tick(Count count)
{
    if (--count.stepsLeft > 0) {
        show(value_ + count.increment);
        startTimer(count.stepTime, [this, count] { tick(count); });
        return;
    }
    // Shows the target itself rather than a sum, so rounding or a fractional number of steps
    // leaves no remainder.
    show(count.target);
    if (count.onComplete)
        count.onComplete();
}

void UpdatableText::show(double value)
{
    value_ = value;
    setText(getLabel(value));
}

} // namespace rk
