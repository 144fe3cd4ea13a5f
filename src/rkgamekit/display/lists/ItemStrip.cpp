/*
 * Keeps items and headers in a line and works out where each belongs when items come and go. The
 * first layout adds pieces one after another, and the surface must then be put over them before
 * any edit, because every edit resizes it. Each item has a resting position besides the one shown:
 * calculations use the resting one, which jumps to its final value at once, while the shown one
 * may glide there. Insertions and removals share one routine that moves all that follows and runs
 * their last step on arrival, also when the move is cancelled.
 */
#include "rkgamekit/display/lists/ItemStrip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rk {

using engine::DisplayObject;
using engine::Point;

ItemStrip::ItemStrip(engine::Transitions& transitions, Axis axis, const ScrollListOptions& options)
    : transitions_(transitions), axis_(axis), gap_(axis.pick(options.xOffset, options.yOffset)),
      gapBeforeHeader_(options.headerPreviousOffSet), gapAfterHeader_(options.headerNextOffSet)
{}

void ItemStrip::layOutHeader(std::unique_ptr<DisplayObject> header)
{
    DisplayObject& placed = headers_.insert(std::move(header));
    const double length = lengthOf(placed);
    // The gap before a header shifts the header but is not added to the length, so it does not
    // push what follows. With a length of 40 and gaps of 5 and 10, a first header is centred at 25
    // and the next piece starts from 50.
    placed.setPosition(axis_.step(laidOutLength_ + length / 2 + gapBeforeHeader_));
    laidOutLength_ += length + gapAfterHeader_;
}

void ItemStrip::layOutItem(std::unique_ptr<ScrollListItem> item)
{
    const double length = lengthOf(*item);
    // The gap goes before the item: with a gap of 5, a first item of 20 is centred at 15 and ends
    // at 25.
    put(std::move(item), axis_.step(laidOutLength_ + gap_ + length / 2));
    laidOutLength_ += gap_ + length;
}

DisplayObject& ItemStrip::coverWithSurface()
{
    const engine::Bounds box = localBounds().value_or(engine::Bounds{});
    surface_ = &add<engine::Rect>(engine::Size{box.width(), box.height()}, Point{box.xMin, box.yMin});
    // Anchored at its near corner, the surface grows and shrinks at its far end only, which
    // growSurface relies on.
    surface_->setAnchor({0, 0});
    surface_->isVisible = false;
    surface_->isHitTestable = true;
    return *surface_;
}

void ItemStrip::prepend(std::unique_ptr<ScrollListItem> item)
{
    const double step = stepOf(*item);
    const Point back = axis_.step(-step);
    // The new item is lined up with the first one's near edge and then moved back by its own step.
    // With a gap of 5, a first item of 20 at 15 and a new one of 30, this gives 20 - 35 = -15, so
    // the new item ends at 0, a gap before the old one.
    const Point position = count() > 0 ? inPlaceOf(at(0), *item) : atEndOfSection(0, *item);
    put(std::move(item), position + back, 0);
    origin_ = origin_ + back;
    // Moving the surface back and then growing it by the same step leaves its far edge where it
    // was.
    surface_->translate(back);
    growSurface(step);
}

void ItemStrip::append(std::unique_ptr<ScrollListItem> item)
{
    growSurface(stepOf(*item));
    const Point position = atEndOfSection(count(), *item);
    put(std::move(item), position);
}

ScrollListItem& ItemStrip::insertAt(std::size_t place, std::unique_ptr<ScrollListItem> item, bool animated)
{
    const double step = stepOf(*item);
    // An item of the same section at this place gives way to the new one. Otherwise the new one
    // goes to the end of its own section.
    const bool isInsideSection = place < count() && at(place).section == item->section;
    const bool takesItsNumber = isInsideSection && at(place).index == item->index;
    const Point position = isInsideSection ? inPlaceOf(at(place), *item) : atEndOfSection(place, *item);

    // Collected before the new item is put in, so that it keeps its own number. The references are
    // weak because an item may be gone by the time the move ends. Inserting number 2 among 1, 2
    // and 3 turns the old 2 and 3 into 3 and 4.
    std::vector<engine::Weak<ScrollListItem>> renumbered;
    for (ScrollListItem* other : items())
        if (takesItsNumber && other->section == item->section && other->index >= item->index)
            renumbered.emplace_back(other);

    ScrollListItem& inserted = put(std::move(item), position, place);
    shift(place + 1, inserted.section, step, animated, [this, step, renumbered] {
        for (const auto& other : renumbered)
            if (other)
                ++other->index;
        growSurface(step);
    });
    return inserted;
}

void ItemStrip::remove(ScrollListItem& item, double step, bool animated, std::function<void()> then)
{
    const auto all = items();
    const auto place = static_cast<std::size_t>(std::ranges::find(all, &item) - all.begin());
    // Unlike in an insertion, the numbers and the surface change at once, before the gap has
    // closed.
    for (std::size_t later = place + 1; later < all.size(); ++later)
        if (all[later]->section == item.section && all[later]->index >= item.index)
            --all[later]->index;

    item.removeSelf();
    growSurface(-step);
    shift(place, item.section, -step, animated, std::move(then));
}

