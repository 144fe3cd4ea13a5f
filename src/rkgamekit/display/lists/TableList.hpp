// What a table view does whatever its data is: it makes as many rows as fill the view and two more, moves a row that
// leaves one end to the other and has it show the next entry, highlights a held row, tells of taps, glides on after a
// flick with friction and bounces back at its ends, and keeps the header of the category at the top in view.
//
// Each list keeps the state of its own touches and glides, so that rows of one list never move another. RKTableView
// adds the data.
#pragma once

#include "engine/base/Signal.hpp"
#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"
#include "engine/time/Transitions.hpp"
#include "rkgamekit/display/lists/TableRow.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rk {

enum class TypeData { data, header };

/// Where an entry stands among the rows.
struct ItemPlace {
    TypeData typeData = TypeData::data;
    double xInit = 0;
    double yInit = 0;
};

/// The group of the rendered rows, which moves to scroll.
class TableRowsGroup : public engine::Group {
public:
    /// Its y at rest.
    double yInit = 0;
};

/// A header that floats above the rows, and stays at the top of the view while its category is under it.
class TableHeader : public engine::Group {
public:
    /// The y of its entry among the rows.
    double yInit = 0;
    double headerHeight = 0;
};

/// Makes the content that a row or a header shows for an entry.
using TableContent = std::function<std::unique_ptr<engine::DisplayObject>()>;

class TableList : public engine::Group {
public:
    /// A header entry is this high; a row, `rowSize`.
    static constexpr double kHeaderSize = 24;

    TableList(engine::Engine& engine, TableRowLook renderParams, double rowSize);
    ~TableList() override;

    // The list's own operations.

    /// Glides toward the top and settles there with the bounce. `y` is only kept, and `time` has no effect.
    void scrollTo(double y = 0, double time = 0);
    /// From now on a tapped row stays highlighted after its release, until another row is tapped.
    void enableSelected() { isSelectionMode_ = true; }
    /// Stops every step and the bounce, and removes the rows and headers, each after it has stopped answering. The
    /// list does nothing from then on, and `listItems` is gone.
    void cleanUp();

    // The steps of which the list is made. Each frame step runs while it is registered.

    /// Once a press has lasted long enough, highlights the pressed row.
    void showHighlight(const engine::FrameEvent& event);
    /// Without a row, makes one for the entry; with one, gives it the entry's content and number.
    TableRow& render(TableRow* row, int id);
    /// Makes the first `numRender` rows, each at its entry's place.
    void createRender();
    /// Moves rows from the end that has left the view to the end that has a gap.
    void updateRender();
    /// Answers a row's touches: dragging, taps and the highlight. True, or what `onRelease` said of a tap.
    bool newListItemHandler(TableRow& row, const engine::TouchEvent& event);
    /// A row with that content, that answers its touches through this list.
    std::unique_ptr<TableRow> newListItem(const TableRowLook& look, std::unique_ptr<engine::DisplayObject> content,
                                          int id);
    /// Glides on, slows down, and bounces at an end.
    void scrollList(const engine::FrameEvent& event);
    /// Places the floating headers. Without headers it does nothing.
    void moveCat();
    /// Notes the speed of the rows between two frames.
    void trackVelocity(const engine::FrameEvent& event);

    // Its fields.

    double top = 0;
    double bottom = 0;
    double rowSize;
    /// The floating headers, one for each category.
    std::vector<TableHeader*> c;
    TableRowsGroup& listItems;
    /// The height of the view.
    double viewSize = 0;
    /// How many rows exist.
    int numRender = 0;
    TableRowLook renderParams;
    /// The bounce under way.
    engine::Transition tween;
    /// The y given to `scrollTo`.
    double yVal = 0;

    /// Units per millisecond, downwards.
    double velocity() const { return velocity_; }
    /// The highlighted row, or null.
    TableRow* highlighted() const { return highlighted_.get(); }
    /// The rows in their order from the top.
    std::vector<TableRow*> rows() const;

protected:
    /// What the data gives. Entries are counted from 1.
    virtual int entryCount() const = 0;
    virtual const ItemPlace& entry(int id) const = 0;
    virtual TableContent contentOf(int id) const = 0;

    /// Sets the sizes from the screen, and adds a floating header with that content for each header entry.
    void layOut(double listTop, double listBottom, const std::string& categoryBackground);
    double heightOf(int id) const;
    /// For the texts that a default callback makes.
    engine::Fonts& fonts() const;
    /// From the top of the first entry to the end of the last.
    double contentHeight() const;

private:
    enum class Step { highlight, fling, header, velocity };

    void start(Step step);
    void stop(Step step);
    void bounceTo(double y);
    bool endDrag(TableRow& row, const engine::TouchEvent& event);
    TableRow& rowAt(std::size_t place) const { return static_cast<TableRow&>(listItems.child(place)); }

    engine::Engine& engine_;
    // The steps, by their order in Step.
    engine::Subscription steps_[4];

    double velocity_ = 0;
    double flingTime_ = 0;
    double lastY_ = 0;
    double lastTime_ = 0;
    // The touch under way.
    double startY_ = 0;
    double prevY_ = 0;
    double delta_ = 0;
    double pressTime_ = 0;
    engine::Weak<TableRow> pressed_;
    engine::Weak<TableRow> highlighted_;
    bool isSelectionMode_ = false;
    bool isCleanedUp_ = false;
};

/// Whether some value of the table equals the value.
template <class Value, class Table>
bool in_table(const Value& value, const Table& table)
{
    for (const auto& element : table)
        if (element == value)
            return true;
    return false;
}

} // namespace rk
