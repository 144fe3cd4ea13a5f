// A rectangle, white until it is given a colour, a gradient or a repeating picture.
#pragma once

#include "engine/display/Shape.hpp"

namespace engine {

/// A picture that repeats over a rectangle, tinted by the fill colour.
struct TextureFill {
    std::shared_ptr<const Texture> texture;
    /// The size of one tile, in the rectangle's units.
    Size tileSize;
    /// In tiles. As x grows the picture moves to the left; as y grows, up.
    Point offset;
};

class Rect : public Shape {
public:
    explicit Rect(Size size, Point center = {}) : Shape(size) { setPosition(center); }

    std::optional<TextureFill> fill;

protected:
    void paint(Painter& painter) const override;
};

} // namespace engine
