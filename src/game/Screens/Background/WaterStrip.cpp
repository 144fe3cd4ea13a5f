/*
 * Fills a rectangle with a repeating texture and animates the texture's offset, so the rectangle
 * itself stays still while its pattern moves. The constructor sets the fill and turns the
 * direction into an offset; onStart then loops from the present offset to that one. Colour changes
 * run beside the loop on the same rectangle and take currentColor_ as their start.
 */
#include "game/Screens/Background/WaterStrip.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/core/contents/RKTouchLocker.hpp"
#include "rkgamekit/core/time/RKColorTransition.hpp"

namespace game {
namespace {

// The signs are opposite to the visible motion: to move the pattern left, the offset grows by one
// tile along x.
engine::Point offsetOf(WaterDirection direction)
{
    using enum WaterDirection;
    switch (direction) {
    case kUp: return {0, -1};
    case kDown: return {0, 1};
    case kLeft: return {1, 0};
    case kRight: return {-1, 0};
    case kUpRight: return {-1, -1};
    case kDownRight: return {-1, 1};
    case kUpLeft: return {1, -1};
    case kDownLeft: return {1, 1};
    }
    return {};
}

// Holds a reference, so the value must outlive the transition.
engine::AnimatedValue moving(double& value, double target)
{
    return {[&value] { return value; }, [&value](double now) { value = now; }, target};
}

} // namespace

WaterStrip::WaterStrip(rk::RKLibrary& lib, const WaterStripOptions& options)
    : RKGameObject(lib.objects), lib_(lib),
      rect_(add<engine::Rect>(
          engine::Size{options.width.value_or(lib.screen.screenWidth),
                       options.height.value_or(lib.screen.screenHeight)},
          engine::Point{options.x.value_or(lib.screen.centerX), options.y.value_or(lib.screen.centerY)})),
      offsetPerPeriod_(offsetOf(options.direction)), period_(options.time)
{
    insert(rk::newGlobalLocker(lib.screen, rk::RKContentStack::kMargin), 0);
    rect_.fill = {.texture =
                      lib.sheets.newImageSheet(options.sheet.imageSheet, options.sheet.sheetInfo).imageSheet->texture(),
                  .tileSize = *lib.style.getImageSize(options.sheet.frame(options.name))};
}

void WaterStrip::tint(const engine::Color& color)
{
    currentColor_ = color;
    rect_.setFillColor(color);
}

void WaterStrip::changeColor(const engine::Color& color, double time)
{
    const auto reached = [this, color] { currentColor_ = color; };
    addTransitionHandle(rk::colorTransition(lib_.engine.transitions, rect_,
                                            {.from = currentColor_, .to = color, .time = time, .onComplete = reached}),
                        "kColorTransition");
}

void WaterStrip::finish()
{
    // Used for the end and for a cancel, so the strip ends up hidden either way.
    const auto hide = [this] { isVisible = false; };
    transitionTo(*this, {.time = 400, .alpha = 0, .onComplete = hide, .onCancel = hide});
}

void WaterStrip::onStart()
{
    // One period moves the pattern by exactly one tile, so the jump back at each repeat does not
    // show.
    engine::Point& offset = rect_.fill->offset;
    transitionTo(rect_,
                 {.time = period_,
                  .iterations = engine::kForever,
                  .values = {moving(offset.x, offsetPerPeriod_.x), moving(offset.y, offsetPerPeriod_.y)}},
                 "bgTransition");
}

} // namespace game
