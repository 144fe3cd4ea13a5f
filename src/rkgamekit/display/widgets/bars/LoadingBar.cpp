/*
 * Shows how far a value has come between a minimum and a maximum by sliding or scaling its fill
 * images. `setValue` turns the value into a fraction; `setPercent` stores it, ends what still runs
 * and hands it to the animation that the bar names or carries. Both built-in animations end in
 * `animate`, which interpolates between the ends that the constructor works out. Fills with
 * different speeds can arrive at different times, so the callback waits for the last of them.
 */
#include "rkgamekit/display/widgets/bars/LoadingBar.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"
#include "rkgamekit/display/widgets/bars/BarParts.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace rk {
namespace {

constexpr std::string_view kLoadingBarModule = "RKLoadingBar";

/// The start and the end of one axis, in position and in scale, for the sign of the orientation along it.
struct LoadingBarAxis {
    double initial;
    double final;
    double initialScale;
    double finalScale;
};

LoadingBarAxis loadingBarAxis(double orientation, double size, double nearInset, double farInset, double minScale,
                              double maxScale)
{
    // With size 200, a near inset of 10 and a far one of 5, a positive orientation runs from -210
    // to 5 and from the minimum scale to the maximum. A negative one runs from 190 to 5 with the
    // scales swapped. At 0 the size plays no part and the scale stays at its maximum.
    if (orientation > 0)
        return {-nearInset - size, farInset, minScale, maxScale};
    if (orientation < 0)
        return {-nearInset + size, farInset, maxScale, minScale};
    return {-nearInset, farInset, maxScale, maxScale};
}

} // namespace

// `fillGroup_` is made inside `maskedGroup_`, so `maskedGroup_` must stay declared before it in
// the class.
LoadingBar::LoadingBar(WidgetServices services, const LoadingBarOptions& options)
    : minValue(options.minValue), maxValue(options.maxValue), speed(options.speed), animation(options.animation),
      orientation(options.orientation), transition(options.transition), services_(services),
      maskedGroup_(add<engine::Group>()), fillGroup_(maskedGroup_.add<engine::Group>())
{
    if (options.fillImages.empty())
        throw engine::Error("ERROR : RKLoadingBar : new - a bar needs at least one fill image");

    const engine::Point anchor = fillAnchorOf(options.fillReferencePoint, options.fillAnchorX, options.fillAnchorY);
    fillAnchorX = anchor.x;
    fillAnchorY = anchor.y;

    const RKStyle& style = services_.style;
    if (options.backgroundImage)
        background_ = &insert(newBarImage(style, *options.backgroundImage, kLoadingBarModule, "background"), 0);

    for (const LoadingBarFill& fill : options.fillImages) {
        engine::Image& image = fillGroup_.insert(newBarImage(style, fill.image, kLoadingBarModule, "fill"));
        image.setAnchor(anchor);
        fillImages_.push_back({image, fill.speed});
    }
    // The last fill image sets the travel for the others as well.
    const double fillWidth = fillImages_.back().image.contentWidth();
    const double fillHeight = fillImages_.back().image.contentHeight();

    if (!options.mask.empty())
        maskedGroup_.mask = newBarMask(services_.engine.textures, options.mask, kLoadingBarModule);
    // The mask belongs to the outer group and the offset to the inner one, so the offset shifts
    // the fills while the mask stays put.
    fillGroup_.setPosition({options.fillOffsetX, options.fillOffsetY});

    if (options.foregroundImage)
        foreground_ = &insert(newBarImage(style, *options.foregroundImage, kLoadingBarModule, "foreground"));

    const LoadingBarAxis across = loadingBarAxis(orientation.x, fillWidth, options.fillInsetLeft,
                                                 options.fillInsetRight, options.minXScale, options.maxXScale);
    const LoadingBarAxis down = loadingBarAxis(orientation.y, fillHeight, options.fillInsetTop, options.fillInsetBottom,
                                               options.minYScale, options.maxYScale);
    std::tie(initialX, finalX, initialXScale, finalXScale) =
        std::tuple(across.initial, across.final, across.initialScale, across.finalScale);
    std::tie(initialY, finalY, initialYScale, finalYScale) =
        std::tuple(down.initial, down.final, down.initialScale, down.finalScale);

    setPosition({options.x.value_or(services_.screen.centerX), options.y.value_or(services_.screen.screenTop)});
    // Comes last, as it needs the fills and the ends set above.
    setValue(options.initialValue);
}

