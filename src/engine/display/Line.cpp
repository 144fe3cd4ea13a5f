/*
 * Keeps its points relative to the first, which is therefore zero and stays put when a new size
 * multiplies the others.
 */
#include "engine/display/Line.hpp"

#include "engine/render/Painter.hpp"

namespace engine {

Line::Line(Point from, Point to) : origin_(from), points_{{}, to - from}
{
    setPosition(from);
}

void Line::setWidth(double width)
{
    // A vertical line has no width to scale and is left as it is. Setting a width of 40 to 60
    // multiplies each x by 1.5.
    if (const double present = this->width(); present > 0)
        for (Point& point : points_)
            point.x *= width / present;
}

void Line::setHeight(double height)
{
    if (const double present = this->height(); present > 0)
        for (Point& point : points_)
            point.y *= height / present;
}

std::optional<Bounds> Line::localBounds() const
{
    Bounds box;
    for (const Point point : points_)
        box = box.united(Bounds::around(point, {}));
    return box;
}

void Line::paint(Painter& painter) const
{
    painter.line(points_, strokeWidth, {strokeColor});
}

} // namespace engine
