/*
 * Joins a directional pad to a gloop through the runtime's pad events. The pad is built from a
 * sheet of key images and inserted beside the gloop in the same parent. Each pressed event that
 * names a button becomes one step, held inside the pond, and then the `onStep` callback is told.
 */
#include "tour/StockPad.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/controls/RKDPad.hpp"
#include "tour/TourLook.hpp"

#include <algorithm>

namespace tour {
namespace {

/// How far a key stands from the pad's centre, and how far one press moves the gloop.
constexpr double kPadKeyReach = 38;
constexpr double kGloopStep = 9;
/// What of the gloop's head stays inside the pond, from its centre.
constexpr engine::Size kGloopMargin{24, 22};

// Builds both frame names from the direction, so "left" gives "dpad_left_notpressed" and
// "dpad_left_pressed". The sheet must hold both for each direction used.
rk::DPadButtonRecord padKey(const std::string& direction, double x, double y)
{
    return {.sheet = kPadSheet,
            .defaultImageName = "dpad_" + direction + "_notpressed",
            .overImageName = "dpad_" + direction + "_pressed",
            .xButtonOffset = x,
            .yButtonOffset = y};
}

std::unique_ptr<rk::RKDPad> makePad(rk::RKLibrary& lib, engine::Point at)
{
    // The four keys stand `kPadKeyReach` from the centre. Since y grows downwards, the up key has
    // the negative offset.
    return std::make_unique<rk::RKDPad>(
        rk::DPadServices{lib.engine.runtime, lib.screen, lib.timer, lib.sheets, lib.style},
        rk::DPadOptions{.x = at.x,
                        .y = at.y,
                        .padding = 6,
                        .holdDelayTime = 250,
                        .buttons = {.left = padKey("left", -kPadKeyReach, 0),
                                    .up = padKey("up", 0, -kPadKeyReach),
                                    .right = padKey("right", kPadKeyReach, 0),
                                    .down = padKey("down", 0, kPadKeyReach),
                                    .center = kPadSheet.frame("dpad_base")}});
}

} // namespace

// In the initialisers `pond` means the parameter, not the member, which is set only after `gloop`;
// so `pond.center()` reads a value that is ready. `tour::gloop` is qualified because the member of
// that name hides the function.
SteeredGloop::SteeredGloop(rk::RKLibrary& lib, engine::Group& parent, engine::Point padAt, const engine::Bounds& pond)
    : pad(parent.insert(makePad(lib, padAt))), gloop(tour::gloop(lib, parent, kYellow, pond.center())), pond(pond)
{
    // The subscription hears the pad events of the whole runtime, not of this pad alone, so a
    // second pad would steer this gloop too.
    presses_ = lib.engine.runtime.custom<rk::DPadEvent>().subscribe([this](const rk::DPadEvent& event) {
        // One pad a page: a repeat names the pressed key, not the pad, as its target.
        if (event.phase == rk::DPadPhase::pressed && event.button)
            step(*event.button);
    });
}

void SteeredGloop::step(const std::string& direction)
{
    engine::Point delta;
    if (direction == rk::kDPadLeft)
        delta = {-kGloopStep, 0};
    else if (direction == rk::kDPadRight)
        delta = {kGloopStep, 0};
    else if (direction == rk::kDPadUp)
        delta = {0, -kGloopStep};
    else if (direction == rk::kDPadDown)
        delta = {0, kGloopStep};
    // The clamp works on the gloop's centre. If the pond ends at x 200, the centre may reach 176,
    // so a step from 170 to 179 stops at 176. The pond must be at least 48 wide and 44 high, or
    // `std::clamp` would get its bounds in the wrong order.
    const engine::Point next = gloop.position() + delta;
    gloop.setPosition({std::clamp(next.x, pond.xMin + kGloopMargin.width, pond.xMax - kGloopMargin.width),
                       std::clamp(next.y, pond.yMin + kGloopMargin.height, pond.yMax - kGloopMargin.height)});
    // Told after the move, and also when the edge of the pond kept the gloop where it was.
    if (onStep)
        onStep(direction);
}

} // namespace tour
