// A progress bar: fill images behind a mask, between an optional background and an optional foreground, that show a
// value between a minimum and a maximum by sliding the fill in from outside the mask or by scaling it, at once or at
// a set speed.
//
//     auto& bar = insert(std::make_unique<LoadingBar>(services, LoadingBarOptions{
//         .backgroundImage = kSheet.frame("bar_track"), .fillImages = {{kSheet.frame("bar_fill"), 0.1}},
//         .mask = "assets/General/mask_loading_bar"}));
//     bar.setValue(40, true, [] { ... });
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"
#include "rkgamekit/display/widgets/WidgetServices.hpp"
#include "rkgamekit/display/widgets/bars/LoadingBarOptions.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace rk {

class LoadingBar : public engine::Group, public ImprovedTransitionControls {
public:
    struct FillImage {
        engine::Image& image;
        std::optional<double> speed;
    };

    /// Shows the initial value at once. Throws without a fill image, for a picture that cannot be made, and for a
    /// mask that cannot be found.
    LoadingBar(WidgetServices services, const LoadingBarOptions& options);

    /// Stores the percent (1 is full, and more overshoots) and runs the animation, which first ends the fill's
    /// tweens under way. `onComplete` runs once, when the fill has arrived.
    void setPercent(double percent, bool animated = false, std::function<void()> onComplete = {});
    /// The signed share of the way from the minimum to the maximum, never below 0. With a range of no width the bar
    /// shows 0 at once, and calls back at once.
    void setValue(double value, bool animated = false, std::function<void()> onComplete = {});
    /// Ends every tween of the fill where it stands.
    void stop() { cancelAllTransitions(); }
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }

    /// The built-in animations, for an animation of the caller's own to hand over to.
    static void animateMove(LoadingBar& bar, double percent, bool animated, std::function<void()> onComplete);
    static void animateScale(LoadingBar& bar, double percent, bool animated, std::function<void()> onComplete);

    engine::Image* background() const { return background_; }
    engine::Image* foreground() const { return foreground_; }
    engine::Group& maskedGroup() const { return maskedGroup_; }
    engine::Group& fillGroup() const { return fillGroup_; }
    const std::vector<FillImage>& fillImages() const { return fillImages_; }

    double minValue;
    double maxValue;
    double initialX = 0;
    double finalX = 0;
    double initialY = 0;
    double finalY = 0;
    double initialXScale = 1;
    double finalXScale = 1;
    double initialYScale = 1;
    double finalYScale = 1;
    double fillAnchorX = 0.5;
    double fillAnchorY = 0.5;
    double speed;
    std::variant<std::string, LoadingBarAnimation> animation;
    engine::Point orientation;
    ImprovedEasingName transition;
    std::optional<double> value;
    std::optional<double> percent;

private:
    /// Both built-in animations: the fill images go to the position, or to the scales, of the percent.
    static void animate(LoadingBar& bar, double percent, bool animated, std::function<void()> onComplete, bool isScale);

    WidgetServices services_;
    engine::Image* background_ = nullptr;
    engine::Group& maskedGroup_;
    engine::Group& fillGroup_;
    std::vector<FillImage> fillImages_;
    engine::Image* foreground_ = nullptr;
};

} // namespace rk
