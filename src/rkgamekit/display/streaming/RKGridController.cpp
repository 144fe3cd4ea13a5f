/*
 * Streams the cells of an image grid through a stage: the buffer holds records of free cells, the
 * stage's update turns them into items through addItem, and removeItem gives their cells back. A
 * cell is marked in occupied_ when its item is made and freed when its record leaves live_, which
 * keeps it from being buffered twice. After the stage has run, update releases cells, measures the
 * boundary and refills the buffer from it. Cell numbers run on in both directions, and only the
 * choice of an image folds them back into the table.
 */
#include "rkgamekit/display/streaming/RKGridController.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "engine/display/Image.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rk {
namespace {

using engine::DisplayObject;
using engine::Point;

StageConfiguration framesOf(const GridOptions& grid, const RKScreenDimensions& screen)
{
    // Offsets are counted in cells and turned into units here: with a width of 320 and an
    // offsetLeft of 1, the insert frame starts 320 units left of the screen. An exit offset that
    // is unset takes the insert offset.
    return {.stageOffsetLeft = screen.screenLeft - grid.offsetLeft * grid.width,
            .stageOffsetRight = screen.screenRight + grid.offsetRight * grid.width,
            .stageOffsetTop = screen.screenTop - grid.offsetTop * grid.height,
            .stageOffsetBottom = screen.screenBottom + grid.offsetBottom * grid.height,
            .stageExitOffsetLeft = screen.screenLeft - grid.exitOffsetLeft.value_or(grid.offsetLeft) * grid.width,
            .stageExitOffsetRight = screen.screenRight + grid.exitOffsetRight.value_or(grid.offsetRight) * grid.width,
            .stageExitOffsetTop = screen.screenTop - grid.exitOffsetTop.value_or(grid.offsetTop) * grid.height,
            .stageExitOffsetBottom =
                screen.screenBottom + grid.exitOffsetBottom.value_or(grid.offsetBottom) * grid.height};
}

GridDimensions dimensionsOf(const GridOptions& grid)
{
    if (!grid.images.empty())
        return {static_cast<int>(grid.images.front().size()), static_cast<int>(grid.images.size())};
    // Both functions are needed; with either one absent the grid is 0 by 0, which the constructor
    // refuses, so imageOf can call getImageForCoordinates unchecked.
    return grid.getGridDimensions && grid.getImageForCoordinates ? grid.getGridDimensions() : GridDimensions{};
}

std::optional<int> imageIndex(int index, int count, bool loops)
{
    // The second remainder is for indexes below 1, where the first can be negative: with 3 images,
    // index 0 gives (-1 + 3) % 3 = 2 and so image 3, and index 4 gives image 1.
    if (loops)
        return 1 + ((index - 1) % count + count) % count;
    return index >= 1 && index <= count ? std::optional(index) : std::nullopt;
}

/// How many cells it takes to cover a window that starts at `start`.
int cellsAcross(double start, double window, double cell)
{
    const double intoFirst = start - std::floor(start / cell) * cell;
    // One for the first cell, then as many as cover what it leaves: with cells of 100, a window of
    // 480 and a start of 50, it is 1 + ceil(430 / 100) = 6.
    return 1 + static_cast<int>(std::ceil((window - cell + intoFirst) / cell));
}

} // namespace

RKGridController::RKGridController(engine::Engine& engine, const RKScreenDimensions& screen, const RKStyle& style,
                                   engine::Group& cellGroup, GridOptions options)
    : RKStage(engine.runtime, screen, cellGroup, {.configuration = framesOf(options, screen)}), random_(engine.random),
      style_(style), screenSize_(screen.size()), options_(std::move(options)), dimensions_(dimensionsOf(options_))
{
    // This must come before loadCoordinate, because imageIndex divides by these counts on a
    // looping axis.
    if (columns() < 1 || rows() < 1)
        throw engine::Error("ERROR : RKGridController : newGridController - a grid needs a row and a column of images");
    if (!(options_.width > 0 && options_.height > 0))
        throw engine::Error("ERROR : RKGridController : newGridController - cells need a width and a height");

    loadCoordinate(options_.xInitial, options_.yInitial);
    RKGridController::update();
}

void RKGridController::update(std::optional<int> /*tick*/)
{
    removedBlanks_.clear();
    RKStage::update();
    // Cells must be released before the boundary is measured, since every live cell widens it and
    // an occupied one is not buffered.
    freeCellsOfLostItems();
    updateBoundary();
    updateBoundaryBuffer();
}

void RKGridController::loadCoordinate(double x, double y)
{
    clearBuffer();
    freeCellsOfLostItems();
    const GridCell first = indexForPosition({x, y});
    const int across = cellsAcross(x, screenSize_.width, options_.width);
    const int down = cellsAcross(y, screenSize_.height, options_.height);
    for (int column = first.column; column < first.column + across; ++column)
        for (int row = first.row; row < first.row + down; ++row)
            addBufferParamsForColumnRow({column, row});
}

GridCell RKGridController::indexForPosition(Point position) const
{
    // Floor, not truncation, keeps the cells equal left of the origin: with a width of 320, x = -1
    // gives column 0, x = 0 column 1 and x = 320 column 2.
    return {1 + static_cast<int>(std::floor(position.x / options_.width)),
            1 + static_cast<int>(std::floor(position.y / options_.height))};
}

Point RKGridController::positionForIndex(GridCell cell) const
{
    return {(cell.column - 0.5) * options_.width, (cell.row - 0.5) * options_.height};
}

RKGridController::ImageIndex RKGridController::imageIndexForIndex(GridCell cell) const
{
    return {imageIndex(cell.column, columns(), options_.loops.x), imageIndex(cell.row, rows(), options_.loops.y)};
}

