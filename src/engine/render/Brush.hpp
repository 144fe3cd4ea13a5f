// What something is painted with: one colour, or a gradient across a box.
#pragma once

#include "engine/display/Shape.hpp"

namespace engine {

struct Brush {
    Color color;
    BlendMode blendMode = BlendMode::normal;
    /// Takes the colour's place. It runs across a box of that size around the origin.
    const Gradient* gradient = nullptr;
    Size size;

    static Brush fillOf(const Shape& shape)
    {
        if (!shape.gradient())
            return {shape.fillColor(), shape.blendMode};
        return {shape.fillColor(), shape.blendMode, shape.gradient(), shape.size()};
    }

    bool isInvisible() const { return !gradient && color.a <= 0; }

    Color colorAt(Point local) const
    {
        if (!gradient)
            return color;
        using enum Gradient::Direction;
        const Gradient::Direction way = gradient->direction;
        const double along = way == down || way == up ? local.y / size.height : local.x / size.width;
        return mix(gradient->color1, gradient->color2, way == down || way == right ? 0.5 + along : 0.5 - along);
    }
};

} // namespace engine
