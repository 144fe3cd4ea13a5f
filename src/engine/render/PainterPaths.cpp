// Shapes and lines. Their edges are smooth because a band one pixel wide fades out along them.
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kHalfPixel = 0.5;
/// How far a sharp bend may stick out, in half widths of its stroke.
constexpr double kMitreLimit = 4;
/// Keeps a corner's straight steps within a tenth of a pixel of the true curve.
constexpr double kStepsPerRootOfRadius = 1.8;
constexpr double kMaxStepsPerCorner = 64;

bool coincide(Point a, Point b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-6;
}

Point normalOf(Point from, Point to)
{
    const Point way = to - from;
    const double length = std::hypot(way.x, way.y);
    return length > 0 ? Point{way.y / length, -way.x / length} : Point{};
}

} // namespace

void Painter::shape(const Shape& shape, Size cornerRadii)
{
    const Bounds box = Bounds::around({}, shape.size());
    const Brush brush = Brush::fillOf(shape);
    if (!brush.isInvisible() && box.width() * box.height() != 0 && shows(box)) {
        // An upright rectangle keeps its hard edges, or a seam would show where two of them meet.
        if (cornerRadii == Size{} && state_.toPixels.b == 0 && state_.toPixels.c == 0) {
            list_.use(nullptr, brush.blendMode);
            quad({}, box, brush);
        } else {
            traceRoundedBox(box, cornerRadii);
            fillPath(brush);
        }
    }
    outline(shape, cornerRadii);
}

void Painter::outline(const Shape& shape, Size cornerRadii)
{
    const double width = shape.strokeWidth;
    if (width <= 0 || !shows(Bounds::around({}, {shape.width() + width, shape.height() + width})))
        return;
    traceRoundedBox(Bounds::around({}, shape.size()), cornerRadii);
    strokePath(width, true, {shape.strokeColor, shape.blendMode});
}

void Painter::line(std::span<const Point> points, double width, const Brush& brush)
{
    path_.clear();
    for (const Point point : points)
        extendPath(point);
    const bool isClosed = path_.size() > 3 && coincide(path_.front(), path_.back());
    if (isClosed)
        path_.pop_back();
    strokePath(width, isClosed, brush);
}

/// Clockwise, from the top left corner.
void Painter::traceRoundedBox(const Bounds& box, Size radii)
{
    const Size half{std::abs(box.width()) / 2, std::abs(box.height()) / 2};
    const Point radius{std::min(radii.width, half.width), std::min(radii.height, half.height)};
    const double wanted = std::ceil(kStepsPerRootOfRadius * std::sqrt(std::max(radius.x, radius.y) * pixelScale()));
    const double steps = wanted > 1 ? std::min(wanted, kMaxStepsPerCorner) : 1;

    path_.clear();
    double quarter = 2;
    for (const Point side : {Point{-1, -1}, Point{1, -1}, Point{1, 1}, Point{-1, 1}}) {
        const Point center{side.x * (half.width - radius.x), side.y * (half.height - radius.y)};
        for (double step = 0; step <= steps; ++step) {
            const double angle = (quarter + step / steps) * std::numbers::pi / 2;
            extendPath(center + Point{radius.x * std::cos(angle), radius.y * std::sin(angle)});
        }
        ++quarter;
    }
    if (path_.size() > 1 && coincide(path_.front(), path_.back()))
        path_.pop_back();
}

/// A step of no length has no direction, so a point on top of the last one is left out.
void Painter::extendPath(Point point)
{
    if (path_.empty() || !coincide(path_.back(), point))
        path_.push_back(point);
}

/// The move, in pixels, that takes a point of the path one pixel away from both its edges.
Point Painter::outwardAt(std::size_t place, bool isClosed) const
{
    const std::size_t count = path_.size();
    const auto pixelAt = [&](std::size_t index) { return state_.toPixels.apply(path_[index % count]); };
    const Point here = pixelAt(place);
    const Point before = normalOf(pixelAt(place + count - 1), here);
    const Point after = normalOf(here, pixelAt(place + 1));
    if (!isClosed && (place == 0 || place == count - 1))
        return place == 0 ? after : before;

    const Point mean = (before + after) * 0.5;
    return mean * (1 / std::max(mean.x * mean.x + mean.y * mean.y, 1 / (kMitreLimit * kMitreLimit)));
}

void Painter::fillPath(const Brush& brush)
{
    const Transform& t = state_.toPixels;
    const double outward = t.a * t.d > t.b * t.c ? kHalfPixel : -kHalfPixel; // A mirror turns the path around.
    const int count = static_cast<int>(path_.size());

    list_.use(nullptr, brush.blendMode);
    const int first = list_.nextIndex();
    for (int place = 0; place < count; ++place) {
        const Point pixel = t.apply(path_[place]);
        const Point fringe = outwardAt(place, true) * outward;
        const int inner = list_.addVertex(pixel - fringe, pixelOf(brush.colorAt(path_[place])));
        list_.addVertex(pixel + fringe, {});

        const int nextInner = first + 2 * ((place + 1) % count);
        list_.addQuad(inner, inner + 1, nextInner + 1, nextInner);
        if (inner != first && nextInner != first)
            list_.addTriangle(first, inner, nextInner);
    }
}

void Painter::strokePath(double width, bool isClosed, const Brush& brush)
{
    // A stroke thinner than a pixel is drawn fainter instead.
    const double pixels = width * pixelScale();
    const double half = std::max(pixels, 1.0) / 2;
    Color color = brush.color;
    color.a *= std::min(pixels, 1.0);
    const Pixel solid = pixelOf(color);
    const int count = static_cast<int>(path_.size());
    constexpr int kAcross = 4;

    list_.use(nullptr, brush.blendMode);
    const int first = list_.nextIndex();
    for (int place = 0; place < count; ++place) {
        const Point pixel = state_.toPixels.apply(path_[place]);
        const Point outward = outwardAt(place, isClosed);
        const int here = list_.addVertex(pixel + outward * (half + kHalfPixel), {});
        list_.addVertex(pixel + outward * (half - kHalfPixel), solid);
        list_.addVertex(pixel - outward * (half - kHalfPixel), solid);
        list_.addVertex(pixel - outward * (half + kHalfPixel), {});

        const int next = first + kAcross * ((place + 1) % count);
        if (isClosed || next != first)
            for (int band = 0; band < kAcross - 1; ++band)
                list_.addQuad(here + band, here + band + 1, next + band + 1, next + band);
    }
}

} // namespace engine
