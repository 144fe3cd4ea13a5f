// A rectangle with round corners, which keep their radius when its size is written.
#pragma once

#include "engine/display/Shape.hpp"

namespace engine {

class RoundedRect : public Shape {
public:
    RoundedRect(Size size, double radius, Point center = {}) : Shape(size), cornerRadius(radius)
    {
        setPosition(center);
    }

    /// At most half the shorter side counts.
    double cornerRadius;

protected:
    void paint(Painter& painter) const override;
};

} // namespace engine
