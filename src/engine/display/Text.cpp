/*
 * Breaks text into lines, sizes the shape's box to them and paints them from a cached texture. A
 * change of text, font size or box goes through `layOut`, which drops the raster; `paint` makes a
 * new one when it is next visible, or when the zoom asks for another scale. Layout is in the
 * text's own units, and the raster in texels, which are those units times `scale`.
 */
#include "engine/display/Text.hpp"

#include "engine/graphics/LineBreaking.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kStandardFontSize = 16;

/// With two texels to the pixel, letters stay crisp wherever between pixels they stand, and need not be snapped.
constexpr double kOversampling = 2;
constexpr double kMaxRasterSide = 4096;
/// Room for the parts of letters that stick out of their line, as a fraction of the font size.
constexpr double kOverhang = 0.25;

// In the text's units, so the relief grows with the letters when the object is zoomed.
constexpr double kEmbossOffset = 0.75;
constexpr double kFaintEmboss = 0.08;
constexpr double kStrongEmboss = 0.5;

/// Follows an object's zoom in steps of √2, so that a transition rasterises a few times and not in every frame.
double rasterScaleFor(const Painter& painter)
{
    const double zoom = std::clamp(painter.pixelScale() / painter.screenScale(), 0.25, 4.0);
    // A zoom of 1.5 has a doubled log2 of about 1.17, which rounds to 1 and gives √2.
    return kOversampling * painter.screenScale() * std::exp2(std::round(2 * std::log2(zoom)) / 2);
}

} // namespace

Text::Text(Fonts& fonts, TextOptions options) : Shape({}), font_(fonts.font(options.font)), options_(std::move(options))
{
    setPosition({options_.x, options_.y});
    // The setter replaces a size that is not positive, and does the first layout.
    setFontSize(options_.fontSize);
}

void Text::setText(std::string text)
{
    // Writing the same text again keeps the raster.
    if (text == options_.text)
        return;
    options_.text = std::move(text);
    layOut();
}

void Text::setFontSize(double size)
{
    options_.fontSize = size > 0 ? size : kStandardFontSize;
    layOut();
}

void Text::setWidth(double width)
{
    options_.width = width;
    layOut();
}

void Text::setHeight(double height)
{
    options_.height = height;
    layOut();
}

void Text::layOut()
{
    lines_ = breakLines(text(), *font_, fontSize(), options_.width);

    Size box{options_.width, options_.height};
    // Without a given width, the box is as wide as its longest line.
    if (options_.width <= 0)
        for (const std::string& line : lines_)
            box.width = std::max(box.width, font_->widthOf(line, fontSize()));
    if (options_.height <= 0)
        box.height = static_cast<double>(lines_.size()) * font_->lineHeight(fontSize());
    resize(box);
    raster_ = {};
}

void Text::paint(Painter& painter) const
{
    const double margin = kOverhang * fontSize();
    const Size padded{width() + 2 * margin, height() + 2 * margin};
    if (text().empty() || !painter.shows(Bounds::around({}, padded)))
        return;

    // Long text gives up sharpness to stay within the texture limit: a padded side of 2048 allows
    // a scale of 2 at most.
    const double scale = std::min(rasterScaleFor(painter), kMaxRasterSide / std::max(padded.width, padded.height));
    if (!(scale > 0))
        return;
    // Comparing exactly is enough, as zooms within one step yield the very same scale.
    if (raster_.scale != scale)
        raster_ = rasterise(scale);

    const auto paintAt = [&](double offset, const Brush& brush) {
        const Bounds box = Transform{.tx = offset, .ty = offset}.apply(raster_.box);
        painter.picture(*raster_.texture, {0, 0, 1, 1}, box, brush);
    };
    if (isEmbossed()) {
        const Color& ink = fillColor();
        // Light falls below and to the right, shade above and to the left, both under the letters.
        // Bright ink gets the strong shade, dark ink the strong light.
        const bool isBright = (ink.r + ink.g + ink.b) / 3 > 0.5;
        paintAt(kEmbossOffset, {{1, 1, 1, ink.a * (isBright ? kFaintEmboss : kStrongEmboss)}});
        paintAt(-kEmbossOffset, {{0, 0, 0, ink.a * (isBright ? kStrongEmboss : kFaintEmboss)}});
    }
    paintAt(0, Brush::fillOf(*this));
}

Text::Raster Text::rasterise(double scale) const
{
    const double size = fontSize() * scale;
    const double margin = std::floor(kOverhang * size);
    // A given height cuts the text off at its lower edge, so no room is added there.
    const double marginBelow = options_.height > 0 ? 0 : margin;
    // At font size 16 and scale 2 the margin is 8 texels, and a width of 100 takes 200 + 16.
    const Size pixels{std::ceil(width() * scale) + 2 * margin, std::ceil(height() * scale) + margin + marginBelow};

    // The texture belongs to this text and is dropped with each change, so it may read the text later.
    const auto drawLines = [this, scale, size, margin, pixels] {
        Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        const double share = align() == TextAlign::left ? 0 : align() == TextAlign::center ? 0.5 : 1;
        double top = margin;
        for (auto line = lines_.begin(); line != lines_.end() && top < pixels.height; ++line) {
            // Alignment shares out the free width: a centred line of 120 in 200 starts 40 after
            // the margin.
            const double left = margin + share * (width() * scale - font_->widthOf(*line, size));
            font_->draw(*line, size, {left, top + font_->ascent(size)}, bitmap);
            top += font_->lineHeight(size);
        }
        return bitmap;
    };

    // Moves the corner out by the margin, so that the layout box, not the bitmap, stays centred on
    // the object. The far corner follows from the rounded texel size, which keeps the letters from
    // being stretched.
    const Point corner{-width() / 2 - margin / scale, -height() / 2 - margin / scale};
    return {std::make_shared<Texture>(pixels, scale, drawLines),
            scale,
            {corner.x, corner.y, corner.x + pixels.width / scale, corner.y + pixels.height / scale}};
}

} // namespace engine
