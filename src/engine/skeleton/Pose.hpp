// All that animations change in a skeleton. A value stays as it was last written until something writes it again.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

#include <string_view>
#include <vector>

namespace engine {

struct Placement {
    Point position;
    double rotation = 0;
    Point scale{1, 1};
};

struct SlotPose {
    Color color;
    /// A name in the skeleton's data; empty for none.
    std::string_view attachment;
};

/// In the order of the data's bones and slots.
struct Pose {
    /// How each bone departs from its rest.
    std::vector<Placement> bones;
    std::vector<SlotPose> slots;
};

} // namespace engine
