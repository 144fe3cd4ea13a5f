// Plane geometry, random draws and small primes. Angles are radians here.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Random.hpp"
#include "engine/fwd.hpp"

#include <numbers>
#include <optional>
#include <vector>

namespace rk {

inline constexpr double kRadiansToDegrees = 180 / std::numbers::pi;
inline constexpr double kDegreesToRadians = std::numbers::pi / 180;

double vectorNorm(engine::Point vector);
/// In place. A vector of no length stays as it is.
void normalizeVector(engine::Point& vector);
/// In place, clockwise on the screen.
engine::Point& rotateVector(engine::Point& vector, double angle);
double distanceBetweenTwoPoints(engine::Point a, engine::Point b);

/// The edges count. A triangle without an area holds no point.
bool pPointInTriangle(engine::Point point, engine::Point a, engine::Point b, engine::Point c);
/// The corners may go round, or row by row.
bool pPointInRect(engine::Point point, engine::Point v1, engine::Point v2, engine::Point v3, engine::Point v4);
/// The rim does not count.
bool pPointInCircle(engine::Point point, engine::Point center, double radius);

/// Where the line comes closest: 0 at its start and 1 at its end. A line of no length gives 0.
double closestPointOnLineU(engine::Point point, engine::Point start, engine::Point end);
engine::Point closestPointOnLineSegment(engine::Point point, engine::Point start, engine::Point end);
double distanceToLineSegment(engine::Point point, engine::Point start, engine::Point end);
/// To the nearest edge, also from inside.
double distanceToBox(engine::Point point, engine::Point topLeft, engine::Point topRight, engine::Point bottomLeft,
                     engine::Point bottomRight);
double distanceToRect(engine::Point point, const engine::Bounds& rect);

/// Touching edges count.
constexpr bool rectIntersectsRect(const engine::Bounds& a, const engine::Bounds& b)
{
    return a.intersects(b);
}

/// The object's size on the screen, laid around the origin of its own coordinates.
engine::Bounds getObjectRect(const engine::DisplayObject& object);

/// The mean of `count` even draws, which gathers about the middle like a bell.
double normalRandom(engine::Random& random, double low, double high, int count = 25);
/// A point of an ellipse about the origin, at an angle drawn from the range.
engine::Point drawPointOnElipsis(engine::Random& random, double a, double b, double startAngle, double angleRange,
                                 double tilt);

template <class T>
struct WeightedEntry {
    T number;
    double freq = 0;
};

/// One entry's value, chosen by weight. Nothing when no weight is above 0.
template <class T>
std::optional<T> drawNumberFromDistribution(engine::Random& random, const std::vector<WeightedEntry<T>>& distribution)
{
    double total = 0;
    for (const auto& entry : distribution)
        total += entry.freq;

    double draw = total * random.uniform();
    for (const auto& entry : distribution) {
        if (entry.freq > 0 && draw <= entry.freq)
            return entry.number;
        draw -= entry.freq;
    }
    return std::nullopt;
}

/// The smallest prime above a number from 0 to 112; nothing for any other.
std::optional<int> nextPrime(int number);

} // namespace rk
