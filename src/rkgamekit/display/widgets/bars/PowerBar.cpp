/*
 * Runs the marker as a chain of tweens, one per leg, where the end of each leg calls `sweepStep`
 * to choose the next. The constructor fixes the two ends from the background's place and size, and
 * both the sweep and the conversion between value and position work from them. `start` sets the
 * sweep's state that `sweepStep` then counts down, until it calls `stop`. The phase changes go out
 * through `send`, which reads the marker's value at that moment.
 */
#include "rkgamekit/display/widgets/bars/PowerBar.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"
#include "rkgamekit/display/widgets/bars/BarParts.hpp"

#include <algorithm>
#include <cmath>

namespace rk {
namespace {

/// Named, so that a new sweep takes the place of the leg under way.
constexpr const char* kMarkerTween = "kPowerBarMarker";

constexpr std::string_view kPowerBarModule = "RKPowerBar";

/// Where an end lies along one axis: a positive orientation puts the ends at the edges, moved inwards by the insets.
std::pair<double, double> powerBarEnds(double centre, double size, double orientation, double nearInset,
                                       double farInset)
{
    // With a centre of 100, a size of 200 and insets of 10, a positive orientation gives 10 and
    // 190, a negative one 210 and -10. An orientation of 0 leaves out the size, so the ends are
    // 110 and 90.
    double initial = centre + nearInset;
    double final = centre - farInset;
    if (orientation > 0) {
        initial -= size / 2;
        final += size / 2;
    } else if (orientation < 0) {
        initial += size / 2;
        final -= size / 2;
    }
    return {initial, final};
}

} // namespace

PowerBar::PowerBar(WidgetServices services, const PowerBarOptions& options)
    : speed(options.speed), animationTimes(options.animationTimes), services_(services),
      background_(insert(newBarImage(services.style, options.backgroundImage, kPowerBarModule, "background"))),
      marker_(insert(newBarImage(services.style, options.markerImage, kPowerBarModule, "marker")))
{
    const engine::Point centre = background_.position();
    std::tie(initialX, finalX) = powerBarEnds(centre.x, background_.contentWidth(), options.orientation.x,
                                              options.markerInsetLeft, options.markerInsetRight);
    std::tie(initialY, finalY) = powerBarEnds(centre.y, background_.contentHeight(), options.orientation.y,
                                              options.markerInsetTop, options.markerInsetBottom);
    // Needs the initial end, so it comes after both axes are worked out.
    reset();
}

void PowerBar::animateMarker(double x, double y, std::function<void()> onComplete)
{
    // At a speed of 0.25, 200 units take 800 ms. The speed is read as each leg begins, so a change
    // shows from the next leg on.
    const double distance = std::hypot(x - marker_.x, y - marker_.y);
    startTransition(
        kMarkerTween,
        services_.tweens.to(marker_, {.time = distance / speed, .x = x, .y = y, .onComplete = std::move(onComplete)}));
}

void PowerBar::start(std::optional<int> times, std::optional<double> stopValue)
{
    sweepTimes_ = times;
    sweepStopValue_ = stopValue;
    // These three must be set before `sweepStep`, which reads them at once.
    legCounter_ = animationTimes;
    sweepStep(true);
    send(PowerBarPhase::start);
}

void PowerBar::startWithValue(double stopValue, int legs)
{
    // The sweep counts the legs left, not those made: 3 legs out of 10 end it at 7. `legs` can be
    // at most `animationTimes`, as the counter stops at 0.
    start(animationTimes - legs, stopValue);
}

void PowerBar::sweepStep(bool towardsFinal)
{
    // Tested before the counter, so that a limit of 0 still sends the marker to its stop value
    // once the legs are used up.
    if (sweepTimes_ && legCounter_ == *sweepTimes_) {
        if (!sweepStopValue_)
            return stop();
        const engine::Point end = getMarkerPositionForValue(*sweepStopValue_);
        animateMarker(end.x, end.y, [this] { stop(); });
    } else if (legCounter_ > 0) {
        --legCounter_;
        animateMarker(towardsFinal ? finalX : initialX, towardsFinal ? finalY : initialY,
                      [this, towardsFinal] { sweepStep(!towardsFinal); });
    } else {
        stop();
    }
}

void PowerBar::stop()
{
    // Cancelled before the event goes out, so a sweep that a listener starts in answer is not
    // cancelled here.
    cancelAllTransitions();
    send(PowerBarPhase::stop);
}

void PowerBar::resume()
{
    resumeAllTransitions();
    send(PowerBarPhase::resume);
}

void PowerBar::pause()
{
    pauseAllTransitions();
    send(PowerBarPhase::pause);
}

void PowerBar::reset()
{
    marker_.setPosition({initialX, initialY});
}

void PowerBar::setValue(double value)
{
    marker_.setPosition(getMarkerPositionForValue(value));
}

double PowerBar::getValue() const
{
    const double length = std::hypot(finalX - initialX, finalY - initialY);
    if (length == 0)
        return 100;
    const double toFinal = std::hypot(finalX - marker_.x, finalY - marker_.y);
    // Measured by the distance left to the final end: with 50 of 200 left the value is 75.
    return 100 * std::min(1.0, std::abs((length - toFinal) / length));
}

engine::Point PowerBar::getMarkerPositionForValue(double value) const
{
    // Not clamped: between ends at 10 and 190, 25 gives 55, and 120 gives 226, past the final end.
    return {initialX + (finalX - initialX) * value / 100, initialY + (finalY - initialY) * value / 100};
}

void PowerBar::send(PowerBarPhase phase)
{
    services_.engine.runtime.custom<PowerBarEvent>().emit(
        {.name = kPowerBarEvent, .phase = phase, .target = this, .value = getValue()});
}

} // namespace rk
