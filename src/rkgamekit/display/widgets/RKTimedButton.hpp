// A button with a cool-down. When its owner puts it into delay it shows its disabled look, and a fill sweeps across it
// through a mask for the delay's time, after which it shows its enabled look again by itself. Its taps do what the
// callbacks of its two states say.
//
//     auto& ask = insert(std::make_unique<rk::RKTimedButton>(services, rk::TimedButtonOptions{
//         .enabledButtonParams = {.style = kAskStyle, .onRelease = [this] { askForHelp(); }},
//         .disabledButtonParams = {.style = kAskWaitingStyle},
//         .fillImage = kSheet.frame("ask_fill"), .fillMask = "assets/Masks/ask.png", .delayTime = 5000}));
#pragma once

#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/objects/RKStateMachine.hpp"
#include "rkgamekit/core/time/HandleTable.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"
#include "rkgamekit/display/buttons/ButtonStyles.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rk {

struct TimedButtonServices {
    const RKStyle& style;
    RKTransitionImproved& tweens;
    engine::Textures& textures;
};

struct TimedButtonOptions {
    ButtonStateParams enabledButtonParams;
    ButtonStateParams disabledButtonParams;
    ImageDescriptor fillImage;
    /// The picture that clips the fill.
    std::string fillMask;
    /// Where the fill starts, before it is shifted by its own size against the sweep.
    double fillInitialOffsetX = 0;
    double fillInitialOffsetY = -50;
    double fillFinalOffsetX = 0;
    double fillFinalOffsetY = -50;
    /// Where the masked fill lies on the button.
    double fillOffsetX = 0;
    double fillOffsetY = 0;
    /// Milliseconds.
    double delayTime = 1000;
    /// Only the sign of each counts: the fill moves right for a positive x and down for a positive y.
    engine::Point orientation{0, -1};
};

class RKTimedButton : public engine::Group, public ImprovedTransitionControls {
public:
    enum State { kStateEnabled = 1, kStateDelayed = 2 };

    static constexpr const char* kInputDelay = "kInputDelay";
    static constexpr const char* kInputRestore = "kInputRestore";

    /// Throws when the fill or its mask cannot be made.
    RKTimedButton(const TimedButtonServices& services, const TimedButtonOptions& options);

    /// Starts the cool-down; only an enabled button takes it.
    void delay() { stateMachine_.transitionWithInput(kInputDelay); }
    /// Ends it at once; only a delayed button takes it.
    void restore() { stateMachine_.transitionWithInput(kInputRestore); }
    /// Puts the fill at its start and moves it to its end over the delay's time, then calls `completion`.
    void makeDelayAnimation(std::function<void()> completion);
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    /// Stops the fill where it is. A delayed button stays so until `restore`.
    void stop() { cancelAllTransitions(); }

    int state() const { return stateMachine_.state(); }
    RKStateButton& button() const { return button_; }
    engine::Group& fillGroup() const { return fillGroup_; }
    engine::Image& image() const { return image_; }

    // Where the fill starts and ends, and how long it takes.
    const double initialX;
    const double initialY;
    const double finalX;
    const double finalY;
    const double delayTime;

private:
    RKTimedButton(const TimedButtonServices& services, const TimedButtonOptions& options,
                  std::unique_ptr<engine::Image> fill);

    void enterEnabled();
    void enterDelayed();

    RKTransitionImproved& tweens_;
    RKStateButton& button_;
    engine::Group& fillGroup_;
    engine::Image& image_;
    std::optional<HandleKey> delayAnimation_;
    RKStateMachine<int, std::string> stateMachine_;
};

} // namespace rk
