/*
 * Sorts the device by exact comparison of its model and its lower-cased platform name, and
 * measures the screen only on Android.
 */
#include "rkgamekit/core/RKDevices.hpp"

#include "engine/base/Strings.hpp"
#include "engine/native/Device.hpp"

#include <cmath>

namespace rk {
namespace {

constexpr double kTabletDiagonalInches = 7;

double diagonalInches(const engine::Device& device)
{
    // A side that is not reported counts as one inch. With neither reported the diagonal is about
    // 1.41, so such an Android device is no tablet.
    return std::hypot(device.widthInInches.value_or(1), device.heightInInches.value_or(1));
}

} // namespace

Platform::Platform(const engine::Device& device)
    : name(engine::lowerCase(device.platformName)), android(name == "android"), ios(name == "iphone os"),
      win(name == "win"), mac(name == "mac os x"), iPad(device.model == "iPad" || device.model == "iPad Simulator"),
      tablet(android ? diagonalInches(device) >= kTabletDiagonalInches : iPad)
{}

} // namespace rk
