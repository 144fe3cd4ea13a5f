/*
 * Keeps a group stocked: an update removes the items that have left, asks for records when the
 * buffer runs low, and then turns those that have come into view into items. Records wait in
 * `buffer_` and items stand in `items_`, both newest at the front, and an update goes through them
 * oldest first. Listeners and hooks run in the middle of these steps and may change both lists, so
 * the loops use copies and check each entry again.
 */
#include "rkgamekit/display/streaming/RKStage.hpp"

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <algorithm>
#include <utility>

namespace rk {
namespace {

using engine::Bounds;
using engine::DisplayObject;

/// How far the insert frame reaches beyond the screen, unless it is told otherwise.
constexpr double kMargin = 30;

template <class Field, class T>
void take(Field& field, const std::optional<T>& given)
{
    if (given)
        field = *given;
}

/// Listeners may change a list while the stage goes through it, so the stage goes through a copy.
template <class T>
std::vector<T> oldestFirst(const std::deque<T>& list)
{
    return {list.rbegin(), list.rend()};
}

} // namespace

RKStage::RKStage(engine::Runtime& runtime, const RKScreenDimensions& screen, engine::Group& itemGroup,
                 const StageOptions& options)
    : group(itemGroup), addNewItemParamsToBuffer(options.addItemParamsToBuffer),
      runtime_(runtime), insertFrame_{screen.screenLeft - kMargin, screen.screenTop - kMargin,
                                      screen.screenRight + kMargin, screen.screenBottom + kMargin}
{
    // With a minimum above 0, this reports a low buffer and calls the refill hook before the
    // constructor has returned.
    setConfiguration(options.configuration);
}

void RKStage::update(std::optional<int> tick)
{
    tick_ = tick.value_or(tick_ + 1);

    // Some may have been taken off the display behind the stage's back.
    std::erase_if(items_, [](const Item& item) { return !item; });
    // The queue is emptied first, so a removal that a listener asks for meanwhile waits for the
    // next update.
    removeItemsFromStage(std::exchange(itemsToRemove_, {}));
    for (const Item& item : oldestFirst(items_))
        if (item && shouldRemoveItem(*item))
            removeItemFromStage(*item);

    // The refill comes before the pass, so a record added here can come on in the same update.
    updateBuffer();
    for (const Params& params : oldestFirst(buffer_)) {
        // A listener may have removed the record since the copy was made.
        if (std::find(buffer_.rbegin(), buffer_.rend(), params) == buffer_.rend())
            continue;
        // With adding switched off, the second test is not reached, so no record begins to count
        // its ticks.
        if (shouldAddItemOnUpdate && shouldInsertItemWithParams(*params))
            bringOn(params);
        else if (shouldRemoveItemParams(*params))
            removeParamsFromBuffer(params);
    }
}

void RKStage::finish()
{
    // The hook still finds the items and the buffer as they were.
    if (onFinish)
        onFinish(*this);
    removeAllItemsFromStage();
}

void RKStage::setConfiguration(const StageConfiguration& configuration)
{
    clearBuffer();
    take(shouldAddItemOnUpdate, configuration.shouldAddItemOnUpdate);
    take(minimumBufferSize, configuration.minimumBufferSize);
    take(maximumBufferSize, configuration.maximumBufferSize);
    take(insertFrame_.xMin, configuration.stageOffsetLeft);
    take(insertFrame_.xMax, configuration.stageOffsetRight);
    take(insertFrame_.yMin, configuration.stageOffsetTop);
    take(insertFrame_.yMax, configuration.stageOffsetBottom);
    // An exit edge once given can be replaced by a later configuration, but not unset.
    take(exitLeft_, configuration.stageExitOffsetLeft);
    take(exitRight_, configuration.stageExitOffsetRight);
    take(exitTop_, configuration.stageExitOffsetTop);
    take(exitBottom_, configuration.stageExitOffsetBottom);
    if (configuration.addNewItemParamsToBuffer)
        addNewItemParamsToBuffer = configuration.addNewItemParamsToBuffer;
    // This comes last, so that the new minimum and the new hook apply to the buffer just emptied.
    updateBuffer();
}

RKStage::Params RKStage::addParamsToBuffer(StageItemParams params)
{
    return buffer_.emplace_front(std::make_shared<StageItemParams>(std::move(params)));
}

void RKStage::removeParamsFromBuffer(const Params& params)
{
    if (const auto found = std::ranges::find(buffer_, params); found != buffer_.end())
        buffer_.erase(found);
}

void RKStage::removeParamsFromBuffer(int position)
{
    // A position out of range is ignored here, while `addItemFromBuffer` throws for it.
    if (position >= 1 && position <= std::ssize(buffer_))
        buffer_.erase(buffer_.begin() + (position - 1));
}

void RKStage::updateBuffer()
{
    // With a minimum of 3, a buffer of 2 is low and one of 3 is not; with a minimum of 0 it never
    // is.
    if (std::ssize(buffer_) >= minimumBufferSize)
        return;
    dispatchLowBufferItemStageEvent();
    if (addNewItemParamsToBuffer)
        addNewItemParamsToBuffer(*this);
}

void RKStage::addItemToStage(const StageItemParams& params)
{
    DisplayObject& item = addItem(params);
    items_.emplace_front(item);
    dispatchAddItemStageEvent(item);
}

void RKStage::addItemFromBuffer(int position)
{
    if (position < 1 || position > std::ssize(buffer_))
        throw engine::Error("ERROR : RKStage : addItemFromBuffer - the buffer has no such position");
    bringOn(buffer_[static_cast<std::size_t>(position) - 1]);
}

void RKStage::removeItemFromStage(DisplayObject& item)
{
    const auto isIt = [&](const Item& other) { return other.get() == &item; };
    if (std::ranges::none_of(items_, isIt))
        return;
    dispatchRemoveItemStageEvent(item);
    // Listeners to the first event still find the item in `items_`; `removeItem` and the second
    // event come after it is gone from there.
    std::erase_if(items_, isIt);
    removeItem(item);
    dispatchDidRemoveItemStageEvent(item);
}

void RKStage::removeItemsFromStage(const std::vector<Item>& list)
{
    for (auto item = list.rbegin(); item != list.rend(); ++item)
        if (*item)
            removeItemFromStage(**item);
}

void RKStage::removeAllItemsFromStage()
{
    removeItemsFromStage({items_.begin(), items_.end()});
    items_.clear();
    itemsToRemove_.clear();
    clearBuffer();
}

Bounds RKStage::getRemoveFrameAbsolute() const
{
    // Each side falls back alone: with only a left exit of -200, the other three follow the insert
    // frame.
    return {exitLeft_.value_or(insertFrame_.xMin), exitTop_.value_or(insertFrame_.yMin),
            exitRight_.value_or(insertFrame_.xMax), exitBottom_.value_or(insertFrame_.yMax)};
}

Bounds RKStage::getItemParamsRect(const StageItemParams& params) const
{
    return group.contentTransform().apply(
        Bounds::around({params.triggerX, params.triggerY}, {params.triggerWidth, params.triggerHeight}));
}

bool RKStage::rectIsInFrame(const Bounds& rect) const
{
    return rect.intersects(insertFrame_);
}

bool RKStage::rectIsOutOfFrame(const Bounds& rect) const
{
    // Both frames count, so a remove frame set inside the insert frame does not drop what has just
    // come on. With a left insert edge of -30 and a left exit of 0, an item from -20 to -10 stays.
    return !rect.intersects(getRemoveFrameAbsolute()) && !rectIsInFrame(rect);
}

bool RKStage::shouldInsertItemWithParams(StageItemParams& params) const
{
    const bool isInside = rectIsInFrame(getItemParamsRect(params));
    if (!isInside || !params.triggerTick)
        return isInside;
    // The first check inside the frame starts the count, and leaving the frame does not reset it.
    // A `triggerTick` of 3 first seen at tick 10 gives 0 there, and the item comes on at tick 13.
    params.startingTick = params.startingTick.value_or(tick_);
    return *params.triggerTick <= tick_ - *params.startingTick;
}

bool RKStage::shouldRemoveItemParams(const StageItemParams& params) const
{
    return params.isRemovable && rectIsOutOfFrame(getItemParamsRect(params));
}

bool RKStage::shouldRemoveItem(const DisplayObject& item) const
{
    return rectIsOutOfFrame(item.contentBounds());
}

void RKStage::dispatchStageEvent(StageEvent event)
{
    event.target = this;
    if (const auto* listening = dynamic_cast<const StageGroup*>(&group))
        listening->stageEvent.emit(event);
    runtime_.custom<StageEvent>().emit(event);
}

DisplayObject& RKStage::addItem(const StageItemParams& params)
{
    if (!params.newItem)
        throw engine::Error("ERROR : RKStage : addItem - the parameters have no newItem");
    return group.insert(params.newItem(params));
}

void RKStage::removeItem(DisplayObject& item)
{
    item.removeSelf();
}

Bounds RKStage::inGroup(const Bounds& onScreen) const
{
    return group.contentTransform().inverse().apply(onScreen);
}

void RKStage::bringOn(Params params)
{
    // The record goes last, so it stays in the buffer if building the item throws. `params` is a
    // pointer of its own, which keeps the record alive even if a listener clears the buffer.
    addItemToStage(*params);
    removeParamsFromBuffer(params);
}

} // namespace rk
