/*
 * Lays copies of a picture side by side until they cover a length and reach a least number, then
 * squeezes the line to that length unless its scale is constrained. The TiledImage constructor
 * describes a row and a column as runs and nests them when both are wanted, so that a block is a
 * column of rows. The nested groups own the tiles, while the image keeps plain pointers to them in
 * the order of making. Colouring, playing, pausing and changing the sequence all walk that list,
 * so a tile must not leave its group while the image is in use.
 */
#include "rkgamekit/display/images/TiledImage.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/display/style/Explained.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

using engine::DisplayObject;

/// Pieces laid edge to edge along one axis.
struct Run {
    bool isHorizontal;
    double length;
    int leastCount;
    // May be negative, which makes the pieces overlap, as long as a piece and its gap together
    // still come to more than 0.
    double gap;
    bool constrainScale;
    // For messages.
    std::string_view operation;
    std::string_view step;

    bool isWanted() const { return length > 0 || leastCount > 0; }
};

std::unique_ptr<engine::Group> lay(const Run& run, const std::function<std::unique_ptr<DisplayObject>()>& makePiece)
{
    auto line = std::make_unique<engine::Group>();
    double covered = 0;
    // Both demands must be met. Pieces of 30 without a gap cover a length of 100 with four, at 0,
    // 30, 60 and 90; a least count of 5 adds another. The four cover 120 and are then squeezed to
    // 100, unless constrainScale lets them overhang.
    for (int count = 0; covered < run.length || count < run.leastCount; ++count) {
        DisplayObject& piece = line->insert(makePiece());
        piece.setPosition(run.isHorizontal ? engine::Point{covered, 0} : engine::Point{0, covered});
        const double step = (run.isHorizontal ? piece.contentWidth() : piece.contentHeight()) + run.gap;
        // Without this check a step of 0 or less would never cover the length, and the loop would
        // not end. Written as a negation, it also catches a step that is not a number.
        if (!(step > 0))
            throw engine::Error(fmt::format("ERROR: Style : {} - {} is negative", run.operation, run.step));
        covered += step;
    }

    // A run that was laid by count alone has no length to be squeezed to.
    if (!run.constrainScale && run.length > 0)
        run.isHorizontal ? line->setWidth(run.length) : line->setHeight(run.length);
    return line;
}

std::unique_ptr<engine::Image> newSpriteTile(const Sheets& sheets, const TiledSpriteParams& options)
{
    auto sprite = sheets.newSprite(options.imageSheet, options.sequenceData);
    if (!options.sequenceName.empty())
        sprite->setSequence(options.sequenceName);
    return sprite;
}

// The cast holds because TiledSprite passes newSpriteTile as its maker, so its list contains
// nothing but sprites.
engine::Sprite& asSprite(engine::Image* tile)
{
    return static_cast<engine::Sprite&>(*tile);
}

} // namespace

TiledImage::TiledImage(const TiledImageStyle& layout, const TileMaker& makeTile)
{
    const Run row{.isHorizontal = true,
                  .length = layout.width,
                  .leastCount = layout.horizontalTiles,
                  .gap = layout.tileOffsetX,
                  .constrainScale = layout.constrainScale,
                  .operation = "addNewHorizontalLine",
                  .step = "tileOffsetX + tile width"};
    // The messages depend on the row because the pieces of this column are whole rows in a block,
    // but single tiles otherwise.
    const Run column{.isHorizontal = false,
                     .length = layout.height,
                     .leastCount = layout.verticalTiles,
                     .gap = layout.tileOffsetY,
                     .constrainScale = layout.constrainScale,
                     .operation = row.isWanted() ? "addNewBlock" : "addNewVerticalLine",
                     .step = row.isWanted() ? "tileOffsetY + line height" : "tileOffsetY + tile height"};

    const auto layTiles = [&](const Run& run) {
        const std::string failure = fmt::format("ERROR : Style : {} - invalid tile image", run.operation);
        return lay(run, [&] {
            auto tile = makeOrExplain(failure, makeTile);
            // Noted before the tile's ownership passes to the line. In a block this gives the
            // tiles row by row.
            images_.push_back(tile.get());
            return tile;
        });
    };

    // The runs start at 0 and go one way. This is what centres the whole on the group's position,
    // in place of the first tile.
    anchorChildren = true;
    // If neither run is wanted, the column is laid with no length and no count, which gives an
    // empty group and makes no tile.
    if (row.isWanted() && column.isWanted())
        insert(lay(column, [&] { return layTiles(row); }));
    else
        insert(layTiles(row.isWanted() ? row : column));
}

void TiledImage::setFillColor(const engine::Color& color)
{
    for (engine::Image* tile : images_)
        tile->setFillColor(color);
}

TiledSprite::TiledSprite(const Sheets& sheets, const TiledSpriteParams& options)
    : TiledImage({.width = options.width,
                  .height = options.height,
                  .tileOffsetX = options.tileOffsetX,
                  .tileOffsetY = options.tileOffsetY},
                 [&] { return newSpriteTile(sheets, options); })
{}

void TiledSprite::play()
{
    for (engine::Image* tile : images())
        asSprite(tile).play();
}

void TiledSprite::pause()
{
    for (engine::Image* tile : images())
        asSprite(tile).pause();
}

void TiledSprite::setSequence(std::string_view name)
{
    for (engine::Image* tile : images())
        asSprite(tile).setSequence(name);
}

} // namespace rk
