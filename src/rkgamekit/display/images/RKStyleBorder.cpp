// RKStyle's border: four edges and four corners around an area.
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/display/style/Explained.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <algorithm>
#include <cmath>

namespace rk {
namespace {

using engine::DisplayObject;

/// Which way from the centre a piece lies on one axis.
enum class Side { start, middle, end };

// An edge has middle on one axis and a corner on neither. The pointer to a member lets a single
// loop serve all eight pieces.
struct Place {
    std::optional<BorderPiece> BorderStyle::*piece;
    Side horizontal;
    Side vertical;
};

/// In the order of drawing, so that the corners lie over the edges.
constexpr Place kPlaces[] = {
    {&BorderStyle::topBorder, Side::middle, Side::start},    {&BorderStyle::bottomBorder, Side::middle, Side::end},
    {&BorderStyle::leftBorder, Side::start, Side::middle},   {&BorderStyle::rightBorder, Side::end, Side::middle},
    {&BorderStyle::topLeftCorner, Side::start, Side::start}, {&BorderStyle::topRightCorner, Side::end, Side::start},
    {&BorderStyle::bottomRightCorner, Side::end, Side::end}, {&BorderStyle::bottomLeftCorner, Side::start, Side::end}};

/// The box along one axis, with a piece's insets at its two ends.
struct Span {
    double size;
    double startInset;
    double endInset;

    // Insets that together exceed the size leave no room, not a negative length: 100 with insets
    // of 60 and 60 gives 0.
    double room() const { return std::max(0.0, size - startInset - endInset); }

    /// The centre of something of that length. In the middle it keeps to the first inset that it has.
    double centerOf(double length, Side side) const
    {
        // Positions count from the middle of the box. With a size of 100, a length of 20 and a
        // start inset of 5, the centre is (20 - 100) / 2 + 5 = -35, so the piece reaches from -45
        // to -25, and the box begins at -50.
        if (side == Side::start || (side == Side::middle && startInset != 0))
            return (length - size) / 2 + startInset;
        if (side == Side::end || endInset != 0)
            return (size - length) / 2 - endInset;
        return 0;
    }
};

void scaleToFit(DisplayObject& image, const BorderPiece& piece)
{
    // At an odd number of quarter turns the image's own x axis runs down the screen, so yScale
    // governs the width seen there. An image of 40 by 10 turned by 90 degrees measures 10 by 40,
    // and a wanted width of 20 sets yScale to 2.
    const bool isOnItsSide = std::fmod(std::round(image.rotation / 90), 2) != 0;
    // Measured before either scale is set, since the first assignment can change the bounds that
    // the second divides by. The scales are replaced, not multiplied, so the image must come in
    // unscaled.
    const engine::Bounds natural = image.contentBounds();
    if (piece.width)
        (isOnItsSide ? image.yScale : image.xScale) = *piece.width / natural.width();
    if (piece.height)
        (isOnItsSide ? image.xScale : image.yScale) = *piece.height / natural.height();
}

std::unique_ptr<DisplayObject> newPicture(const RKStyle& style, const BorderPiece& piece)
{
    // Tiling wins over scaling. A missing width or height becomes 0, which asks TiledImage for no
    // length on that axis, so only the tile count applies there.
    if (piece.tiled)
        return style.newTiledImage({.image = piece.image,
                                    .width = piece.width.value_or(0),
                                    .height = piece.height.value_or(0),
                                    .tileOffsetX = piece.tileOffsetX,
                                    .tileOffsetY = piece.tileOffsetY,
                                    .horizontalTiles = piece.horizontalTiles,
                                    .verticalTiles = piece.verticalTiles,
                                    .constrainScale = piece.constrainScale});
    auto image = style.newImage(piece.image);
    if (image && piece.scaled)
        scaleToFit(*image, piece);
    return image;
}

// Takes the piece by value because it fills in missing lengths, which must not reach the style's
// own record.
std::unique_ptr<DisplayObject> newPiece(const RKStyle& style, BorderPiece piece, const Place& place, engine::Size box)
{
    const bool runsAcross = place.horizontal == Side::middle;
    const bool runsDown = place.vertical == Side::middle;

    // An edge lies flush with its side: only the insets along it count.
    const Span across = runsDown ? Span{box.width, 0, 0} : Span{box.width, piece.insetLeft, piece.insetRight};
    const Span down = runsAcross ? Span{box.height, 0, 0} : Span{box.height, piece.insetTop, piece.insetBottom};
    // A length given by the style stands. Otherwise the edge fills what its insets leave: a box of
    // 200 with insets of 10 and 10 gives 180.
    if (runsAcross && !piece.width)
        piece.width = across.room();
    if (runsDown && !piece.height)
        piece.height = down.room();

    auto picture =
        makeOrExplain("ERROR : RKStyle : newBorder - cant find border image", [&] { return newPicture(style, piece); });
    // This comes on top of any fitting and before the measuring below, so that a corner is placed
    // by its final size. Along its run an edge is placed by its nominal length instead.
    picture->xScale *= piece.xScale;
    picture->yScale *= piece.yScale;
    picture->setPosition({across.centerOf(runsAcross ? *piece.width : picture->contentWidth(), place.horizontal),
                          down.centerOf(runsDown ? *piece.height : picture->contentHeight(), place.vertical)});
    return picture;
}

} // namespace

BorderStyle borderOfSheet(const SpriteSheet& sheet, const std::string& prefix, double inset, EdgeFill edges)
{
    const bool isTiled = edges == EdgeFill::tiled;
    const auto edge = [&](const char* name, bool across) {
        // An edge is either tiled or scaled, and the inset applies at both of its ends. An inset
        // of 16 in a box 200 wide leaves newPiece a top edge of 168.
        BorderPiece piece{.image = sheet.frame(prefix + name), .tiled = isTiled, .scaled = !isTiled};
        (across ? piece.insetLeft : piece.insetTop) = inset;
        (across ? piece.insetRight : piece.insetBottom) = inset;
        return piece;
    };
    const auto corner = [&](const char* name) { return BorderPiece{.image = sheet.frame(prefix + name)}; };
    return {.topBorder = edge("border_top", true),
            .bottomBorder = edge("border_bottom", true),
            .leftBorder = edge("border_left", false),
            .rightBorder = edge("border_right", false),
            .topLeftCorner = corner("corner_topleft"),
            .topRightCorner = corner("corner_topright"),
            .bottomRightCorner = corner("corner_botright"),
            .bottomLeftCorner = corner("corner_botleft")};
}

std::unique_ptr<engine::Group> RKStyle::newBorder(const BorderParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kBorder, "newBorder");
    const engine::Size size = options.sizeOr(screen_.size());

    auto border = std::make_unique<engine::Group>();
    border->add<engine::Rect>(size).isVisible = false; // Makes the bounds span the box, whichever pieces there are.
    // The pieces are placed around the group's origin, so setting the group's position afterwards
    // carries the whole border along. Pieces that the style lacks are skipped.
    for (const Place& place : kPlaces)
        if (const auto& piece = style.*place.piece)
            border->insert(newPiece(*this, *piece, place, size));
    border->setPosition(options.centerOr(screen_.center()));
    return border;
}

} // namespace rk
