// The library's directional pad in the game's look, and a gloop that it steers about a pond: each press, and each
// repeat while a direction is held, moves the gloop a step, never out of the pond.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Signal.hpp"

#include <functional>
#include <string>

namespace engine {
class Group;
}

namespace rk {
class RKDPad;
class RKLibrary;
} // namespace rk

namespace tour {

class SteeredGloop {
public:
    /// The pad's centre; the pond in which the gloop swims, in the parent's coordinates.
    SteeredGloop(rk::RKLibrary& lib, engine::Group& parent, engine::Point padAt, const engine::Bounds& pond);

    rk::RKDPad& pad;
    engine::Group& gloop;
    const engine::Bounds pond;
    /// Told of each step, with the direction's id.
    std::function<void(const std::string& direction)> onStep;

private:
    void step(const std::string& direction);

    engine::Subscription presses_;
};

} // namespace tour
