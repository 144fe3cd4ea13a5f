/*
 * Turns accelerometer readings into a position inside a rectangle. While the control is active, a
 * reading passes through getGravityForEvent, which picks axes and applies offsets, factors and
 * signs; onAccelerate then limits the tilt, moves the position and emits the result. Orientation
 * events change only the axes and signs used for later readings. calibrate works on the raw values
 * that the latest reading left in the members.
 */
#include "rkgamekit/controls/RKAccelerometerControl.hpp"

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <algorithm>

namespace rk {
namespace {

// One sign serves both axes, because turning the device by half a turn reverses both.
struct OrientationAxes {
    engine::Orientation orientation;
    ReadingAxis horizontal;
    ReadingAxis vertical;
    double sign;
};

/// Held on its side, the device's long axis runs across the player's view.
constexpr OrientationAxes kOrientationAxes[] = {
    {engine::Orientation::portrait, ReadingAxis::x, ReadingAxis::y, 1},
    {engine::Orientation::portraitUpsideDown, ReadingAxis::x, ReadingAxis::y, -1},
    {engine::Orientation::landscapeLeft, ReadingAxis::y, ReadingAxis::x, 1},
    {engine::Orientation::landscapeRight, ReadingAxis::y, ReadingAxis::x, -1},
};

/// Unlike std::clamp, defined for limits that a caller gave the wrong way round: the lower one wins.
double holdBetween(double value, double low, double high)
{
    // With limits 5 and 1, a value of 3 first becomes 1 and then 5.
    return std::max(std::min(value, high), low);
}

/// The edges' midpoint moved by the scaled tilt, never outside the edges.
double positionForTilt(double low, double high, double scale, double tilt)
{
    // From 0 to 320 with scale 2, a tilt of 0.25 gives (320 + 160) / 2 = 240, and a tilt of 0.5
    // gives the edge, 320.
    return holdBetween((high + low + scale * tilt * (high - low)) / 2, low, high);
}

} // namespace

RKAccelerometerControl::RKAccelerometerControl(engine::Sensors& sensors, engine::Runtime& runtime,
                                               const RKScreenDimensions& screen, AccelerometerControlOptions options)
    : xMin(options.xMin.value_or(screen.screenLeft)), xMax(options.xMax.value_or(screen.screenRight)),
      yMin(options.yMin.value_or(screen.screenTop)), yMax(options.yMax.value_or(screen.screenBottom)),
      xAcceleration(options.xAcceleration), yAcceleration(options.yAcceleration),
      xGravityOffset(options.xGravityOffset), yGravityOffset(options.yGravityOffset),
      xInstantOffset(options.xInstantOffset), yInstantOffset(options.yInstantOffset), xGravityMin(options.xGravityMin),
      xGravityMax(options.xGravityMax), yGravityMin(options.yGravityMin), yGravityMax(options.yGravityMax),
      xGravityScale(options.xGravityScale), yGravityScale(options.yGravityScale),
      suportedOrientations(std::move(options.suportedOrientations)), sensors_(sensors), runtime_(runtime)
{
    // Must come first, because front() below needs an element.
    if (suportedOrientations.empty())
        throw engine::Error("ERROR : GameControl : addAccelerometerControl - Suported orientations is empty!");
    // Starts in the device's present orientation if that is supported, and otherwise in the first
    // one listed.
    const bool followsPresent =
        std::ranges::find(suportedOrientations, sensors.orientation()) != suportedOrientations.end();
    setOrientation(followsPresent ? sensors.orientation() : suportedOrientations.front());
    initialize();
    // No reading has come yet and the raw values are 0, so the control starts with zero offsets.
    calibrate();
    sensors.setAccelerometerFrequency(options.frequency);
}

void RKAccelerometerControl::initialize()
{
    x = (xMin + xMax) / 2;
    y = (yMin + yMax) / 2;
}

void RKAccelerometerControl::calibrate()
{
    // The offsets cancel the raw values: after a reading of 0.3 the offset is -0.3, and a later
    // 0.5 counts as 0.2. They belong to the axes in use at this moment; setOrientation leaves them
    // as they are.
    xGravityOffset = -accelerometerXGravity;
    yGravityOffset = -accelerometerYGravity;
    xInstantOffset = -accelerometerXInstant;
    yInstantOffset = -accelerometerYInstant;
}

void RKAccelerometerControl::activate()
{
    listener_ = sensors_.accelerometer.subscribe([this](const auto& event) { listenerClosure(event); });
    orientationListener_ =
        sensors_.orientationChanged.subscribe([this](const auto& event) { orientationListenerClosure(event); });
}

void RKAccelerometerControl::deactivate()
{
    // Only the listening ends. The position, offsets and running totals stay, and a later activate
    // goes on from them.
    listener_.reset();
    orientationListener_.reset();
}

void RKAccelerometerControl::setOrientation(engine::Orientation orientation)
{
    // The axes and signs of the last supported orientation stay in force.
    if (std::ranges::find(suportedOrientations, orientation) == suportedOrientations.end())
        return;
    const auto axes = std::ranges::find(kOrientationAxes, orientation, &OrientationAxes::orientation);
    if (axes == std::end(kOrientationAxes))
        return;
    horizontalAxis = axes->horizontal;
    verticalAxis = axes->vertical;
    xOrientation = yOrientation = axes->sign;
}

GravityReading RKAccelerometerControl::getGravityForEvent(const engine::AccelerometerEvent& event)
{
    const bool isHorizontalY = horizontalAxis == ReadingAxis::y;
    const bool isVerticalX = verticalAxis == ReadingAxis::x;
    // The raw values are kept for calibrate, so they are stored before offset, factor or sign
    // touches them. For the same reason the offset is added inside the brackets below. In
    // landscapeRight with factor 1 and offset -0.3, a yGravity of 0.5 gives a horizontal value of
    // -(0.5 - 0.3) = -0.2.
    accelerometerXGravity = isHorizontalY ? event.yGravity : event.xGravity;
    accelerometerXInstant = isHorizontalY ? event.yInstant : event.xInstant;
    accelerometerYGravity = isVerticalX ? event.xGravity : event.yGravity;
    accelerometerYInstant = isVerticalX ? event.xInstant : event.yInstant;

    // The screen's y runs down, the reading's up.
    return {.xGravity = xOrientation * xAcceleration * (accelerometerXGravity + xGravityOffset),
            .yGravity = yOrientation * -yAcceleration * (accelerometerYGravity + yGravityOffset),
            .xInstant = xOrientation * xAcceleration * (accelerometerXInstant + xInstantOffset),
            .yInstant = yOrientation * -yAcceleration * (accelerometerYInstant + yInstantOffset)};
}

void RKAccelerometerControl::onAccelerate(const engine::AccelerometerEvent& event)
{
    AccelerometerControlEvent told;
    // Copies the platform's fields through the base type; the gravity and instant values among
    // them are overwritten below.
    static_cast<engine::AccelerometerEvent&>(told) = event;

    GravityReading reading = getGravityForEvent(event);
    // Only gravity is limited. The instant values go into the totals as they are, so the totals
    // have no bounds.
    reading.xGravity = holdBetween(reading.xGravity, xGravityMin, xGravityMax);
    reading.yGravity = holdBetween(reading.yGravity, yGravityMin, yGravityMax);
    xGravityTotal = xGravityTotal.value_or(0) + reading.xInstant;
    yGravityTotal = yGravityTotal.value_or(0) + reading.yInstant;

    // The control's own fields are filled before the event goes out, so a listener that reads the
    // control finds the same values as in the event.
    x = told.x = positionForTilt(xMin, xMax, xGravityScale, reading.xGravity);
    y = told.y = positionForTilt(yMin, yMax, yGravityScale, reading.yGravity);
    xGravity = told.xGravity = reading.xGravity;
    yGravity = told.yGravity = reading.yGravity;
    xInstant = told.xInstant = reading.xInstant;
    yInstant = told.yInstant = reading.yInstant;
    told.xGravityTotal = *xGravityTotal;
    told.yGravityTotal = *yGravityTotal;
    runtime_.custom<AccelerometerControlEvent>().emit(told);
}

void RKAccelerometerControl::onChangeOrientation(const engine::OrientationEvent& event)
{
    setOrientation(event.type);
}

} // namespace rk
