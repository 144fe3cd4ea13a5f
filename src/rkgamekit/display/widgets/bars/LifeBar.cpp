/*
 * Spreads a value over stacked segments and brings them to it in a chain. `setValue` works out
 * which segment holds the value and how full it is, sets some segments at once and queues the
 * others as steps. `runSteps` hands one step at a time to the animation, whose completion starts
 * the next. The built-in animations interpolate between the start and end positions that the
 * constructor works out, so these must be set before the first `setValue`.
 */
#include "rkgamekit/display/widgets/bars/LifeBar.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"
#include "rkgamekit/display/widgets/bars/BarParts.hpp"

#include <cmath>

namespace rk {
namespace {

/// Each step's time when the bar has no speed.
constexpr double kLifeBarStepTime = 200;

constexpr std::string_view kLifeBarModule = "RKLifeBar";

/// A segment's start along one axis: a positive orientation starts it one fill's size before, a negative one after.
double lifeBarStart(double inset, double orientation, double size)
{
    // Without insets, a fill 100 wide at orientation 1 runs from -100 to 0, so a part of 0.25
    // stands at -75. At orientation 0 the fill does not move along this axis.
    return orientation > 0 ? inset - size : orientation < 0 ? inset + size : inset;
}

} // namespace

LifeBar::LifeBar(WidgetServices services, const LifeBarOptions& options)
    : barValue(options.barValue), totalValue(options.totalValue), speed(options.speed),
      orientation(options.orientation), animation(options.animation), transition(options.transition),
      services_(services), fillGroup_(add<engine::Group>())
{
    if (options.fillImages.empty())
        throw engine::Error("ERROR : RKLifeBar : new - a bar needs at least one fill image");

    const engine::Point anchor = fillAnchorOf(options.fillReferencePoint, options.fillAnchorX, options.fillAnchorY);
    fillAnchorX = anchor.x;
    fillAnchorY = anchor.y;

    const RKStyle& style = services_.style;
    if (options.backgroundImage)
        background_ = &insert(newBarImage(style, *options.backgroundImage, kLifeBarModule, "background"), 0);
    for (const ImageDescriptor& fill : options.fillImages) {
        engine::Image& image = fillGroup_.insert(newBarImage(style, fill, kLifeBarModule, "fill"));
        image.setAnchor(anchor);
        fillImages_.push_back(&image);
    }
    // One range serves the whole stack and is measured on the last fill image, so pictures of
    // another size would not fit it.
    const double fillWidth = fillImages_.back()->contentWidth();
    const double fillHeight = fillImages_.back()->contentHeight();

    const std::string mask = options.mask.value_or(services_.generalResourcesFolder + kLifeBarMaskFile);
    if (!mask.empty())
        fillGroup_.mask = newBarMask(services_.engine.textures, mask, kLifeBarModule);
    fillGroup_.setPosition(options.fillOffset);
    if (options.foregroundImage)
        foreground_ = &insert(newBarImage(style, *options.foregroundImage, kLifeBarModule, "foreground"));

    const FillInset& inset = options.fillInset;
    initialX = lifeBarStart(inset.left, orientation.x, fillWidth);
    finalX = -inset.right;
    initialY = lifeBarStart(inset.top, orientation.y, fillHeight);
    finalY = -inset.bottom;

    setPosition({options.x, options.y});
    // Runs the caller's own animation too, if there is one, at a time when a derived class is not
    // yet built.
    setValue(options.initialValue);
}

void LifeBar::setValue(double newValue, bool animated, std::function<void()> onComplete)
{
    cancelAllTransitions();
    const int call = ++calls_;
    const double previous = value.value_or(0);

    int segment = 1;
    double part = 0;
    // With 50 units per segment, 120 gives segment 3 and part 0.4, while 100 gives segment 2 and
    // part 1 rather than an empty segment 3. Zero, a negative value or a `barValue` of 0 gives
    // segment 1 and part 0.
    if (newValue > 0 && barValue > 0) {
        segment = static_cast<int>(std::ceil(newValue / barValue));
        part = (newValue - (segment - 1) * barValue) / barValue;
    }
    // More than the bar can hold shows as a full last segment, while `value` keeps the number as
    // given.
    if (segment > segmentCount()) {
        segment = segmentCount();
        part = 1;
    }
    value = newValue;

    const LifeBarAnimation animate = animationFunction();
    // Without an animation the new value is kept, but nothing moves and `onComplete` is not
    // called.
    if (!animate)
        return;

    auto steps = std::make_shared<std::vector<Step>>();
    // The segments that are not queued are set at once, since a cancelled chain may have left them
    // part way. With three segments of 50, going from 30 to 120 queues 1 full, 2 full and 3 at
    // 0.4; going from 120 to 30 queues 3 empty, 2 empty and 1 at 0.6.
    if (previous < newValue) {
        for (int above = segment + 1; above <= segmentCount(); ++above)
            animate(*this, above, 0, false, [] {});
        for (int below = 1; below < segment; ++below)
            steps->push_back({below, 1});
    } else {
        for (int below = 1; below < segment; ++below)
            animate(*this, below, 1, false, [] {});
        for (int above = segmentCount(); above > segment; --above)
            steps->push_back({above, 0});
    }
    steps->push_back({segment, part});
    runSteps(std::move(steps), 0, animated, animate, std::move(onComplete), call);
}

void LifeBar::runSteps(std::shared_ptr<const std::vector<Step>> steps, std::size_t next, bool animated,
                       const LifeBarAnimation& animate, std::function<void()> onComplete, int call)
{
    // A chain that a newer `setValue` has replaced ends here, without its `onComplete`.
    if (call != calls_)
        return;
    if (next == steps->size()) {
        if (onComplete)
            onComplete();
        return;
    }
    const Step step = (*steps)[next];
    // The closure copies the animation because `setValue`, which holds the original, may have
    // returned before the step ends. It also holds `this`, so the bar must outlive a pending
    // completion.
    animate(*this, step.segment, step.part, animated,
            [this, steps, next, animated, animate, onComplete = std::move(onComplete), call] {
                runSteps(steps, next + 1, animated, animate, onComplete, call);
            });
}

LifeBarAnimation LifeBar::animationFunction() const
{
    if (const auto* custom = std::get_if<LifeBarAnimation>(&animation))
        return *custom;
    const std::string& name = std::get<std::string>(animation);
    if (name == kLifeBarAnimationMove)
        return &LifeBar::animateMove;
    if (name == kLifeBarAnimationMoveMask)
        return &LifeBar::animateMoveMask;
    return {};
}

double LifeBar::stepTime(double distance) const
{
    // A segment already in place has distance 0 and so takes no time, but without a speed it still
    // takes its 200 ms in the chain.
    return speed && *speed != 0 ? distance / *speed : kLifeBarStepTime;
}

void LifeBar::animateMove(LifeBar& bar, int segment, double part, bool animated, std::function<void()> completion)
{
    // Segments count from 1 and the vector from 0; `at` throws for a number outside the stack.
    engine::Image& image = *bar.fillImages_.at(segment - 1);
    image.setAnchor({bar.fillAnchorX, bar.fillAnchorY});
    const engine::Point target{bar.initialX + part * (bar.finalX - bar.initialX),
                               bar.initialY + part * (bar.finalY - bar.initialY)};
    if (!animated) {
        image.setPosition(target);
        return completion();
    }
    const double distance = std::hypot(target.x - image.x, target.y - image.y);
    bar.startTransition(bar.services_.tweens.to(image, {.time = bar.stepTime(distance),
                                                        .transition = bar.transition,
                                                        .x = target.x,
                                                        .y = target.y,
                                                        .onComplete = std::move(completion)}));
}

void LifeBar::animateMoveMask(LifeBar& bar, int /*segment*/, double part, bool animated,
                              std::function<void()> completion)
{
    auto& mask = bar.fillGroup_.mask;
    const engine::Point target{bar.initialX + part * (bar.finalX - bar.initialX),
                               bar.initialY + part * (bar.finalY - bar.initialY)};
    if (!animated) {
        // A bar without a mask has nothing to place, but still completes so that the chain goes
        // on.
        if (mask) {
            mask->x = target.x;
            mask->y = target.y;
        }
        return completion();
    }
    const double distance = mask ? std::hypot(target.x - mask->x, target.y - mask->y) : 0;
    bar.startTransition(bar.services_.tweens.to(bar.fillGroup_, {.time = bar.stepTime(distance),
                                                                 .transition = bar.transition,
                                                                 .maskX = target.x,
                                                                 .maskY = target.y,
                                                                 .onComplete = std::move(completion)}));
}

} // namespace rk
