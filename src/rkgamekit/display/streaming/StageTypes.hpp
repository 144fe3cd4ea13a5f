// What a stage of streamed items is given, and what it reports.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace rk {

/// An item that may come on stage.
struct StageItemParams {
    /// The rectangle that brings it on when it reaches the insert frame: its centre in the group, and its size.
    double triggerX = 0;
    double triggerY = 0;
    double triggerWidth = 0;
    double triggerHeight = 0;
    /// The ticks that it waits after that, and the tick at which the stage began to count them.
    std::optional<int> triggerTick;
    std::optional<int> startingTick;
    /// It leaves the buffer when it is out of frame.
    bool isRemovable = false;
    std::function<std::unique_ptr<engine::DisplayObject>(const StageItemParams&)> newItem;
};

using StageHook = std::function<void(RKStage&)>;

/// What is absent stays as the stage has it.
struct StageConfiguration {
    std::optional<bool> shouldAddItemOnUpdate;
    std::optional<int> minimumBufferSize;
    std::optional<int> maximumBufferSize;

    // The edges of the insert frame, on the screen. They start a little outside it.
    std::optional<double> stageOffsetLeft;
    std::optional<double> stageOffsetRight;
    std::optional<double> stageOffsetTop;
    std::optional<double> stageOffsetBottom;
    // Those of the remove frame. One that was never given is the insert frame's.
    std::optional<double> stageExitOffsetLeft;
    std::optional<double> stageExitOffsetRight;
    std::optional<double> stageExitOffsetTop;
    std::optional<double> stageExitOffsetBottom;

    StageHook addNewItemParamsToBuffer;
};

struct StageOptions {
    StageConfiguration configuration;
    /// Refills the buffer, unless the configuration has a hook for that.
    StageHook addItemParamsToBuffer;
};

enum class StagePhase { add, remove, didRemove, lowBuffer };

/// Goes to the stage's group if that is a StageGroup, and then to the runtime's custom signal.
struct StageEvent {
    StagePhase phase = StagePhase::add;
    /// Null for a low buffer.
    engine::DisplayObject* item = nullptr;
    RKStage* target = nullptr;
};

/// A group that hears the events of its own stage.
class StageGroup : public engine::Group {
public:
    engine::Signal<void(const StageEvent&), RKStage> stageEvent;
};

} // namespace rk
