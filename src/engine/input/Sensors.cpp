/*
 * Maps orientations to their names and back through one table, and holds the accelerometer's rate
 * within the platform's range.
 */
#include "engine/input/Sensors.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

/// In the order of the enumerators.
constexpr std::array<std::string_view, 6> kOrientationNames{
    "portrait", "portraitUpsideDown", "landscapeLeft", "landscapeRight", "faceUp", "faceDown"};

} // namespace

std::string_view orientationName(Orientation orientation)
{
    return kOrientationNames.at(static_cast<std::size_t>(orientation));
}

std::optional<Orientation> orientationNamed(std::string_view name)
{
    // The match is exact, case included; an unknown name gives nullopt.
    const auto found = std::ranges::find(kOrientationNames, name);
    if (found == kOrientationNames.end())
        return std::nullopt;
    return static_cast<Orientation>(found - kOrientationNames.begin());
}

void Sensors::setAccelerometerFrequency(double frequency)
{
    // NaN and the infinities leave the old rate standing; 5 becomes 10, and 500 becomes 100.
    if (std::isfinite(frequency))
        frequency_ = std::clamp(frequency, kMinFrequency, kMaxFrequency);
}

} // namespace engine
