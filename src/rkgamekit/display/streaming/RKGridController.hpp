// An endless or bounded grid of equal cells, of which only those near the screen are alive. After each update it fills
// its stage's buffer with the free cells in view and one ring around them. The owner moves the group, then updates.
#pragma once

#include "engine/display/Rect.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/display/streaming/GridOptions.hpp"
#include "rkgamekit/display/streaming/RKStage.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace rk {

class RKGridController : public RKStage {
public:
    /// A box of cells, its edges included.
    struct Boundary {
        int minCol = 0;
        int maxCol = 0;
        int minRow = 0;
        int maxRow = 0;
    };

    /// The column and the row of the image table. An axis that does not loop has none beyond the table.
    struct ImageIndex {
        std::optional<int> column;
        std::optional<int> row;
    };

    /// Brings the cells at the initial position on stage. Throws for a grid without cells, or cells without a size.
    RKGridController(engine::Engine& engine, const RKScreenDimensions& screen, const RKStyle& style,
                     engine::Group& cellGroup, GridOptions options);

    /// Always counts one tick.
    void update(std::optional<int> tick = std::nullopt) override;
    /// Fills the buffer for a screenful whose top-left corner is at that position of the grid.
    void loadCoordinate(double x, double y);

    int columns() const { return dimensions_.columns; }
    int rows() const { return dimensions_.rows; }
    double maxWidth() const { return columns() * options_.width; }
    double maxHeight() const { return rows() * options_.height; }
    PerAxis<bool> getLoops() const { return options_.loops; }

    GridCell indexForPosition(engine::Point position) const;
    /// The cell's centre.
    engine::Point positionForIndex(GridCell cell) const;
    ImageIndex imageIndexForIndex(GridCell cell) const;

    bool getOccupiedForColumnRow(GridCell cell) const { return occupied_.contains(cell); }
    void setOccupiedForColumnRow(bool isOccupied, GridCell cell);
    /// Skips a cell that is occupied or lies outside the grid.
    void addBufferParamsForColumnRow(GridCell cell);

    /// The smallest box that holds the insert frame and every live cell.
    const std::optional<Boundary>& boundary() const { return boundary_; }
    void addIndexToBoundary(GridCell cell);
    void updateBoundary();
    void updateBoundaryBuffer();

private:
    struct LiveCell {
        GridCell cell;
        Item item;
        /// The item of a blank cell: it has the cell's place and size, and is in no group.
        std::unique_ptr<engine::Rect> blank;
    };

    engine::DisplayObject& addItem(const StageItemParams& params) override;
    void removeItem(engine::DisplayObject& item) override;
    bool shouldRemoveItem(const engine::DisplayObject& item) const override;

    GridCellImage imageOf(GridCell cell);
    StageItemParams paramsOf(GridCell cell) const;
    void bufferBox(const Boundary& box);
    void freeCellsOfLostItems();

    engine::Random& random_;
    const RKStyle& style_;
    engine::Size screenSize_;
    GridOptions options_;
    GridDimensions dimensions_;

    std::set<GridCell> occupied_;
    std::vector<LiveCell> live_;
    /// Kept until the next update, so that listeners can still read them.
    std::vector<std::unique_ptr<engine::Rect>> removedBlanks_;
    std::optional<Boundary> boundary_;
};

} // namespace rk
