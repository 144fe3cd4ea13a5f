// A styled text, with a shadow copy if asked, that plays once: it rises, grows and fades out, then calls back. It stays
// in its parent at alpha 0 afterwards; removing it is the caller's business.
//
//     auto& bonus = insert(std::make_unique<RKAnimatedLabel>(style, tweens, screen, AnimatedLabelOptions{.label =
//     "+5"})); bonus.play([&bonus] { bonus.removeSelf(); });
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"
#include "rkgamekit/display/texts/TextStyles.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <optional>
#include <string>

namespace rk {

struct AnimatedLabelOptions {
    std::string label;
    Style<TextStyle> defaultStyle;
    /// Without it there is no shadow.
    std::optional<Style<TextStyle>> shadowStyle;
    /// Where the shadow lies from the label.
    engine::Point shadowOffset{-1, 1};
    /// On the screen's centre when absent.
    std::optional<double> x;
    std::optional<double> y;
};

class RKAnimatedLabel : public engine::Group, public ImprovedTransitionControls {
public:
    RKAnimatedLabel(const RKStyle& style, RKTransitionImproved& tweens, const RKScreenDimensions& screen,
                    const AnimatedLabelOptions& options);

    /// Rises by 20 units, grows to 1.2 and fades out in 500 ms. The callback runs once, at the end or at `stop`; a
    /// second `play` replaces it, and the first of the running animations to end calls it.
    void play(std::function<void()> callback = {});
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    /// Cancels the animation and calls back at once.
    void stop();
    /// Calls the pending callback, once, and forgets it.
    void onCompleteAnimation();

    StyledText& label() const { return label_; }
    /// Null without a shadow.
    StyledText* shadow() const { return shadow_; }

private:
    RKTransitionImproved& tweens_;
    StyledText* shadow_ = nullptr;
    StyledText& label_;
    std::function<void()> callback_;
};

} // namespace rk
