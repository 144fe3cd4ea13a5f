// The walk through the tree, and all that is made of quads. Outlines are in PainterPaths.cpp.
#include "engine/render/Painter.hpp"

#include "engine/display/Rect.hpp"
#include "engine/graphics/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Bounds kWholeTexture{0, 0, 1, 1};

/// Easings overshoot, and a broken sum gives NaN, which counts as 0 here.
double saturate(double value)
{
    return value > 0 ? std::min(value, 1.0) : 0;
}

std::uint8_t toByte(double fraction)
{
    // Adding a half rounds to the nearest: 0.5 gives 128. The fraction must already lie between 0
    // and 1, or the cast would not fit a byte.
    return static_cast<std::uint8_t>(fraction * 255 + 0.5);
}

Bounds overlap(const Bounds& one, const Bounds& other)
{
    // Boxes that lie apart give a minimum above the maximum, not an empty box at zero.
    return {std::max(one.xMin, other.xMin), std::max(one.yMin, other.yMin), std::min(one.xMax, other.xMax),
            std::min(one.yMax, other.yMax)};
}

bool isNearly(double value, double other)
{
    return std::abs(value - other) < 1e-3;
}

/// Whether each pixel along one axis falls on exactly one texel.
bool meetsTexels(double firstPixel, double pixels, double texels)
{
    // A picture of 64 texels over 64 pixels matches when it starts at pixel 10, but not at 10.5.
    // The absolute value lets mirrored pictures match too.
    return isNearly(std::abs(pixels), texels) && isNearly(firstPixel, std::round(firstPixel));
}

} // namespace

const DrawList& Painter::paintFrame(const DisplayObject& root, const Letterbox& screen)
{
    list_.clear();
    // Alpha goes back to 1, and the clip starts as the area between the bars.
    state_ = {.toPixels = screen.toPixels, .clip = screen.area};
    screenScale_ = screen.scale;
    paintChild(root);
    return list_;
}

void Painter::paintChild(const DisplayObject& object)
{
    const double alpha = saturate(object.alpha);
    if (!object.isVisible || alpha == 0)
        return;

    // Only a mask changes the clip, so most objects keep and give back the transform and alpha alone.
    const Transform outerPixels = state_.toPixels;
    const double outerAlpha = state_.alpha;
    // The object's own transform applies first, then those of its parents. Alphas multiply, so a
    // child of 0.5 in a parent of 0.5 is drawn at 0.25.
    state_.toPixels = outerPixels * object.transform();
    state_.alpha *= alpha;
    // An object squeezed flat, by a scale of 0 for example, covers no pixels, and its transform
    // lacks the inverse that `tiles` needs.
    if (state_.toPixels.isInvertible()) {
        if (object.mask) {
            // `paintMasked` may leave the mask's state behind, so the clip is put back here, and
            // the transform and alpha below.
            const Bounds outerClip = state_.clip;
            paintMasked(object, *object.mask);
            state_.clip = outerClip;
        } else {
            object.paint(*this);
        }
    }
    state_.toPixels = outerPixels;
    state_.alpha = outerAlpha;
}

void Painter::picture(const Texture& texture, const Bounds& region, const Bounds& box, const Brush& brush)
{
    if (brush.isInvisible() || !shows(box))
        return;
    // This has to come before the quad, which adds its vertices to the last batch.
    list_.use(&texture, brush.blendMode);
    quad(insetAgainstNeighbours(texture, region, box), box, brush);
}

void Painter::tiles(const TextureFill& fill, const Bounds& box, const Brush& brush)
{
    const Size tile = fill.tileSize;
    // Tiles under a pixel on their shorter side would cost a quad each and show no pattern. A side
    // of zero fails here too, before the inverse below would need it.
    const bool fillsPixels = std::min(tile.width, tile.height) * pixelScale() >= 1;
    if (!fill.texture || !fillsPixels || !std::isfinite(fill.offset.x + fill.offset.y) || !shows(box))
        return;

    // The area in tiles, where whole numbers are the tiles' edges. Neighbours share their corners, so no gap opens.
    const Point offset{std::fmod(fill.offset.x, 1), std::fmod(fill.offset.y, 1)};
    // Maps tile numbers to the object's units. With tiles 40 wide and an offset of 0.25, tile 0
    // starts 10 units before the box, so the box's edge shows the texture from a quarter on.
    const Transform fromTiles{.a = tile.width,
                              .d = tile.height,
                              .tx = box.xMin - offset.x * tile.width,
                              .ty = box.yMin - offset.y * tile.height};
    // The clip is brought back into the object's units, so that a huge box costs only the tiles
    // near the screen.
    const Bounds area = fromTiles.inverse().apply(overlap(box, state_.toPixels.inverse().apply(state_.clip)));

    list_.use(fill.texture.get(), brush.blendMode);
    for (double row = std::floor(area.yMin); row < area.yMax; ++row)
        for (double column = std::floor(area.xMin); column < area.xMax; ++column) {
            // An area from 0.25 to 2.5 takes columns 0, 1 and 2; the first shows its texture from
            // 0.25 to 1, the last from 0 to 0.5.
            const Bounds part = overlap(area, {column, row, column + 1, row + 1});
            const Point first = fromTiles.apply(Point{part.xMin, part.yMin});
            const Point last = fromTiles.apply(Point{part.xMax, part.yMax});
            quad({part.xMin - column, part.yMin - row, part.xMax - column, part.yMax - row},
                 {first.x, first.y, last.x, last.y}, brush);
        }
}

