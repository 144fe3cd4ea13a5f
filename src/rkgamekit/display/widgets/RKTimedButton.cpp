/*
 * Shows a button that, once used, stays disabled for a set time while a masked image slides across
 * it. A two-state machine drives this: entering the delayed state switches the button's look,
 * shows the fill and starts the tween, whose completion calls restore. Entering the enabled state
 * undoes the look and hides the fill. A missing fill image or mask makes construction throw.
 */
#include "rkgamekit/display/widgets/RKTimedButton.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Image.hpp"
#include "engine/graphics/Textures.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <utility>

namespace rk {
namespace {

constexpr const char* kDelayAnimation = "kDelayAnimation";

std::unique_ptr<engine::Image> fillOf(const TimedButtonServices& services, const TimedButtonOptions& options)
{
    auto image = services.style.newImage(options.fillImage);
    if (!image)
        throw engine::Error("ERROR : RKTimedButton : new - Cant find fill image " + options.fillImage.name);
    return image;
}

std::unique_ptr<engine::Group> maskedGroup(const TimedButtonServices& services, const TimedButtonOptions& options)
{
    // The group holds the mask and stays at the fill offset, while the image moves inside it.
    auto group = std::make_unique<engine::Group>();
    group->mask = services.textures.newMask(options.fillMask);
    if (!group->mask)
        throw engine::Error("ERROR : RKTimedButton : new - Cant find fill mask " + options.fillMask);
    group->setPosition({options.fillOffsetX, options.fillOffsetY});
    return group;
}

/// The start lies one image's size back from the way that the fill goes.
double shiftedAgainst(double start, double orientation, double size)
{
    // With start 0 and size 80, a positive orientation gives -80, a negative one 80, and zero
    // leaves 0. Only the sign counts.
    return orientation > 0 ? start - size : orientation < 0 ? start + size : start;
}

} // namespace

// The image is made first and passed on because the starting position depends on its size. It must
// be measured before it is moved into the fill group.
RKTimedButton::RKTimedButton(const TimedButtonServices& services, const TimedButtonOptions& options)
    : RKTimedButton(services, options, fillOf(services, options))
{}

RKTimedButton::RKTimedButton(const TimedButtonServices& services, const TimedButtonOptions& options,
                             std::unique_ptr<engine::Image> fill)
    : initialX(shiftedAgainst(options.fillInitialOffsetX, options.orientation.x, fill->contentWidth())),
      initialY(shiftedAgainst(options.fillInitialOffsetY, options.orientation.y, fill->contentHeight())),
      finalX(options.fillFinalOffsetX), finalY(options.fillFinalOffsetY), delayTime(options.delayTime),
      tweens_(services.tweens),
      button_(insert(services.style.newStateButton(
          {.states = {options.enabledButtonParams, options.disabledButtonParams}, .initialState = 1}))),
      fillGroup_(insert(maskedGroup(services, options))), image_(fillGroup_.insert(std::move(fill))),
      stateMachine_({.initialState = kStateEnabled,
                     .states = {{.state = kStateEnabled, .onEnter = [this](auto&) { enterEnabled(); }},
                                {.state = kStateDelayed,
                                 .onEnter = [this](auto&) { enterDelayed(); },
                                 // Or a restore before the end would leave the fill to end the next cool-down early.
                                 .onExit =
                                     [this](auto&) {
                                         // delayAnimation_ is emptied before the cancel runs, so
                                         // the old handle cannot be cancelled a second time from
                                         // here.
                                         if (delayAnimation_)
                                             cancelTransition(*std::exchange(delayAnimation_, std::nullopt));
                                     }}},
                     .transitionTable = {{kStateEnabled, kInputDelay, kStateDelayed},
                                         {kStateDelayed, kInputRestore, kStateEnabled}}})
{
    button_.setPosition({0, 0});
    // Left to the body, when the button, fill group and image that the state handlers use all
    // exist.
    stateMachine_.resetState();
}

void RKTimedButton::makeDelayAnimation(std::function<void()> completion)
{
    // The last run left the image at its end, or partway if it was cancelled, so each run starts
    // by putting it back. Positions are local to the fill group: from -80 to 0, the image travels
    // 80 within delayTime.
    image_.setPosition({initialX, initialY});
    delayAnimation_ = startTransition(
        kDelayAnimation,
        tweens_.to(image_, {.time = delayTime, .x = finalX, .y = finalY, .onComplete = std::move(completion)}));
}

void RKTimedButton::enterEnabled()
{
    // State 1 is the enabled look and 2 the disabled one, by their order in the constructor's
    // `states`.
    button_.setState(1);
    fillGroup_.isVisible = false;
}

void RKTimedButton::enterDelayed()
{
    button_.setState(2);
    fillGroup_.isVisible = true;
    makeDelayAnimation([this] { restore(); });
}

} // namespace rk
