// The list's items and its focus. Dragging and gliding are in RKScrollListScrolling.cpp.
#include "rkgamekit/display/lists/RKScrollList.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/display/lists/ItemStrip.hpp"

#include <algorithm>
#include <utility>

namespace rk {
namespace {

using engine::Point;

/// Items are made when an end of the list comes this near to the screen's edge.
constexpr double kLazyMargin = 100;
constexpr double kFocusTime = 100;

// Numbers run from 1 to `count` inclusive, so an empty list refuses every number.
void checkIndex(int number, int count)
{
    if (number < 1 || number > count)
        throw engine::Error(" Index out of bounds");
}

std::unique_ptr<ScrollListItem> numbered(std::unique_ptr<ScrollListItem> item, int index, int section)
{
    if (!item)
        throw engine::Error("ERROR : RKScrollList : there is no item to insert");
    item->index = index;
    item->section = section;
    return item;
}

/// Keeps content of that length over both borders; content that is too short for that rests on the first.
double spanning(double start, double length, double minBorder, double maxBorder)
{
    // The outer min lets the first border win. Between 0 and 320, content of length 500 at -300 is
    // pulled to -180, so that its end meets 320; content of length 200 gets at least 120 from the
    // max and then 0 from the min.
    return std::min(std::max(start, maxBorder - length), minBorder);
}

} // namespace

// `strip_` is built from `axis_` and `options_`, so those members must stay declared before it.
RKScrollList::RKScrollList(engine::Engine& engine, const RKScreenDimensions& screen, ListOrientation orientation,
                           ScrollListOptions options)
    : engine_(engine), screen_(screen.bounds()), axis_{orientation}, options_(std::move(options)),
      strip_(add<ItemStrip>(engine.transitions, axis_, options_))
{
    if (!options_.itemCallback)
        throw engine::Error("Error: missing input arguments!");

    if (options_.disableLazy)
        layOutAllItems();
    else
        layOutNearItems();
    strip_.coverWithSurface().touch.connect(*this, [this](const engine::TouchEvent& event) { return onTouch(event); });
    strip_.setPosition(center());

    if (!options_.scrollMaskFile.empty())
        mask = engine.textures.newMask(options_.scrollMaskFile);
    if (mask) {
        mask->x = options_.centerX;
        mask->y = options_.centerY;
    }

    // For a screen from 0 to 320, this makes items until the content reaches at least from -260 to
    // 580, or until none are left: half a screen and the lazy margin beyond each edge.
    const double halfScreen = axis_.of(screen.size()) / 2;
    lazyLoadAll(halfScreen);
    lazyLoadAll(-halfScreen);
    focusOnItem(options_.initialFocus);
}

void RKScrollList::focusOnItem(ScrollListItem& item, bool animated)
{
    if (&item == focused_.get())
        return;
    dropFocus();
    // The strip position that brings the item to the centre: with the centre at 160 and the item
    // at 400 in the strip, -240.
    const Point centered = center() - ItemStrip::positionOf(item);
    // Items near the target are made first, because `keptOverBorders` measures the strip's whole
    // length.
    lazyLoadAll(axis_.of(strip_.position() - centered));

    const Point target = options_.disableFocus ? keptOverBorders(centered) : centered;
    // A snap or glide still running would go on moving the strip away from the new target.
    snap_.cancel();
    momentum_.disconnect();
    if (animated)
        snap_ = engine_.transitions.to(strip_, {.time = kFocusTime, .x = target.x, .y = target.y});
    else
        strip_.setPosition(target);

    // Set before the event, so a handler that asks for the focused item gets this one, even while
    // the strip is still moving.
    focused_ = item;
    item.focus.emit({FocusPhase::got, item});
}

void RKScrollList::focusOnItem(int number, bool animated)
{
    checkIndex(number, itemCount());
    // Making items leaves `itemCount` unchanged, so both loops end. Of 20 items with 3 unmade in
    // front and 10 behind, number 12 needs two more made and is then at place 8 of the strip.
    while (number > itemCount() - unmadeAfter_)
        makeNextItem();
    while (number <= unmadeBefore_)
        makePreviousItem();
    focusOnItem(strip_.at(static_cast<std::size_t>(number - unmadeBefore_ - 1)), animated);
}

std::vector<ScrollListItem*> RKScrollList::getItems() const
{
    return strip_.items();
}

engine::DisplayObject* RKScrollList::getItemUnderEvent(const engine::TouchEvent& event) const
{
    return strip_.pieceAt(event.position());
}

ScrollListItem& RKScrollList::addItemToList(std::unique_ptr<ScrollListItem> item, const ItemEdit& edit)
{
    strip_.settle();
    // A lazy list counts its items among all of them, made or not: the new one needs its neighbours made to find its
    // place.
    while (unmadeAfter_ > 0 && edit.index > itemCount() - unmadeAfter_ + 1)
        makeNextItem();
    while (unmadeBefore_ > 0 && edit.index <= unmadeBefore_)
        makePreviousItem();
    // Sections compare before indexes. An item with equal numbers counts as coming after, so the
    // new one goes in front of it; when no item comes after, the new one goes to the end.
    const auto comesAfter = [&](const ScrollListItem& other) {
        return std::pair(other.section, other.index) >= std::pair(edit.section, edit.index);
    };
    std::size_t place = 0;
    while (place < strip_.count() && !comesAfter(strip_.at(place)))
        ++place;

    ScrollListItem& added = strip_.insertAt(place, numbered(std::move(item), edit.index, edit.section), edit.animated);
    if (edit.animated && edit.animation)
        edit.animation(added, [] {});
    if (!options_.disableFocus)
        focusOnItem(added);
    return added;
}

void RKScrollList::removeItemFromList(const ItemEdit& edit)
{
    strip_.settle();
    const auto items = strip_.items();
    const auto found = std::ranges::find_if(
        items, [&](const ScrollListItem* item) { return item->index == edit.index && item->section == edit.section; });
    if (found == items.end())
        return;
    ScrollListItem& item = **found;
    // Cleared directly rather than through `dropFocus`, so a removed item gets no lost event and
    // `lastFocus_` is unchanged.
    if (&item == focused_.get())
        focused_.reset();

    // The step is measured now, before an animation shrinks the item.
    const double step = strip_.stepOf(item);
    const std::function<void()> done = engine::whileAlive(item, [this, &item, step, animated = edit.animated] {
        strip_.settle();
        strip_.remove(item, step, animated, [this] { lockOnClosestItem(); });
    });
    if (!edit.animated)
        done();
    else if (edit.animation)
        edit.animation(item, done);
    else
        engine_.transitions.to(item, {.time = ItemStrip::kEditTime, .xScale = 0, .yScale = 0, .onComplete = done});
}

void RKScrollList::layOutNearItems()
{
    checkIndex(options_.initialFocus, options_.numItems);
    const auto passesScreen = [this] {
        const engine::Bounds content = strip_.contentBounds();
        return content.xMax > screen_.xMax || content.yMax > screen_.yMax;
    };

    int index = options_.initialFocus;
    do
        strip_.layOutItem(makeItem(index++, 1));
    while (index <= options_.numItems && !passesScreen());
    // `index` is one past the last item made. With 20 items, a focus on 5 and items 5 to 9 made,
    // it is 10, which leaves 4 before and 11 after.
    unmadeBefore_ = options_.initialFocus - 1;
    unmadeAfter_ = options_.numItems - index + 1;
}

void RKScrollList::layOutAllItems()
{
    const auto layOutSection = [this](int section, int size) {
        for (int index = 1; index <= size; ++index)
            strip_.layOutItem(makeItem(index, section));
    };
    // Sections need both callbacks, and then `numItems` counts sections rather than items.
    if (!options_.sectionHeaderCallback || !options_.sectionSizeCallback)
        return layOutSection(1, options_.numItems);

    for (int section = 1; section <= options_.numItems; ++section) {
        strip_.layOutHeader(options_.sectionHeaderCallback(section));
        layOutSection(section, options_.sectionSizeCallback(section));
    }
}

std::unique_ptr<ScrollListItem> RKScrollList::makeItem(int index, int section) const
{
    return numbered(options_.itemCallback(index, section), index, section);
}

void RKScrollList::makeNextItem()
{
    // The builder is asked by the numbers that it began with; the item's own follows what was added and removed since.
    auto item = makeItem(options_.numItems - unmadeAfter_ + 1, 1);
    // With 20 items at first, 11 unmade and one added since, the builder is asked for 10 and the
    // item becomes 11. Both numbers are taken before the count goes down.
    item->index = itemCount() - unmadeAfter_ + 1;
    --unmadeAfter_;
    strip_.append(std::move(item));
}

// Needs no second number: edits take place behind the unmade front items, as `addItemToList` first
// makes those that an edit would reach.
void RKScrollList::makePreviousItem()
{
    strip_.prepend(makeItem(unmadeBefore_, 1));
    --unmadeBefore_;
}

bool RKScrollList::lazyLoad(double shift)
{
    if (shift == 0 || unmadeBefore_ + unmadeAfter_ == 0)
        return false;

    const engine::Bounds content = strip_.contentBounds();
    if (unmadeAfter_ > 0 && axis_.farEdge(content) - shift < axis_.farEdge(screen_) + kLazyMargin)
        makeNextItem();
    else if (unmadeBefore_ > 0 && axis_.nearEdge(content) - shift > axis_.nearEdge(screen_) - kLazyMargin)
        makePreviousItem();
    else
        return false;
    return true;
}

void RKScrollList::lazyLoadAll(double shift)
{
    // Each turn that makes an item lowers an unmade count, so this ends even when the new items
    // have no length.
    while (lazyLoad(shift)) {
    }
}

int RKScrollList::itemCount() const
{
    return unmadeBefore_ + static_cast<int>(strip_.count()) + unmadeAfter_;
}

void RKScrollList::dropFocus()
{
    // Emptied before the event, so a repeated call finds nothing and the item is told once.
    // `release` later compares against `lastFocus_`.
    if (const auto item = std::exchange(focused_, {})) {
        lastFocus_ = item;
        item->focus.emit({FocusPhase::lost, *item});
    }
}

Point RKScrollList::keptOverBorders(Point stripPosition) const
{
    const Point min = contentToLocal({options_.leftBorder.value_or(0), options_.topBorder.value_or(0)});
    const Point max = contentToLocal({options_.rightBorder.value_or(0), options_.bottomBorder.value_or(0)});
    // `spanning` works on where the content starts, so the origin is added here and taken off at
    // the end.
    Point start = stripPosition + strip_.origin();
    if (options_.leftBorder && options_.rightBorder)
        start.x = spanning(start.x, strip_.width(), min.x, max.x);
    if (options_.topBorder && options_.bottomBorder)
        start.y = spanning(start.y, strip_.height(), min.y, max.y);
    return start - strip_.origin();
}

std::size_t RKScrollList::closestPlace() const
{
    return strip_.closestTo(axis_.of(center() - strip_.position()));
}

void RKScrollList::lockOnClosestItem()
{
    if (strip_.count() > 0)
        focusOnItem(strip_.at(closestPlace()), true);
}

} // namespace rk