double Painter::pixelScale() const
{
    const Transform& t = state_.toPixels;
    // The lengths of the two transformed unit axes, of which the longer counts: scales of 2 and 3
    // give 3, and turning the object changes nothing.
    return std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
}

void Painter::paintMasked(const DisplayObject& object, const Mask& mask)
{
    const Bounds box = Bounds::around({}, mask.size);
    // The mask follows the object's transform but starts at an alpha of 1, because the content
    // already carries the object's alpha and would otherwise fade twice.
    const State ofMask{.toPixels = state_.toPixels * mask.transform()};
    const Bounds covered = ofMask.toPixels.apply(box);
    // Leaving before `beginMask` keeps the begin and end batches in pairs.
    if (!state_.clip.intersects(covered))
        return;

    // Narrowing the clip, not replacing it, keeps a mask inside another from showing more than the
    // outer one.
    state_.clip = overlap(state_.clip, covered);
    list_.beginMask(state_.clip);
    object.paint(*this);
    // Opens the batch that the mask's quad below falls into, so nothing may be painted in between.
    list_.endMask(state_.clip, mask.texture.get());
    state_ = ofMask;
    quad(kWholeTexture, box, {});
}

void Painter::quad(const Bounds& region, const Bounds& box, const Brush& brush)
{
    const Transform& t = state_.toPixels;
    // Worked out once for all corners; a gradient needs a colour for each, and drawing blends
    // between them.
    const Pixel plain = pixelOf(brush.color);
    const auto corner = [&](Point local, Point texel) {
        const Point pixel = t.apply(local);
        return Vertex{static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(texel.x),
                      static_cast<float>(texel.y), brush.gradient ? pixelOf(brush.colorAt(local)) : plain};
    };
    // The corners go around the box, as `addQuad` splits them into the triangles 0, 1, 2 and 0, 2,
    // 3.
    list_.addQuad({corner({box.xMin, box.yMin}, {region.xMin, region.yMin}),
                   corner({box.xMax, box.yMin}, {region.xMax, region.yMin}),
                   corner({box.xMax, box.yMax}, {region.xMax, region.yMax}),
                   corner({box.xMin, box.yMax}, {region.xMin, region.yMax})});
}

/// Filtering reaches half a texel beyond the point that it samples, so a frame keeps that far from what is packed
/// beside it. Where pixels meet texels nothing is filtered, and the inset would only blur.
Bounds Painter::insetAgainstNeighbours(const Texture& texture, const Bounds& region, const Bounds& box) const
{
    if (region == kWholeTexture)
        return region;

    const Transform& t = state_.toPixels;
    const Size texels = texture.pixelSize();
    const Point corner = t.apply(Point{box.xMin, box.yMin});
    // On a turned or skewed picture, rows of pixels cannot follow rows of texels, so both
    // directions get the inset.
    const bool isUpright = t.b == 0 && t.c == 0;
    const bool meetsAcross = isUpright && meetsTexels(corner.x, t.a * box.width(), region.width() * texels.width);
    const bool meetsDown = isUpright && meetsTexels(corner.y, t.d * box.height(), region.height() * texels.height);
    // In a texture 256 texels wide the inset is 0.5 / 256. Half the region is the limit, so a
    // region narrower than a texel shrinks to its middle and does not turn inside out.
    const double x = meetsAcross ? 0 : std::min(0.5 / texels.width, region.width() / 2);
    const double y = meetsDown ? 0 : std::min(0.5 / texels.height, region.height() / 2);
    return {region.xMin + x, region.yMin + y, region.xMax - x, region.yMax - y};
}

Pixel Painter::pixelOf(const Color& color) const
{
    // The colour is multiplied by its alpha here: full red at an alpha of 0.5 becomes 128, 0, 0,
    // 128. Each channel is saturated first, so none can exceed the alpha.
    const double alpha = saturate(color.a) * state_.alpha;
    return {toByte(saturate(color.r) * alpha), toByte(saturate(color.g) * alpha), toByte(saturate(color.b) * alpha),
            toByte(alpha)};
}

} // namespace engine
