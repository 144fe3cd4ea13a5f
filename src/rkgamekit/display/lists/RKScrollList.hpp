// A row or a column of items that the player drags. One item at a time has the focus: the list snaps to it, and a quick
// swipe turns to its neighbour. With the focus disabled, the list scrolls freely and glides on after the finger lifts.
//
// A touch belongs to the items until it has become a drag. A button that holds one hands it over with `loseFocus`.
#pragma once

#include "engine/fwd.hpp"
#include "engine/time/Transitions.hpp"
#include "rkgamekit/display/lists/Axis.hpp"
#include "rkgamekit/display/lists/ScrollListOptions.hpp"
#include "rkgamekit/fwd.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rk {

class ItemStrip;

/// Animates an item, and calls `done` at the end.
using ItemAnimation = std::function<void(ScrollListItem& item, std::function<void()> done)>;

/// Which item comes or goes, and how.
struct ItemEdit {
    int index = 1;
    int section = 1;
    bool animated = false;
    /// Without one, a removed item shrinks away and an added one is simply there.
    ItemAnimation animation;
};

class RKScrollList : public engine::Group {
public:
    /// Makes the first items and focuses `initialFocus`. Throws without a builder, or when there is no such item.
    RKScrollList(engine::Engine& engine, const RKScreenDimensions& screen, ListOrientation orientation,
                 ScrollListOptions options);

    /// Centres an item and tells it so. The item that has the focus already is left where it is.
    void focusOnItem(ScrollListItem& item, bool animated = false);
    /// The same by position in the whole list, from 1, whether or not the item has been made yet.
    void focusOnItem(int number, bool animated = false);
    /// Null during a drag.
    ScrollListItem* getFocusedItem() const { return focused_.get(); }

    /// The items made so far, in order.
    std::vector<ScrollListItem*> getItems() const;
    /// The item, else the section header, under the finger.
    engine::DisplayObject* getItemUnderEvent(const engine::TouchEvent& event) const;

    /// Makes room for the item and, unless the focus is disabled, focuses it.
    ScrollListItem& addItemToList(std::unique_ptr<ScrollListItem> item, const ItemEdit& edit);
    /// Closes the gap and focuses the closest item. Does nothing when there is no such item.
    void removeItemFromList(const ItemEdit& edit);

    /// Scrolls within the borders. Only with the focus disabled.
    void moveGroup(double dx, double dy);
    /// Puts the content against the left and top borders, or against the right and bottom ones.
    void alignWithMinBorder();
    void alignWithMaxBorder();

private:
    struct Drag {
        engine::TouchEvent first;
        /// Along the list, where the finger was when the list last followed it.
        double noted = 0;
        bool hasStarted = false;
    };

    // Making items.
    void layOutNearItems();
    void layOutAllItems();
    std::unique_ptr<ScrollListItem> makeItem(int index, int section) const;
    void makeNextItem();
    void makePreviousItem();
    /// Makes one item if the list, moved back by `shift`, has an end near the screen. Tells whether it did.
    bool lazyLoad(double shift);
    void lazyLoadAll(double shift);
    int itemCount() const;

    // The focus.
    void dropFocus();
    engine::Point center() const { return {options_.centerX, options_.centerY}; }
    engine::Point keptOverBorders(engine::Point stripPosition) const;
    std::size_t closestPlace() const;
    void lockOnClosestItem();

    // Dragging and gliding.
    bool onTouch(const engine::TouchEvent& event);
    void follow(Drag& drag, const engine::TouchEvent& event);
    void release(const Drag& drag, const engine::TouchEvent& event);
    void startMovementWithSpeed(double speed);
    void scrollWithinBorders(double distance);
    std::optional<double> minBorder() const { return axis_.pick(options_.leftBorder, options_.topBorder); }
    std::optional<double> maxBorder() const { return axis_.pick(options_.rightBorder, options_.bottomBorder); }

    engine::Engine& engine_;
    engine::Bounds screen_;
    Axis axis_;
    ScrollListOptions options_;
    ItemStrip& strip_;

    // The items that the builder has yet to make, in front of the strip and behind it.
    int unmadeBefore_ = 0;
    int unmadeAfter_ = 0;

    engine::Weak<ScrollListItem> focused_;
    engine::Weak<ScrollListItem> lastFocus_;
    engine::Transition snap_;
    std::optional<Drag> drag_;
    engine::Connection momentum_;
};

std::unique_ptr<RKScrollList> newHorizontalScrollList(engine::Engine& engine, const RKScreenDimensions& screen,
                                                      ScrollListOptions options);
std::unique_ptr<RKScrollList> newVerticalScrollList(engine::Engine& engine, const RKScreenDimensions& screen,
                                                    ScrollListOptions options);

// The older form, whose arguments replace the options of the same names.
std::unique_ptr<RKScrollList> newHorizontalScrollList(engine::Engine& engine, const RKScreenDimensions& screen,
                                                      int numItems, ItemBuilder itemCallback,
                                                      std::string scrollMaskFile, ScrollListOptions options,
                                                      bool disableFocus = false);
std::unique_ptr<RKScrollList> newVerticalScrollList(engine::Engine& engine, const RKScreenDimensions& screen,
                                                    int numItems, ItemBuilder itemCallback, std::string scrollMaskFile,
                                                    ScrollListOptions options, bool disableFocus = false);

} // namespace rk
