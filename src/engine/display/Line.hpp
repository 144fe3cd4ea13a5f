// A chain of straight strokes. It stands at its first point, turns about that point, and has no anchor.
#pragma once

#include "engine/display/DisplayObject.hpp"

#include <vector>

namespace engine {

class Line : public DisplayObject {
public:
    /// The points are in the parent's coordinates.
    Line(Point from, Point to);

    /// Adds a stroke to a point, given as if the line had not been moved since it was made.
    void append(Point to) { points_.push_back(to - origin_); }

    double strokeWidth = 1;
    Color strokeColor;

    void setFillColor(const Color& color) override { strokeColor = color; }
    /// Writing a size stretches the points away from the first.
    void setWidth(double width) override;
    void setHeight(double height) override;
    Transform transform() const override { return Transform::from(position(), rotation, xScale, yScale); }

protected:
    std::optional<Bounds> localBounds() const override;
    void paint(Painter& painter) const override;

private:
    Point origin_;
    std::vector<Point> points_;
};

} // namespace engine
