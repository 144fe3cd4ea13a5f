// A power meter: a marker sweeps back and forth over a bar between two ends, for a number of legs, and can finish at
// a chosen value from 0 to 100. Its start, pause, resume and stop are announced on `runtime.custom<PowerBarEvent>()`
// with the marker's value at that moment, so that a game reads the power where the player stopped it.
//
// The bar does not stop its tweens when it leaves the display: its owner calls `stop`.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/display/widgets/WidgetServices.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace rk {

inline constexpr std::string_view kPowerBarEvent = "powerBar";

enum class PowerBarPhase { start, pause, resume, stop };

class PowerBar;

struct PowerBarEvent {
    std::string_view name = kPowerBarEvent;
    PowerBarPhase phase = PowerBarPhase::start;
    PowerBar* target = nullptr;
    /// `getValue` as the event is sent.
    double value = 0;
};

struct PowerBarOptions {
    /// The default names nothing, so a caller gives both.
    ImageDescriptor backgroundImage;
    ImageDescriptor markerImage;
    /// Move the two ends inwards along an axis of positive orientation, outwards along a negative one.
    double markerInsetLeft = 0;
    double markerInsetTop = 0;
    double markerInsetRight = 0;
    double markerInsetBottom = 0;
    /// Units per millisecond.
    double speed = 0.25;
    /// The legs of a full sweep.
    int animationTimes = 10;
    /// The axis and direction of the sweep; only the signs count. By default from the top to the bottom.
    engine::Point orientation{0, 1};
};

class PowerBar : public engine::Group, public ImprovedTransitionControls {
public:
    /// The marker starts at the initial end. Throws when either picture cannot be made.
    PowerBar(WidgetServices services, const PowerBarOptions& options);

    double initialX = 0;
    double initialY = 0;
    double finalX = 0;
    double finalY = 0;
    double speed = 0;
    int animationTimes = 0;

    engine::Image& marker() const { return marker_; }
    engine::Image& background() const { return background_; }

    /// Tweens the marker to the point at `speed`, linearly, and calls back on arrival.
    void animateMarker(double x, double y, std::function<void()> onComplete = {});
    /// Sweeps from end to end, beginning towards the final end, then sends "start". With `times`, the sweep ends
    /// when that many legs are left: at the position of `stopValue` when given, else where the marker stands.
    void start(std::optional<int> times = std::nullopt, std::optional<double> stopValue = std::nullopt);
    /// Makes that many legs, then goes to the value and stops.
    void startWithValue(double stopValue, int legs = 0);
    /// Ends the leg under way, and with it the sweep, then sends "stop".
    void stop();
    void resume();
    void pause();
    /// Puts the marker at the initial end at once. A sweep under way goes on.
    void reset();
    /// Puts the marker at the value's position at once. A sweep under way goes on.
    void setValue(double value);
    /// 0 at the initial end, 100 at the final one, never more; 100 when the two ends coincide.
    double getValue() const;
    engine::Point getMarkerPositionForValue(double value) const;

private:
    /// One leg of a sweep, towards the final end or back to the initial one.
    void sweepStep(bool towardsFinal);
    void send(PowerBarPhase phase);

    WidgetServices services_;
    engine::Image& background_;
    engine::Image& marker_;

    // The sweep under way.
    std::optional<int> sweepTimes_;
    std::optional<double> sweepStopValue_;
    int legCounter_ = 0;
};

} // namespace rk