std::vector<ScrollListItem*> ItemStrip::items() const
{
    std::vector<ScrollListItem*> all;
    for (std::size_t place = 0; place < count(); ++place)
        all.push_back(&at(place));
    return all;
}

DisplayObject* ItemStrip::pieceAt(Point onScreen) const
{
    for (const engine::Group* pieces : {&items_, &headers_})
        for (const auto& piece : pieces->children())
            if (piece->contentBounds().contains(onScreen))
                return piece.get();
    return nullptr;
}

std::size_t ItemStrip::closestTo(double position) const
{
    const auto distanceOf = [&](std::size_t place) { return std::abs(axis_.of(positionOf(at(place))) - position); };
    std::size_t closest = 0;
    // Stops at the first item that is farther away than the one before, which is enough because
    // the items stand in order along the strip. With items at 15 and 40, a position of 27.5 is
    // equally far from both and gives the second.
    while (closest + 1 < count() && distanceOf(closest + 1) <= distanceOf(closest))
        ++closest;
    return closest;
}

engine::Size ItemStrip::sizeOf(const DisplayObject& piece) const
{
    // In the strip's units, however the list is scaled on the screen.
    const engine::Bounds onScreen = piece.contentBounds();
    // A piece without a parent is not yet under the strip's transform, so there is nothing to
    // undo.
    const engine::Bounds box = piece.parent() ? contentTransform().inverse().apply(onScreen) : onScreen;
    return {box.width(), box.height()};
}

Point ItemStrip::inPlaceOf(const ScrollListItem& old, const ScrollListItem& item) const
{
    const engine::Size oldSize = sizeOf(old);
    const engine::Size newSize = sizeOf(item);
    // Lines up the near edges on both axes, not the centres: in place of an item of 20 at 15, one
    // of 30 is centred at 20.
    return positionOf(old) + Point{newSize.width - oldSize.width, newSize.height - oldSize.height} * 0.5;
}

Point ItemStrip::atEndOfSection(std::size_t place, const ScrollListItem& item) const
{
    const Point toCenter = axis_.step(gap_ + lengthOf(item) / 2);
    // Sections count from 1 and headers from 0, so section 2 has header 1.
    const bool hasHeader = item.section >= 1 && std::cmp_less_equal(item.section, headers_.numChildren());
    // Follows the item before it if that belongs to the same section or if there is no header to
    // go by. The first item of a section with a header goes after that header instead.
    if (place > 0 && (!hasHeader || at(place - 1).section == item.section))
        return positionOf(at(place - 1)) + axis_.step(lengthOf(at(place - 1)) / 2) + toCenter;
    if (!hasHeader)
        return origin_ + toCenter;
    const DisplayObject& header = headers_.child(static_cast<std::size_t>(item.section) - 1);
    // Takes back the shift that layOutHeader gave the header. In its example, 25 + 20 - 5 + 10 is
    // again 50.
    return header.position() + axis_.step(lengthOf(header) / 2 - gapBeforeHeader_ + gapAfterHeader_) + toCenter;
}

ScrollListItem& ItemStrip::put(std::unique_ptr<ScrollListItem> item, Point position, std::size_t place)
{
    item->restingPosition_ = position;
    item->setPosition(position);
    return items_.insert(std::move(item), place);
}

void ItemStrip::shift(std::size_t place, int section, double distance, bool animated, std::function<void()> then)
{
    const Point way = axis_.step(distance);
    std::vector<std::pair<engine::Weak<DisplayObject>, Point>> starts;
    for (; place < count(); ++place) {
        ScrollListItem& item = at(place);
        starts.emplace_back(item, item.restingPosition_);
        // The resting position moves ahead of the picture, so whatever is worked out during the
        // animation already uses the final places.
        item.restingPosition_ = item.restingPosition_ + way;
    }
    // Counting headers from 0, the section's number is the index of the header after its own.
    // Headers have no resting position, so their start is read from where they stand, which is
    // their true place only once an earlier move has ended.
    for (auto later = static_cast<std::size_t>(section); later < headers_.numChildren(); ++later)
        starts.emplace_back(headers_.child(later), headers_.child(later).position());

    const auto show = [starts, way](double progress) {
        for (const auto& [piece, start] : starts)
            if (piece)
                piece->setPosition(start + way * progress);
    };
    // Serves completion and cancelling alike, so settle() also brings the pieces to their exact
    // ends and runs the last step.
    const auto arrive = [show, then = std::move(then)] {
        show(1);
        then();
    };
    // With nothing to move there is nothing to wait for, so the last step runs at once even when
    // animated.
    if (!animated || starts.empty())
        return arrive();

    const engine::AnimatedValue progress{.get = [] { return 0.0; }, .set = show, .target = 1};
    moves_ =
        transitions_.to(*this, {.time = kEditTime, .values = {progress}, .onComplete = arrive, .onCancel = arrive});
}

void ItemStrip::growSurface(double length)
{
    // A negative length shrinks the surface. The step is 0 across the axis, so the other dimension
    // stays as it is.
    const Point growth = axis_.step(length);
    surface_->setWidth(surface_->width() + growth.x);
    surface_->setHeight(surface_->height() + growth.y);
}

} // namespace rk
