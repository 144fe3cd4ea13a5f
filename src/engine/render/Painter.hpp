// Turns a display tree into a draw list. It walks the tree, and each object paints itself, in its own coordinates, with
// the calls below. What lies off the screen or cannot be seen adds nothing to the list.
#pragma once

#include "engine/render/Brush.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Letterbox.hpp"

#include <span>
#include <vector>

namespace engine {

struct TextureFill;

class Painter {
public:
    /// The list is good until the next call.
    const DrawList& paintFrame(const DisplayObject& root, const Letterbox& screen);

    /// A child of the object that is being painted, with its own transform, alpha and mask.
    void paintChild(const DisplayObject& object);

    /// Stretches a region of a texture, given in fractions of it, over a box.
    void picture(const Texture& texture, const Bounds& region, const Bounds& box, const Brush& brush);
    void tiles(const TextureFill& fill, const Bounds& box, const Brush& brush);
    /// The fill and the outline of a shape whose corners are quarters of an ellipse with these radii.
    void shape(const Shape& shape, Size cornerRadii);
    /// Only the outline.
    void outline(const Shape& shape, Size cornerRadii);
    /// A chain that ends on its first point is closed.
    void line(std::span<const Point> points, double width, const Brush& brush);

    /// Whether any of a box is on the screen.
    bool shows(const Bounds& box) const { return state_.clip.intersects(state_.toPixels.apply(box)); }
    /// Pixels per content unit of the screen, and per unit of the object that is being painted.
    double screenScale() const { return screenScale_; }
    double pixelScale() const;

private:
    struct State {
        Transform toPixels;
        double alpha = 1;
        /// The pixels that can still show.
        Bounds clip;
    };

    void paintMasked(const DisplayObject& object, const Mask& mask);
    void quad(const Bounds& region, const Bounds& box, const Brush& brush);
    Bounds insetAgainstNeighbours(const Texture& texture, const Bounds& region, const Bounds& box) const;

    void traceRoundedBox(const Bounds& box, Size radii);
    void extendPath(Point point);
    Point outwardAt(std::size_t place, bool isClosed) const;
    void fillPath(const Brush& brush);
    void strokePath(double width, bool isClosed, const Brush& brush);

    Pixel pixelOf(const Color& color) const;

    DrawList list_;
    State state_;
    double screenScale_ = 1;
    /// The outline that is being filled or stroked.
    std::vector<Point> path_;
};

} // namespace engine
