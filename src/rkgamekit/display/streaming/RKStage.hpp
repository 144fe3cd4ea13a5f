// Keeps a group filled with only the items that are on or near the screen. The rest wait in a buffer as small records:
// one becomes an item when it reaches the insert frame, and an item is removed when it has left the remove frame.
//
// The stage has no clock. Its owner calls `update` whenever the group may have moved, and keeps the group alive.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/display/streaming/StageTypes.hpp"
#include "rkgamekit/fwd.hpp"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace rk {

class RKStage {
public:
    using Item = engine::Weak<engine::DisplayObject>;
    using Params = std::shared_ptr<StageItemParams>;

    RKStage(engine::Runtime& runtime, const RKScreenDimensions& screen, engine::Group& itemGroup,
            const StageOptions& options = {});
    RKStage(const RKStage&) = delete;
    RKStage& operator=(const RKStage&) = delete;
    virtual ~RKStage() = default;

    engine::Group& group;
    bool shouldAddItemOnUpdate = true;
    /// With fewer records than this in the buffer, an update reports it and calls the refill hook.
    int minimumBufferSize = 0;
    /// For whoever refills the buffer: the stage sets no limit.
    int maximumBufferSize = 20;
    StageHook addNewItemParamsToBuffer;
    StageHook onFinish;

    void init() { update(); }
    /// Counts a tick or takes the given one, removes what has left, and then adds what has come.
    virtual void update(std::optional<int> tick = std::nullopt);
    /// Calls `onFinish` and empties the stage, which can be filled again.
    void finish();
    /// Also empties the buffer, and checks whether that is too low.
    void setConfiguration(const StageConfiguration& configuration);
    int tick() const { return tick_; }

    // The buffer. Its newest record is first, at position 1.
    const std::deque<Params>& itemParamsBuffer() const { return buffer_; }
    /// Answers what names the record from then on.
    Params addParamsToBuffer(StageItemParams params);
    void removeParamsFromBuffer(const Params& params);
    void removeParamsFromBuffer(int position);
    void clearBuffer() { buffer_.clear(); }
    /// The check for a low buffer.
    void updateBuffer();

    // The items on stage, newest first. The first item is the oldest and the last the newest; null when there is none.
    const std::deque<Item>& items() const { return items_; }
    engine::DisplayObject* firstItem() const { return items_.empty() ? nullptr : items_.back().get(); }
    engine::DisplayObject* lastItem() const { return items_.empty() ? nullptr : items_.front().get(); }
    void addItemToStage(const StageItemParams& params);
    void addItemFromBuffer(int position);
    void removeItemOnUpdate(engine::DisplayObject& item) { itemsToRemove_.emplace_back(item); }
    /// Does nothing for an item that is not on stage.
    void removeItemFromStage(engine::DisplayObject& item);
    /// From the last of the list to the first.
    void removeItemsFromStage(const std::vector<Item>& list);
    /// Also empties the buffer.
    void removeAllItemsFromStage();

    // The frames, on the screen and in the group's coordinates.
    engine::Bounds getInsertFrameAbsolute() const { return insertFrame_; }
    engine::Bounds getRemoveFrameAbsolute() const;
    engine::Bounds getInsertFrame() const { return inGroup(getInsertFrameAbsolute()); }
    engine::Bounds getRemoveFrame() const { return inGroup(getRemoveFrameAbsolute()); }
    /// The origin of the screen in the group's coordinates.
    engine::Point getStageOffset() const { return group.contentToLocal({}); }
    /// The trigger rectangle on the screen.
    engine::Bounds getItemParamsRect(const StageItemParams& params) const;
    /// Touching counts as inside. A rectangle between the two frames is neither in nor out.
    bool rectIsInFrame(const engine::Bounds& rect) const;
    bool rectIsOutOfFrame(const engine::Bounds& rect) const;

    // The decisions, for a specialisation to replace.
    virtual bool shouldInsertItemWithParams(StageItemParams& params) const;
    virtual bool shouldRemoveItemParams(const StageItemParams& params) const;
    virtual bool shouldRemoveItem(const engine::DisplayObject& item) const;

    void dispatchStageEvent(StageEvent event);
    void dispatchAddItemStageEvent(engine::DisplayObject& item) { dispatchStageEvent({StagePhase::add, &item}); }
    void dispatchRemoveItemStageEvent(engine::DisplayObject& item) { dispatchStageEvent({StagePhase::remove, &item}); }
    void dispatchDidRemoveItemStageEvent(engine::DisplayObject& item)
    {
        dispatchStageEvent({StagePhase::didRemove, &item});
    }
    void dispatchLowBufferItemStageEvent() { dispatchStageEvent({StagePhase::lowBuffer}); }

protected:
    /// Builds an item into the group, and takes it out of the display.
    virtual engine::DisplayObject& addItem(const StageItemParams& params);
    virtual void removeItem(engine::DisplayObject& item);

private:
    engine::Bounds inGroup(const engine::Bounds& onScreen) const;
    void bringOn(Params params);

    engine::Runtime& runtime_;
    engine::Bounds insertFrame_;
    std::optional<double> exitLeft_;
    std::optional<double> exitRight_;
    std::optional<double> exitTop_;
    std::optional<double> exitBottom_;

    int tick_ = 0;
    std::deque<Params> buffer_;
    std::deque<Item> items_;
    std::vector<Item> itemsToRemove_;
};

} // namespace rk
