/*
 * Builds plane geometry up from the dot product and the norm. Distances to boxes rest on distances
 * to segments, and these on a point's projection onto a line, clamped to the ends. The random
 * draws take their generator from the caller, so no state is kept between calls.
 */
#include "rkgamekit/core/util/RKMath.hpp"

#include "engine/display/DisplayObject.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace rk {
namespace {

using engine::Point;

constexpr double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace

double vectorNorm(Point vector)
{
    return std::hypot(vector.x, vector.y);
}

void normalizeVector(Point& vector)
{
    if (const double length = vectorNorm(vector); length > 0)
        vector = {vector.x / length, vector.y / length};
}

Point& rotateVector(Point& vector, double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // Both coordinates are worked out from the old vector before the assignment; setting x first
    // would spoil y.
    return vector = {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
}

double distanceBetweenTwoPoints(Point a, Point b)
{
    return vectorNorm(b - a);
}

bool pPointInTriangle(Point point, Point a, Point b, Point c)
{
    // The point is a + u * toC + v * toB. Both are left multiplied by the divisor, which keeps the edges exact.
    const Point toC = c - a;
    const Point toB = b - a;
    const Point toPoint = point - a;
    const double divisor = dot(toC, toC) * dot(toB, toB) - dot(toC, toB) * dot(toC, toB);
    const double u = dot(toB, toB) * dot(toC, toPoint) - dot(toC, toB) * dot(toB, toPoint);
    const double v = dot(toC, toC) * dot(toB, toPoint) - dot(toC, toB) * dot(toC, toPoint);
    // With a = (0,0), b = (4,0), c = (0,4) and the point (1,1), the divisor is 256 and u and v are
    // 64 each. Neither is negative and 128 <= 256, so the point is inside.
    return divisor > 0 && u >= 0 && v >= 0 && u + v <= divisor;
}

bool pPointInRect(Point point, Point v1, Point v2, Point v3, Point v4)
{
    // Corners that go round are covered by the first two triangles, corners given row by row by
    // the first and the last. The triangle left over lies within the same rectangle, so testing it
    // does no harm.
    return pPointInTriangle(point, v1, v2, v3) || pPointInTriangle(point, v1, v3, v4) ||
           pPointInTriangle(point, v2, v3, v4);
}

bool pPointInCircle(Point point, Point center, double radius)
{
    return distanceBetweenTwoPoints(point, center) < radius;
}

double closestPointOnLineU(Point point, Point start, Point end)
{
    const Point line = end - start;
    const double squaredLength = dot(line, line);
    // From (0,0) to (10,0), the point (15,3) gives 150 / 100 = 1.5. The result is not clamped
    // here; `closestPointOnLineSegment` does that and lands on (10,0).
    return squaredLength > 0 ? dot(point - start, line) / squaredLength : 0;
}

Point closestPointOnLineSegment(Point point, Point start, Point end)
{
    return start + (end - start) * std::clamp(closestPointOnLineU(point, start, end), 0.0, 1.0);
}

double distanceToLineSegment(Point point, Point start, Point end)
{
    return distanceBetweenTwoPoints(point, closestPointOnLineSegment(point, start, end));
}

double distanceToBox(Point point, Point topLeft, Point topRight, Point bottomLeft, Point bottomRight)
{
    return std::min(
        {distanceToLineSegment(point, topLeft, topRight), distanceToLineSegment(point, bottomLeft, bottomRight),
         distanceToLineSegment(point, topLeft, bottomLeft), distanceToLineSegment(point, topRight, bottomRight)});
}

double distanceToRect(Point point, const engine::Bounds& rect)
{
    return distanceToBox(point, {rect.xMin, rect.yMin}, {rect.xMax, rect.yMin}, {rect.xMin, rect.yMax},
                         {rect.xMax, rect.yMax});
}

engine::Bounds getObjectRect(const engine::DisplayObject& object)
{
    return engine::Bounds::around(object.localToContent({}), {object.contentWidth(), object.contentHeight()});
}

double normalRandom(engine::Random& random, double low, double high, int count)
{
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += random.uniform();
    // Needs a `count` of at least 1, as it divides. The mean of 25 independent draws has a fifth
    // of one draw's spread.
    return low + (high - low) * sum / count;
}

Point drawPointOnElipsis(engine::Random& random, double a, double b, double startAngle, double angleRange, double tilt)
{
    const double angle = startAngle + angleRange * random.uniform();
    // The angle is the ellipse's parameter, not the direction seen from the centre: with a = 2 and
    // b = 1, 45 degrees gives about (1.41, 0.71), which lies at 27 degrees. The tilt is added
    // afterwards.
    Point point{a * std::cos(angle), b * std::sin(angle)};
    return rotateVector(point, tilt);
}

std::optional<int> nextPrime(int number)
{
    constexpr std::array kPrimes{2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,  37,  41,  43,  47,
                                 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113};
    // Keeps the search below from reaching the table's end, where nothing could be dereferenced.
    // It looks strictly above the number, so 7 gives 11.
    if (number < 0 || number >= kPrimes.back())
        return std::nullopt;
    return *std::ranges::upper_bound(kPrimes, number);
}

} // namespace rk