void RKGridController::setOccupiedForColumnRow(bool isOccupied, GridCell cell)
{
    if (isOccupied)
        occupied_.insert(cell);
    else
        occupied_.erase(cell);
}

void RKGridController::addBufferParamsForColumnRow(GridCell cell)
{
    const ImageIndex index = imageIndexForIndex(cell);
    if (index.column && index.row && !getOccupiedForColumnRow(cell))
        addParamsToBuffer(paramsOf(cell));
}

void RKGridController::addIndexToBoundary(GridCell cell)
{
    const Boundary box = boundary_.value_or(Boundary{cell.column, cell.column, cell.row, cell.row});
    boundary_ = Boundary{std::min(box.minCol, cell.column), std::max(box.maxCol, cell.column),
                         std::min(box.minRow, cell.row), std::max(box.maxRow, cell.row)};
}

void RKGridController::updateBoundary()
{
    const engine::Bounds frame = getInsertFrame();
    boundary_.reset();
    addIndexToBoundary(indexForPosition({frame.xMin, frame.yMin}));
    addIndexToBoundary(indexForPosition({frame.xMax, frame.yMax}));
    for (const LiveCell& live : live_)
        addIndexToBoundary(live.cell);
}

void RKGridController::updateBoundaryBuffer()
{
    if (!boundary_)
        return;
    const auto [left, right, top, bottom] = *boundary_;
    // The buffer is rebuilt from nothing each time, and the box and the ring share no cell, so a
    // free cell is added once.
    clearBuffer();
    bufferBox(*boundary_);

    // The ring: its sides, then its corners.
    for (const int column : {left - 1, right + 1})
        bufferBox({column, column, top, bottom});
    for (const int row : {bottom + 1, top - 1})
        bufferBox({left, right, row, row});
    for (const int column : {left - 1, right + 1})
        for (const int row : {bottom + 1, top - 1})
            addBufferParamsForColumnRow({column, row});
}

DisplayObject& RKGridController::addItem(const StageItemParams& params)
{
    // The trigger is the cell's centre, as paramsOf set it, so rounding down finds the same cell
    // again.
    const GridCell cell = indexForPosition({params.triggerX, params.triggerY});
    const Point center = positionForIndex(cell);
    addIndexToBoundary(cell);
    setOccupiedForColumnRow(true, cell);

    const GridCellImage shown = imageOf(cell);
    const Point offset{shown.offsetX + random_.uniform() * shown.offsetXVariation,
                       shown.offsetY + random_.uniform() * shown.offsetYVariation};
    auto image = shown.image ? style_.newImage(*shown.image) : nullptr;
    if (!image) {
        auto blank = std::make_unique<engine::Rect>(engine::Size{options_.width, options_.height}, center);
        // The braces evaluate from left to right, so the rectangle is referred to before its
        // pointer is moved; moving the pointer leaves the object where it is.
        return *live_.emplace_back(LiveCell{cell, *blank, std::move(blank)}).item;
    }

    image->setPosition(center + offset);
    const auto zIndex =
        options_.getZIndexForItem ? options_.getZIndexForItem(*this, *image, cell.column, cell.row) : std::nullopt;
    DisplayObject& item = group.insert(std::move(image), zIndex ? placeOfZIndex(*zIndex) : engine::Group::kOnTop);
    live_.push_back({cell, item});
    return item;
}

void RKGridController::removeItem(DisplayObject& item)
{
    const auto live = std::ranges::find(live_, &item, [](const LiveCell& each) { return each.item.get(); });
    if (live == live_.end())
        return;
    if (live->blank)
        removedBlanks_.push_back(std::move(live->blank));
    else
        item.removeSelf();
    // The cell is read from the record before erase makes the iterator invalid.
    setOccupiedForColumnRow(false, live->cell);
    live_.erase(live);
}

bool RKGridController::shouldRemoveItem(const DisplayObject& item) const
{
    // A blank is in no group, so its bounds are in the grid's coordinates and need the group's
    // transform; an image's bounds are used as they are.
    const bool isBlank = !item.parent();
    return rectIsOutOfFrame(isBlank ? group.contentTransform().apply(item.contentBounds()) : item.contentBounds());
}

GridCellImage RKGridController::imageOf(GridCell cell)
{
    const auto [column, row] = imageIndexForIndex(cell);
    if (!column || !row)
        return {};
    if (options_.images.empty())
        return options_.getImageForCoordinates(*this, *column, *row);
    const auto& images = options_.images[static_cast<std::size_t>(*row) - 1];
    // A row may be shorter than the first, which sets the number of columns; its missing places
    // are blank.
    return *column <= std::ssize(images) ? images[static_cast<std::size_t>(*column) - 1] : GridCellImage{};
}

StageItemParams RKGridController::paramsOf(GridCell cell) const
{
    const Point center = positionForIndex(cell);
    return {
        .triggerX = center.x, .triggerY = center.y, .triggerWidth = options_.width, .triggerHeight = options_.height};
}

void RKGridController::bufferBox(const Boundary& box)
{
    for (int row = box.minRow; row <= box.maxRow; ++row)
        for (int column = box.minCol; column <= box.maxCol; ++column)
            addBufferParamsForColumnRow({column, row});
}

void RKGridController::freeCellsOfLostItems()
{
    // An image that the game has removed itself stays away for as long as its cell is in view.
    std::erase_if(live_, [this](const LiveCell& live) {
        // The rectangle is worked out from the cell, because the item that had the bounds is gone.
        const bool isFree = !live.item && rectIsOutOfFrame(getItemParamsRect(paramsOf(live.cell)));
        if (isFree)
            setOccupiedForColumnRow(false, live.cell);
        return isFree;
    });
}

} // namespace rk
