// Keyed values over time, and how they are laid on a pose. Times are seconds.
#pragma once

#include "engine/skeleton/Pose.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class Ease { linear, smooth, in, out, step };

struct Key {
    using Numbers = std::array<double, 4>;

    double time = 0;
    /// The way to the next key.
    Ease ease = Ease::linear;
    /// As many as the property has.
    Numbers numbers{};
    std::string attachment;
};

/// Where a timeline's key search ended: the first key after the time.
using KeyPlace = std::uint32_t;

struct Timeline {
    enum class Property { rotation, position, scale, color, attachment };

    Property property;
    /// A bone or a slot, as the property says.
    std::size_t target = 0;
    /// In the order of their times.
    std::vector<Key> keys;
};

/// A moment of an animation that the game wants to hear of.
struct AnimationEvent {
    double time = 0;
    std::string name;
    double number = 0;
    std::string text;
};

struct Animation {
    std::string name;
    double duration = 0;
    std::vector<Timeline> timelines;
    /// In the order of their times.
    std::vector<AnimationEvent> events;

    /// Moves what it keys toward its values at that time: all the way with a weight of 1.
    void apply(Pose& pose, double time, double weight = 1) const;
    /// The same, given for each timeline the place where its key search ended the last time (0 at first), which it
    /// updates. Played forward, the next search starts there and reads only the keys around the time.
    void apply(Pose& pose, double time, double weight, std::span<KeyPlace> places) const;
};

} // namespace engine
