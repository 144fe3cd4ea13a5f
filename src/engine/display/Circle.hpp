// A disc. Writing its width or its height alone makes it an ellipse.
#pragma once

#include "engine/display/Shape.hpp"

namespace engine {

class Circle : public Shape {
public:
    explicit Circle(double radius, Point center = {}) : Shape({2 * radius, 2 * radius}) { setPosition(center); }

    double radius() const { return width() / 2; }
    void setRadius(double radius) { resize({2 * radius, 2 * radius}); }

protected:
    bool covers(Point local) const override;
    void paint(Painter& painter) const override;
};

} // namespace engine
