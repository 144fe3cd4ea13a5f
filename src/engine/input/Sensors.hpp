// How the device moves and how it is held. A desktop has neither: tests and the driver tell them through the engine,
// and the window host feeds the accelerometer from a game controller's motion sensor where there is one.
#pragma once

#include "engine/base/Signal.hpp"

#include <optional>
#include <string_view>

namespace engine {

class Engine;

/// One reading, in units of the Earth's gravity, on the axes of the screen held upright: x to the right, y up, z out of
/// the screen. A device that lies still in portrait reads a y gravity of -1.
struct AccelerometerEvent {
    /// The slow part of the reading: where down is.
    double xGravity = 0;
    double yGravity = 0;
    double zGravity = 0;
    /// The quick part: what the hand does at this moment.
    double xInstant = 0;
    double yInstant = 0;
    double zInstant = 0;
    /// Seconds since the reading before.
    double deltaTime = 0;
    /// The hand shook the device hard.
    bool isShake = false;
    /// The engine's clock, in ms.
    double time = 0;

    double xRaw() const { return xGravity + xInstant; }
    double yRaw() const { return yGravity + yInstant; }
    double zRaw() const { return zGravity + zInstant; }
};

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown };

/// "portrait", "portraitUpsideDown", "landscapeLeft", "landscapeRight", "faceUp" or "faceDown".
std::string_view orientationName(Orientation orientation);
std::optional<Orientation> orientationNamed(std::string_view name);

struct OrientationEvent {
    /// How the device is held now.
    Orientation type = Orientation::portrait;
    Orientation previous = Orientation::portrait;
    /// The engine's clock, in ms.
    double time = 0;
};

class Sensors {
public:
    /// Readings a second that the platform accepts.
    static constexpr double kMinFrequency = 10;
    static constexpr double kMaxFrequency = 100;

    /// Raised by the engine from what the host tells it.
    Signal<void(const AccelerometerEvent&), Engine> accelerometer;
    /// Raised when the way the device is held changes.
    Signal<void(const OrientationEvent&), Engine> orientationChanged;

    Orientation orientation() const { return orientation_; }

    /// Readings a second, held to the platform's range. A host delivers no more readings than that.
    void setAccelerometerFrequency(double frequency);
    double accelerometerFrequency() const { return frequency_; }

private:
    friend class Engine;

    Orientation orientation_ = Orientation::portrait;
    double frequency_ = kMinFrequency;
    std::optional<double> lastReading_;
};

} // namespace engine
