// The part of a scroll list that moves: its items and section headers in a line, under one invisible touch surface.
// It knows where things stand; which items exist and which has the focus is the list's business.
#pragma once

#include "engine/display/Rect.hpp"
#include "engine/time/Transitions.hpp"
#include "rkgamekit/display/lists/Axis.hpp"
#include "rkgamekit/display/lists/ScrollListOptions.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace rk {

class ItemStrip : public engine::Group {
public:
    /// Of the moves that make room for an item or close its gap, in ms.
    static constexpr double kEditTime = 250;

    ItemStrip(engine::Transitions& transitions, Axis axis, const ScrollListOptions& options);

    // The first layout: each piece goes after the one before, and the surface over all of them.
    void layOutHeader(std::unique_ptr<engine::DisplayObject> header);
    void layOutItem(std::unique_ptr<ScrollListItem> item);
    engine::DisplayObject& coverWithSurface();

    /// Adds an item at one end. Nothing else moves.
    void prepend(std::unique_ptr<ScrollListItem> item);
    void append(std::unique_ptr<ScrollListItem> item);
    /// Puts an item at a place, from 0. What follows moves on, and is renumbered when it has arrived.
    ScrollListItem& insertAt(std::size_t place, std::unique_ptr<ScrollListItem> item, bool animated);
    /// Removes an item whose `stepOf` was `step`, and calls `then` once the gap has closed.
    void remove(ScrollListItem& item, double step, bool animated, std::function<void()> then);
    /// Brings the moves of an insertion or a removal to their end.
    void settle() { moves_.cancel(); }

    std::size_t count() const { return items_.numChildren(); }
    ScrollListItem& at(std::size_t place) const { return static_cast<ScrollListItem&>(items_.child(place)); }
    std::vector<ScrollListItem*> items() const;
    /// The item, else the header, whose box on the screen holds the point.
    engine::DisplayObject* pieceAt(engine::Point onScreen) const;
    /// The place of the item nearest to a position along the strip; of two, the later. There must be an item.
    std::size_t closestTo(double position) const;

    static engine::Point positionOf(const ScrollListItem& item) { return item.restingPosition_; }
    /// The room that an item takes, with its gap.
    double stepOf(const ScrollListItem& item) const { return lengthOf(item) + gap_; }
    /// Where the strip begins in its own coordinates: at 0 until items are put in front.
    engine::Point origin() const { return origin_; }

private:
    engine::Size sizeOf(const engine::DisplayObject& piece) const;
    double lengthOf(const engine::DisplayObject& piece) const { return axis_.of(sizeOf(piece)); }
    engine::Point inPlaceOf(const ScrollListItem& old, const ScrollListItem& item) const;
    engine::Point atEndOfSection(std::size_t place, const ScrollListItem& item) const;

    ScrollListItem& put(std::unique_ptr<ScrollListItem> item, engine::Point position, std::size_t place = kOnTop);
    /// Moves the items from a place on, and the headers of the sections after `section`.
    void shift(std::size_t place, int section, double distance, bool animated, std::function<void()> then);
    void growSurface(double length);

    engine::Transitions& transitions_;
    Axis axis_;
    double gap_;
    double gapBeforeHeader_;
    double gapAfterHeader_;

    engine::Group& items_ = add<engine::Group>();
    engine::Group& headers_ = add<engine::Group>();
    engine::Rect* surface_ = nullptr;
    double laidOutLength_ = 0;
    engine::Point origin_;
    engine::Transition moves_;
};

} // namespace rk