void LoadingBar::setPercent(double newPercent, bool animated, std::function<void()> onComplete)
{
    percent = newPercent;
    const LoadingBarAnimation* custom = std::get_if<LoadingBarAnimation>(&animation);
    const std::string* name = std::get_if<std::string>(&animation);
    const bool isMove = name && *name == kLoadingBarAnimationMove;
    const bool isScale = name && *name == kLoadingBarAnimationScale;
    // An unknown name or an empty function leaves the fills as they are: the percentage is stored,
    // but nothing is cancelled and `onComplete` is not called.
    if (!isMove && !isScale && !(custom && *custom))
        return;

    // A longer fill still under way would otherwise arrive after this one, and leave the bar showing the old value.
    cancelAllTransitions();
    if (custom)
        (*custom)(*this, newPercent, animated, std::move(onComplete));
    else
        animate(*this, newPercent, animated, std::move(onComplete), isScale);
}

void LoadingBar::setValue(double newValue, bool animated, std::function<void()> onComplete)
{
    // A caller that waits for the fill to arrive is called back for this range too.
    if (minValue == maxValue) {
        // An empty range would divide by zero below, so it shows as 0 at once, whatever value was
        // given.
        value = 0;
        setPercent(0, false, std::move(onComplete));
        return;
    }
    value = newValue;
    // In a range of 0 to 100, 25 gives 0.25 and -20 gives 0. There is no upper limit: 150 gives
    // 1.5, which carries the fill past its end.
    setPercent(std::max(0.0, (newValue - minValue) / (maxValue - minValue)), animated, std::move(onComplete));
}

// Moves the fills only; storing the percentage and ending running transitions is the work of
// `setPercent`.
void LoadingBar::animateMove(LoadingBar& bar, double percent, bool animated, std::function<void()> onComplete)
{
    animate(bar, percent, animated, std::move(onComplete), false);
}

void LoadingBar::animateScale(LoadingBar& bar, double percent, bool animated, std::function<void()> onComplete)
{
    animate(bar, percent, animated, std::move(onComplete), true);
}

void LoadingBar::animate(LoadingBar& bar, double percent, bool animated, std::function<void()> onComplete, bool isScale)
{
    const engine::Point target =
        isScale ? engine::Point{bar.initialXScale + percent * (bar.finalXScale - bar.initialXScale),
                                bar.initialYScale + percent * (bar.finalYScale - bar.initialYScale)}
                : engine::Point{bar.initialX + percent * (bar.finalX - bar.initialX),
                                bar.initialY + percent * (bar.finalY - bar.initialY)};
    const auto current = [isScale](const engine::Image& image) {
        return isScale ? engine::Point{image.xScale, image.yScale} : image.position();
    };

    // The callback waits for the last image that moves, so that it runs once however many there are.
    auto waiting = std::make_shared<int>(0);
    const auto arrived = [waiting, onComplete] {
        if (--*waiting == 0 && onComplete)
            onComplete();
    };
    for (const FillImage& fill : bar.fillImages_) {
        fill.image.setAnchor({bar.fillAnchorX, bar.fillAnchorY});
        if (!animated) {
            if (isScale) {
                fill.image.xScale = target.x;
                fill.image.yScale = target.y;
            } else {
                fill.image.setPosition(target);
            }
            continue;
        }
        // A fill with no speed, or with 0, stays where it is in an animated change, and would
        // otherwise divide by zero in the time below.
        if (!fill.speed || *fill.speed == 0)
            continue;
        const engine::Point from = current(fill.image);
        // At bar speed 0.5 and fill speed 0.2, a way of 100 pixels takes 100 / 0.1 = 1000 ms. When
        // scaling, the distance is a difference of scales, so going from 0 to 1 along one axis
        // takes 10 ms at the same speeds.
        TweenParams params{.time = std::hypot(target.x - from.x, target.y - from.y) / (bar.speed * *fill.speed),
                           .transition = bar.transition,
                           .onComplete = arrived};
        if (isScale) {
            params.xScale = target.x;
            params.yScale = target.y;
        } else {
            params.x = target.x;
            params.y = target.y;
        }
        // Counts just the fills that get a tween: two moving fills and a still one make 2, and the
        // second arrival brings the shared counter to 0.
        ++*waiting;
        bar.startTransition(bar.services_.tweens.to(fill.image, std::move(params)));
    }
    // No tween was started, because the change was unanimated or no fill has a speed, so the
    // callback has to come from here.
    if (*waiting == 0 && onComplete)
        onComplete();
}

} // namespace rk
