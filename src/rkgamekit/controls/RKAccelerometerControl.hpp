// Turns the tilt of the device into a position inside a rectangle. Each reading, while the control is active, moves the
// position and is told again on `runtime.custom<AccelerometerControlEvent>()`, with the platform's fields kept.
//
//     rk::RKAccelerometerControl tilt(engine.sensors, engine.runtime, screen, {.xGravityScale = 3});
//     tilt.activate();
//     listener = engine.runtime.custom<rk::AccelerometerControlEvent>().subscribe(
//         [&](const auto& event) { boat.x = event.x; });
//
// The control follows only the orientations in `suportedOrientations` (so spelt, as callers write it): in the
// landscape ones the reading's axes swap, so that tilting towards the player's right always moves right.
#pragma once

#include "engine/base/Signal.hpp"
#include "engine/input/Sensors.hpp"
#include "rkgamekit/controls/GameControl.hpp"
#include "rkgamekit/fwd.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
}

namespace rk {

inline constexpr std::string_view kAccelerometerControlEvent = "accelerometerControl";

/// A platform reading as the control gives it on: its gravity and instant values replaced by the processed ones.
struct AccelerometerControlEvent : engine::AccelerometerEvent {
    std::string_view name = kAccelerometerControlEvent;
    double x = 0;
    double y = 0;
    double xGravityTotal = 0;
    double yGravityTotal = 0;
};

struct AccelerometerControlOptions {
    /// The rectangle in which the position moves; the visible screen where left out.
    std::optional<double> xMin;
    std::optional<double> xMax;
    std::optional<double> yMin;
    std::optional<double> yMax;
    /// Factors on the readings.
    double xAcceleration = 1;
    double yAcceleration = 1;
    /// Added to the readings. `calibrate` sets them, and the constructor calibrates.
    double xGravityOffset = 0;
    double yGravityOffset = 0;
    double xInstantOffset = 0;
    double yInstantOffset = 0;
    /// The tilt values are held to these.
    double xGravityMin = -0.5;
    double xGravityMax = 0.5;
    double yGravityMin = -0.5;
    double yGravityMax = 0.5;
    /// How far a tilt value moves the position: with 2, a value of 0.5 reaches the edge.
    double xGravityScale = 2;
    double yGravityScale = 2;
    /// Readings a second, given to the platform once by the constructor.
    double frequency = 10;
    /// Must not be empty.
    std::vector<engine::Orientation> suportedOrientations{engine::Orientation::portrait,
                                                          engine::Orientation::portraitUpsideDown};
};

/// The processed values of one reading.
struct GravityReading {
    double xGravity = 0;
    double yGravity = 0;
    double xInstant = 0;
    double yInstant = 0;
};

enum class ReadingAxis { x, y };

class RKAccelerometerControl : public GameControl {
public:
    /// Sets the starting orientation, initializes, calibrates and sets the platform's sampling rate. Throws for an
    /// empty list of orientations.
    RKAccelerometerControl(engine::Sensors& sensors, engine::Runtime& runtime, const RKScreenDimensions& screen,
                           AccelerometerControlOptions options = {});

    /// The position at the rectangle's centre.
    void initialize() override;
    /// The latest reading becomes the neutral tilt.
    void calibrate() override;
    void activate() override;
    void deactivate() override;

    /// Chooses the axes and signs of an orientation; one not supported, or without axes of its own, changes nothing.
    void setOrientation(engine::Orientation orientation);
    /// Picks the reading's axes for the orientation, keeps them, and gives them with signs, factors and offsets.
    GravityReading getGravityForEvent(const engine::AccelerometerEvent& event);
    /// Moves the position and tells the reading on.
    void onAccelerate(const engine::AccelerometerEvent& event);
    void onChangeOrientation(const engine::OrientationEvent& event);
    /// The listeners that `activate` adds.
    void listenerClosure(const engine::AccelerometerEvent& event) { onAccelerate(event); }
    void orientationListenerClosure(const engine::OrientationEvent& event) { onChangeOrientation(event); }

    // The completed options, which a game may change.
    double xMin;
    double xMax;
    double yMin;
    double yMax;
    double xAcceleration;
    double yAcceleration;
    double xGravityOffset;
    double yGravityOffset;
    double xInstantOffset;
    double yInstantOffset;
    double xGravityMin;
    double xGravityMax;
    double yGravityMin;
    double yGravityMax;
    double xGravityScale;
    double yGravityScale;
    std::vector<engine::Orientation> suportedOrientations;

    // The latest processed values.
    double xGravity = 0;
    double yGravity = 0;
    double xInstant = 0;
    double yInstant = 0;
    /// Running sums of the processed instant values; absent until the first reading.
    std::optional<double> xGravityTotal;
    std::optional<double> yGravityTotal;

    // The latest reading after the axis choice, before any sign, factor or offset.
    double accelerometerXGravity = 0;
    double accelerometerYGravity = 0;
    double accelerometerXInstant = 0;
    double accelerometerYInstant = 0;

    /// Which axis of the reading feeds the control's horizontal and vertical values, and with which sign.
    ReadingAxis horizontalAxis = ReadingAxis::x;
    ReadingAxis verticalAxis = ReadingAxis::y;
    double xOrientation = 1;
    double yOrientation = 1;

private:
    engine::Sensors& sensors_;
    engine::Runtime& runtime_;
    engine::Subscription listener_;
    engine::Subscription orientationListener_;
};

} // namespace rk
