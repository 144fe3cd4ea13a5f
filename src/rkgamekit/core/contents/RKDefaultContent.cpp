/*
 * Draws a small placeholder screen that fades in on start, waits for a touch, then fades out and
 * asks its stack to take it off. Both fades go through fadeLocked, which holds a touch lock over
 * the stack while the transition runs. The touch subscription sits in a member, so that finish and
 * onStop can both end it through deactivate.
 */
#include "rkgamekit/core/contents/RKDefaultContent.hpp"

#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"
#include "rkgamekit/core/contents/RKContentStack.hpp"
#include "rkgamekit/core/contents/RKTouchLocker.hpp"

namespace rk {
namespace {

constexpr double kSide = 100;
constexpr engine::Color kViolet{0.75, 0.25, 1, 0.75};
constexpr double kFontSize = 10;

} // namespace

RKDefaultContent::RKDefaultContent(RKContentStack& stack) : RKContent(stack)
{
    const engine::Point center = stack.services().screen.center();
    add<engine::Rect>(engine::Size{kSide, kSide}, center).setFillColor(kViolet);
    // Says what it is, so that a screen that failed to load is not taken for a picture of its own.
    add<engine::Text>(stack.services().fonts, engine::TextOptions{.text = "ContentStack\nDefault Content",
                                                                  .x = center.x,
                                                                  .y = center.y,
                                                                  .width = kSide,
                                                                  .font = "Helvetica",
                                                                  .fontSize = kFontSize,
                                                                  .align = engine::TextAlign::center});
    isVisible = false;
    alpha = 0;
}

void RKDefaultContent::onStart()
{
    isVisible = true;
    fadeLocked(1, [] {});
    touchListener_ = touch.subscribe([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began)
            finish();
        return false;
    });
}

void RKDefaultContent::finish()
{
    // The listener goes first, so that a second touch cannot begin another fade-out.
    deactivate();
    fadeLocked(0, [this] {
        isVisible = false;
        // Another content may lie on top by now. This one is then stopped and marked, where a
        // plain popContent would take the wrong screen.
        contentStack().popOrStopContent(*this);
    });
}

void RKDefaultContent::fadeLocked(double targetAlpha, std::function<void()> then)
{
    lockGlobalTouch(contentStack(), contentStack().services().screen, RKContentStack::kMargin);

    // A cancelled fade unlocks too, or the stack would stay deaf for good.
    const auto done = [this, then = std::move(then)] {
        // Unlocking comes before the follow-up, which may pop this content and run callbacks. Done
        // afterwards, it would strip any lock that those had just set.
        unlockTouch(contentStack());
        then();
    };
    transitionTo(*this, {.alpha = targetAlpha, .onComplete = done, .onCancel = done});
}

} // namespace rk
