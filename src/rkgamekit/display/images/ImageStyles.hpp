// The records and options of tiled images, gradients, backgrounds and borders.
#pragma once

#include "engine/display/Shape.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/display/style/Style.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rk {

/// A width or a count makes a row, a height or a count a column, and both together a block.
struct TiledImageStyle {
    ImageDescriptor image;
    /// The lengths to cover.
    double width = 0;
    double height = 0;
    /// The gap after each tile; it may be negative.
    double tileOffsetX = 0;
    double tileOffsetY = 0;
    /// The least numbers of tiles.
    int horizontalTiles = 0;
    int verticalTiles = 0;
    /// Keeps the tiles at their own size, where otherwise they are squeezed to exactly the lengths.
    bool constrainScale = false;

    /// The same tiles over other lengths, where those are given.
    TiledImageStyle covering(std::optional<double> newWidth, std::optional<double> newHeight) const
    {
        TiledImageStyle copy = *this;
        copy.width = newWidth.value_or(width);
        copy.height = newHeight.value_or(height);
        return copy;
    }
};

struct TiledSpriteParams {
    std::shared_ptr<const engine::ImageSheet> imageSheet;
    std::vector<engine::Sequence> sequenceData;
    /// The first sequence when empty.
    std::string sequenceName;
    double width = 0;
    double height = 0;
    double tileOffsetX = 0;
    double tileOffsetY = 0;
};

struct GradientStyle {
    engine::Color initialColor;
    engine::Color finalColor;
    engine::Gradient::Direction orientation = engine::Gradient::Direction::down;
};

struct GradientParams {
    Style<GradientStyle> style;
    StyleSheetSource styleSheet;
    /// The screen's when absent.
    std::optional<double> width;
    std::optional<double> height;
};

/// The first of `tiled`, `image` and `color` that is given counts.
struct BackgroundStyle {
    std::optional<TiledImageStyle> tiled;
    std::optional<ImageDescriptor> image;
    /// Keeps the image at its own size, where otherwise it covers the screen.
    bool constrainScale = false;
    std::optional<engine::Color> color;
    /// The size of the coloured rectangle.
    std::optional<double> width;
    std::optional<double> height;
};

struct BackgroundParams {
    Style<BackgroundStyle> style;
    StyleSheetSource styleSheet;
    /// The style's when absent.
    std::optional<double> width;
    std::optional<double> height;
};

/// An edge or a corner of a border. Unless it is tiled or scaled, its image keeps its own size.
struct BorderPiece {
    ImageDescriptor image;
    bool tiled = false;
    bool scaled = false;
    double insetLeft = 0;
    double insetRight = 0;
    double insetTop = 0;
    double insetBottom = 0;
    /// An edge without a length of its own runs from inset to inset.
    std::optional<double> width;
    std::optional<double> height;
    double xScale = 1;
    double yScale = 1;

    // For a tiled piece, as in TiledImageStyle.
    double tileOffsetX = 0;
    double tileOffsetY = 0;
    int horizontalTiles = 0;
    int verticalTiles = 0;
    bool constrainScale = false;
};

struct BorderStyle {
    std::optional<BorderPiece> topBorder;
    std::optional<BorderPiece> bottomBorder;
    std::optional<BorderPiece> leftBorder;
    std::optional<BorderPiece> rightBorder;
    std::optional<BorderPiece> topLeftCorner;
    std::optional<BorderPiece> topRightCorner;
    std::optional<BorderPiece> bottomRightCorner;
    std::optional<BorderPiece> bottomLeftCorner;
};

/// How the edges of a border cover the length between its corners.
enum class EdgeFill { stretched, tiled };

/// Eight pieces of one sheet whose frames share a prefix: `border_top`, `border_bottom`, `border_left`,
/// `border_right`, `corner_topleft`, `corner_topright`, `corner_botright` and `corner_botleft` after it. The corners
/// keep their size, and the edges run between them, `inset` in from each end.
BorderStyle borderOfSheet(const SpriteSheet& sheet, const std::string& prefix, double inset,
                          EdgeFill edges = EdgeFill::stretched);

/// The options of what frames an area. The centre and the size are the screen's when absent.
template <class Record>
struct FrameParams {
    Style<Record> style;
    StyleSheetSource styleSheet;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;

    engine::Point centerOr(engine::Point center) const { return {x.value_or(center.x), y.value_or(center.y)}; }
    engine::Size sizeOr(engine::Size size) const { return {width.value_or(size.width), height.value_or(size.height)}; }
};

using BorderParams = FrameParams<BorderStyle>;

} // namespace rk
