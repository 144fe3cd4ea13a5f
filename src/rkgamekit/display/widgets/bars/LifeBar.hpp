// A bar of stacked segments, as a health bar of several layers: each segment is a fill image under one shared mask
// and stands for `barValue` units. A new value fills the segments below it and the one that holds it, one segment
// after another, each animated at a set speed, and calls back when the last one is there.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"
#include "rkgamekit/display/widgets/WidgetServices.hpp"
#include "rkgamekit/display/widgets/bars/LifeBarOptions.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rk {

class LifeBar : public engine::Group, public ImprovedTransitionControls {
public:
    /// Shows the initial value at once. Throws without a fill image, for a picture that cannot be made, and for a
    /// mask that cannot be found.
    LifeBar(WidgetServices services, const LifeBarOptions& options);

    /// Ends what still runs, then brings the segments to the value one after another: upwards from the first when
    /// the value grows, downwards from the top otherwise. `onComplete` runs when the segment that holds the value is
    /// there; unanimated, before this returns.
    void setValue(double value, bool animated = false, std::function<void()> onComplete = {});
    /// Ends every segment's animation where it stands.
    void stop() { cancelAllTransitions(); }
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }

    /// The built-in animations, for an animation of the caller's own to hand over to.
    static void animateMove(LifeBar& bar, int segment, double part, bool animated, std::function<void()> completion);
    static void animateMoveMask(LifeBar& bar, int segment, double part, bool animated,
                                std::function<void()> completion);

    engine::Image* background() const { return background_; }
    engine::Image* foreground() const { return foreground_; }
    engine::Group& fillGroup() const { return fillGroup_; }
    /// In segment order.
    const std::vector<engine::Image*>& fillImages() const { return fillImages_; }
    int segmentCount() const { return static_cast<int>(fillImages_.size()); }

    double barValue;
    std::optional<double> totalValue;
    double initialX = 0;
    double finalX = 0;
    double initialY = 0;
    double finalY = 0;
    double fillAnchorX = 0.5;
    double fillAnchorY = 0.5;
    std::optional<double> speed;
    engine::Point orientation;
    std::variant<std::string, LifeBarAnimation> animation;
    ImprovedEasingName transition;
    std::optional<double> value;

protected:
    const WidgetServices& services() const { return services_; }
    /// The time of a step over that distance.
    double stepTime(double distance) const;

private:
    struct Step {
        int segment;
        double part;
    };

    /// The animation that the bar names; empty for a name that is neither built-in one.
    LifeBarAnimation animationFunction() const;
    void runSteps(std::shared_ptr<const std::vector<Step>> steps, std::size_t next, bool animated,
                  const LifeBarAnimation& animate, std::function<void()> onComplete, int call);

    WidgetServices services_;
    engine::Image* background_ = nullptr;
    engine::Group& fillGroup_;
    std::vector<engine::Image*> fillImages_;
    engine::Image* foreground_ = nullptr;
    /// Counts the calls of `setValue`, so that the chain of an earlier call stops even where a completion of the
    /// caller's own animation comes late.
    int calls_ = 0;
};

} // namespace rk
