/*
 * Slides a content group inside a masked window, following one touch at a time. A hit-testable
 * surface in front of the content receives the touches, and a new one stops any glide and opens a
 * drag. Past a threshold the drag moves the content and notes a speed per frame, which a frame
 * listener then uses up after the finger lifts. Finger, glide and scrollToPosition all move the
 * content through the same clamp.
 */
#include "rkgamekit/display/lists/ScrollView.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/display/lists/Dragging.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rk {
namespace {

using engine::Point;
using engine::TouchEvent;

constexpr double kFrameTime = 1000.0 / 60;
/// A finger that has rested for more ms than this before it lifts throws nothing.
constexpr double kRestTime = 100;

} // namespace

ScrollView::ScrollView(engine::Engine& engine, const ScrollViewStyle& options)
    : runtime_(engine.runtime), options_(options)
{
    const engine::Size window{options.width, options.height};
    const Point middle{options.width / 2, options.height / 2};
    setPosition({options.left, options.top});
    const auto picture = options.maskFile.empty() ? std::nullopt : engine.textures.newMask(options.maskFile);
    mask = picture.value_or(engine::Mask{.size = window});
    mask->x = middle.x;
    mask->y = middle.y;

    // content_ is already a child here, because member initializers run before this body. Index 0
    // therefore puts the background behind it, while the surface, added last, lies in front.
    auto& background = insert(std::make_unique<engine::Rect>(window, middle), 0);
    background.setFillColor(options.backgroundColor);
    background.isVisible = !options.hideBackground;

    auto& surface = add<engine::Rect>(window, middle);
    surface.isVisible = false;
    surface.isHitTestable = true;
    surface.touch.connect(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

void ScrollView::scrollToPosition(Point position)
{
    gliding_.disconnect();
    place(position);
}

bool ScrollView::onTouch(const TouchEvent& event)
{
    if (event.phase == engine::TouchPhase::began) {
        event.target->takeFocus(event.id);
        drag_ = Drag{event, event};
        gliding_.disconnect();
        return false;
    }
    if (!drag_ || !isSameTouch(drag_->first, event))
        return false;

    if (!event.isOver()) {
        event.target->takeFocus(event.id);
        follow(*drag_, event);
        return drag_->hasStarted;
    }
    const Drag drag = *std::exchange(drag_, std::nullopt);
    if (drag.hasStarted && event.time - drag.last.time <= kRestTime)
        gliding_ = runtime_.enterFrame.connect(*this, [this](const engine::FrameEvent&) { glide(); });
    return drag.hasStarted;
}

void ScrollView::follow(Drag& drag, const TouchEvent& event)
{
    const Point way = contentToLocal(event.position()) - contentToLocal(drag.last.position());
    const Point step{options_.horizontalScrollDisabled ? 0 : way.x, options_.verticalScrollDisabled ? 0 : way.y};
    // Until the drag starts, `last` stays at the first touch, so small moves add up towards the
    // threshold. Movement along a disabled axis counts for nothing.
    drag.hasStarted = drag.hasStarted || std::hypot(step.x, step.y) > kDragThreshold;
    if (!drag.hasStarted)
        return;

    // 30 units over two frames give a speed of 15. Events closer together than a frame count as a
    // whole frame, so a tiny interval can't inflate the speed.
    speed_ = step * (kFrameTime / std::max(event.time - drag.last.time, kFrameTime));
    drag.last = event;
    place(content_.position() + step);
}

void ScrollView::glide()
{
    if (std::hypot(speed_.x, speed_.y) < kStopSpeed)
        return gliding_.disconnect();
    place(content_.position() + speed_);
    speed_ = speed_ * options_.friction;
}

void ScrollView::place(Point position)
{
    const engine::Bounds reach = content_.contentTransform().inverse().apply(content_.contentBounds());
    const auto within = [](double start, double length, double window) {
        // Content 1000 long in a window of 300 may start anywhere from -700 to 0. Content shorter
        // than the window is held at 0, and the inner min keeps the clamp's lower bound from
        // exceeding its upper one.
        return std::clamp(start, std::min(window - length, 0.0), 0.0);
    };
    content_.setPosition({within(position.x, options_.scrollWidth.value_or(reach.xMax), options_.width),
                          within(position.y, options_.scrollHeight.value_or(reach.yMax), options_.height)});
}

} // namespace rk
