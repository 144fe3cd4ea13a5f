// What a streamed grid, and a parallax of such grids, is made from.
#pragma once

#include "engine/base/Geometry.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/display/style/Style.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace rk {

class RKGridController;

/// One value for both axes, or one for each.
template <class T>
struct PerAxis {
    constexpr PerAxis(T both) : x(both), y(both) {}
    constexpr PerAxis(T forX, T forY) : x(forX), y(forY) {}

    T x;
    T y;
};

/// Counted from 1. Cell (1, 1) has its top-left corner on the group's origin.
struct GridCell {
    int column = 1;
    int row = 1;

    friend constexpr auto operator<=>(GridCell, GridCell) = default;
};

struct GridDimensions {
    int columns = 0;
    int rows = 0;
};

struct GridCellImage {
    /// Without one the cell is blank.
    std::optional<ImageDescriptor> image;
    /// From the cell's centre.
    double offsetX = 0;
    double offsetY = 0;
    /// Up to this much is added by chance, each time that the cell comes on stage.
    double offsetXVariation = 0;
    double offsetYVariation = 0;
};

struct GridOptions {
    /// Row by row. The first row's length is the number of columns.
    std::vector<std::vector<GridCellImage>> images;
    /// The size of a cell.
    double width = 320;
    double height = 480;

    // How many cells the insert frame reaches beyond the screen.
    double offsetLeft = 0;
    double offsetRight = 0;
    double offsetTop = 0;
    double offsetBottom = 0;
    // The same for the remove frame; by default, as far.
    std::optional<double> exitOffsetLeft;
    std::optional<double> exitOffsetRight;
    std::optional<double> exitOffsetTop;
    std::optional<double> exitOffsetBottom;

    double xInitial = 0;
    double yInitial = 0;
    PerAxis<bool> loops = true;

    // These two stand in for `images`.
    std::function<GridCellImage(RKGridController&, int imageColumn, int imageRow)> getImageForCoordinates;
    std::function<GridDimensions()> getGridDimensions;
    /// A new image's position among the group's children, from 1 at the back; nothing for the top.
    std::function<std::optional<int>(RKGridController&, engine::DisplayObject& image, int column, int row)>
        getZIndexForItem;
};

struct ParallaxLayerStyle {
    GridOptions grid;
    double layerXOffset = 0;
    double layerYOffset = 0;
    /// The layer's share of every movement.
    PerAxis<double> velocityFactor = 1;
    /// Its position among the layers made so far, from 1 at the back.
    int zIndex = 1;
};

struct ParallaxStyle {
    std::vector<ParallaxLayerStyle> layers;
    /// Of the drift: units per frame, and its direction.
    double velocity = 1;
    engine::Point orientation{-1, 0};
};

struct ParallaxParams {
    Style<ParallaxStyle> style;
    StyleSheetSource styleSheet;
};

/// The place in a group of a position that is counted from 1.
constexpr std::size_t placeOfZIndex(int zIndex)
{
    return zIndex > 1 ? static_cast<std::size_t>(zIndex) - 1 : 0;
}

} // namespace rk
