/*
 * Puts a styled text and an optional shadow into one group and animates the group, so both move,
 * grow and fade together. The end of the animation and stop both lead to onCompleteAnimation,
 * which hands out the stored callback at most once.
 */
#include "rkgamekit/display/widgets/RKAnimatedLabel.hpp"

#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <utility>

namespace rk {
namespace {

constexpr double kRiseTime = 500;
constexpr double kRise = 20;
constexpr double kGrownScale = 1.2;

/// The shadow goes in first, so that it lies behind the label.
StyledText* shadowOf(engine::Group& group, const RKStyle& style, const AnimatedLabelOptions& options)
{
    if (!options.shadowStyle)
        return nullptr;
    // The label stands at the group's origin, so the offset serves directly as the shadow's
    // position.
    return &group.insert(style.newText({.style = *options.shadowStyle,
                                        .label = options.label,
                                        .x = options.shadowOffset.x,
                                        .y = options.shadowOffset.y}));
}

} // namespace

// Members are initialised in the order of their declaration, shadow_ before label_, and that order
// puts the shadow behind. Swapping the declarations would put it in front.
RKAnimatedLabel::RKAnimatedLabel(const RKStyle& style, RKTransitionImproved& tweens, const RKScreenDimensions& screen,
                                 const AnimatedLabelOptions& options)
    : tweens_(tweens), shadow_(shadowOf(*this, style, options)),
      label_(insert(style.newText({.style = options.defaultStyle, .label = options.label})))
{
    anchorChildren = true;
    setAnchor({0.5, 0.5});
    setPosition({options.x.value_or(screen.centerX), options.y.value_or(screen.centerY)});
}

void RKAnimatedLabel::play(std::function<void()> callback)
{
    callback_ = std::move(callback);
    startTransition(tweens_.to(*this, {.time = kRiseTime,
                                       .transition = ImprovedEasingName::inQuad,
                                       .y = y - kRise,
                                       .xScale = kGrownScale,
                                       .yScale = kGrownScale,
                                       .alpha = 0,
                                       .onComplete = [this] { onCompleteAnimation(); }}));
}

void RKAnimatedLabel::stop()
{
    // Cancels first, so that no animation is left running when the callback is called.
    cancelAllTransitions();
    onCompleteAnimation();
}

void RKAnimatedLabel::onCompleteAnimation()
{
    // The callback is moved into a local and the member emptied before the call, so it may start a
    // new play with its own callback, and no member is read after it returns.
    if (auto callback = std::exchange(callback_, {}))
        callback();
}

} // namespace rk
