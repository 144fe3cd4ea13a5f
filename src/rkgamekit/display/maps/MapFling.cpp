#include "rkgamekit/display/maps/MapFling.hpp"

#include "rkgamekit/display/maps/MapScroller.hpp"

#include <cmath>
#include <optional>

namespace rk {
namespace {

/// The share of its speed that a fling keeps from one frame to the next, whatever the frame's length.
constexpr double kFlingFriction = 0.9;

} // namespace

void MapFling::start(MapScroller& map, engine::Point velocity, std::function<void()> onSlow)
{
    stop();
    frames_ =
        runtime_.enterFrame.connect(map, [this, &map, velocity, onSlow = std::move(onSlow),
                                          recorded = std::optional<double>()](const engine::FrameEvent& frame) mutable {
            // The first frame only notes the time: the distance grows with the time that has passed since.
            if (!recorded) {
                recorded = frame.time;
                return;
            }
            const double elapsed = frame.time - *recorded;
            const bool moved = map.moveMapBy(velocity * elapsed);
            velocity = velocity * kFlingFriction;
            recorded = frame.time;
            if (!moved)
                return stop();
            if (std::abs(velocity.x) < slowSpeed_ && std::abs(velocity.y) < slowSpeed_)
                onSlow();
        });
}

} // namespace rk
