// Points, boxes and transforms of the plane. x grows to the right, y downward; angles are degrees, clockwise.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// The unit vector of a direction: 0 degrees points straight up, and the angle grows clockwise.
Point towards(double degrees);

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A box whose sides follow the axes.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Bounds around(Point center, Size size)
    {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Point center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    constexpr bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }

    /// Touching edges count.
    constexpr bool intersects(const Bounds& other) const
    {
        return other.xMin <= xMax && other.xMax >= xMin && other.yMin <= yMax && other.yMax >= yMin;
    }

    constexpr Bounds united(const Bounds& other) const
    {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns, then moves. Inline, since every object of every frame asks it, and most are not turned.
    static Transform from(Point position, double rotation, double xScale, double yScale)
    {
        if (rotation == 0)
            return {xScale, 0, 0, yScale, position.x, position.y};
        return turned(position, rotation, xScale, yScale);
    }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest box around the mapped box.
    Bounds apply(const Bounds& box) const
    {
        return Bounds::around(apply(box.center()), {std::abs(a * box.width()) + std::abs(c * box.height()),
                                                    std::abs(b * box.width()) + std::abs(d * box.height())});
    }

    constexpr bool isInvertible() const { return a * d - b * c != 0; }
    /// The identity when there is no inverse.
    Transform inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner)
    {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }

private:
    static Transform turned(Point position, double rotation, double xScale, double yScale);
};

} // namespace engine
