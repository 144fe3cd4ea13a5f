// Hides part of an object and of its children: the mask's white shows them, its black and all around it hide them.
#pragma once

#include "engine/base/Geometry.hpp"

#include <memory>

namespace engine {

class Texture;

struct Mask {
    /// Without one, the mask is a plain rectangle.
    std::shared_ptr<const Texture> texture;
    Size size;

    // Where the mask's centre lies, in the masked object's own coordinates.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;

    Transform transform() const { return Transform::from({x, y}, rotation, xScale, yScale); }
};

} // namespace engine
