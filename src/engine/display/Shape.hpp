// The base of everything that has a fill: rectangles, circles, pictures and sprites.
#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Rare.hpp"

#include <memory>
#include <optional>

namespace engine {

class Texture;

enum class BlendMode { normal, add, multiply, screen };

struct Gradient {
    enum class Direction { down, up, right, left };

    Color color1;
    Color color2;
    /// The way from the first colour to the second.
    Direction direction = Direction::down;
};

class Shape : public DisplayObject {
public:
    BlendMode blendMode = BlendMode::normal;

private:
    // Painted from every frame, so they come before the outline, which few shapes have.
    Size size_;
    Color fillColor_;
    Rare<Gradient> gradient_;

public:
    /// An outline along the edge of a rectangle or a circle, half inside and half outside.
    double strokeWidth = 0;
    Color strokeColor;

    const Color& fillColor() const { return fillColor_; }
    /// Replaces a gradient.
    void setFillColor(const Color& color) override
    {
        fillColor_ = color;
        gradient_.reset();
    }

    /// Null for a plain fill.
    const Gradient* gradient() const { return gradient_ ? &*gradient_ : nullptr; }
    void setGradient(const Gradient& gradient) { gradient_ = gradient; }

    Size size() const override { return size_; }
    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

protected:
    explicit Shape(Size size) : size_(size) {}

    void resize(Size size) { size_ = size; }
    std::optional<Bounds> localBounds() const override { return Bounds::around({}, size_); }
};

} // namespace engine
