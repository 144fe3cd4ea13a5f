// An on-screen directional pad: four buttons, left, up, right and down, cut from sprite sheets, and an optional picture
// at the centre. The direction under the finger is pressed; sliding to another releases one and presses the next, and
// holding one can repeat its press. Everything is told on `runtime.custom<DPadEvent>()`.
//
//     rk::RKDPad& pad = screen.insert(std::make_unique<rk::RKDPad>(services, rk::DPadOptions{
//         .holdDelayTime = 300,
//         .buttons = {.left = {.sheet = kPadSheet, .defaultImageName = "left", .overImageName = "left_on",
//                              .xButtonOffset = -40}, ...}}));
//
// The pad's box is split into four triangles that meet at its centre, so a finger anywhere in it presses something.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/controls/DPadButton.hpp"
#include "rkgamekit/core/sheets/ReferencePoint.hpp"
#include "rkgamekit/core/time/TimerControls.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/fwd.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace rk {

inline constexpr std::string_view kDPadEvent = "dPad";
inline constexpr const char* kDPadLeft = "kDPadLeft";
inline constexpr const char* kDPadUp = "kDPadUp";
inline constexpr const char* kDPadRight = "kDPadRight";
inline constexpr const char* kDPadDown = "kDPadDown";

enum class DPadPhase { pressed, moved, released };

struct DPadEvent {
    std::string_view name = kDPadEvent;
    DPadPhase phase = DPadPhase::pressed;
    /// The pad; for a repeated press, the pressed button.
    engine::DisplayObject* target = nullptr;
    /// The direction's id; absent when no direction is pressed.
    std::optional<std::string> button;
};

/// "pressed", "moved" or "released".
std::string_view dPadPhaseName(DPadPhase phase);

struct DPadButtonRecord {
    SpriteSheet sheet;
    /// The frames at rest and pressed. The sheet must have both.
    std::string defaultImageName;
    std::string overImageName;
    /// Where the button stands inside the pad.
    double xButtonOffset = 0;
    double yButtonOffset = 0;
    /// Wins over the anchor; without either the button is anchored at its centre.
    std::optional<ReferencePoint> referencePoint;
    std::optional<double> anchorX;
    std::optional<double> anchorY;
    /// The direction's own id when left empty.
    std::string id;
};

struct DPadButtons {
    DPadButtonRecord left;
    DPadButtonRecord up;
    DPadButtonRecord right;
    DPadButtonRecord down;
    /// A picture beneath the buttons.
    std::optional<ImageDescriptor> center;
};

struct DPadOptions {
    /// The pad's position; near the lower left of the screen where left out.
    std::optional<double> x;
    std::optional<double> y;
    /// Added on each side of the pad's touch box.
    double padding = 0;
    /// Ms a direction must be held before its press repeats; without it, no repeat.
    std::optional<double> holdDelayTime;
    /// Ms between repeated presses.
    std::optional<double> holdRefreshTime = 75;
    /// Wins over the anchor.
    std::optional<ReferencePoint> referencePoint;
    double anchorX = 0.5;
    double anchorY = 0.5;
    DPadButtons buttons;
};

struct DPadServices {
    engine::Runtime& runtime;
    const RKScreenDimensions& screen;
    RKTimer& timer;
    Sheets& sheets;
    const RKStyle& style;
};

class RKDPad : public engine::Group, public TimerControls {
public:
    /// Throws when a direction's sheet or frames cannot be had. The pad listens to its own touches at once.
    RKDPad(const DPadServices& services, DPadOptions options = {});

    /// Releases every direction, then presses that one, or none.
    void pressButton(DPadButton* button, std::optional<engine::TouchId> touchId = std::nullopt);
    void releaseAllButtons();
    /// The delay before a held direction repeats.
    void startHoldDelay();
    void stopHoldDelay();
    void resetHoldDelay();
    /// The repeat itself.
    void startHoldRefresh();
    void stopHoldRefresh();
    /// Tells the pressed direction again.
    void refresh();
    /// The direction whose triangle holds the point of the screen, or null.
    DPadButton* buttonAt(double contentX, double contentY);
    /// Consumes every touch.
    bool onButtonTouch(const engine::TouchEvent& event);
    /// The listener that the pad gives itself.
    bool onButtonTouchClosure(const engine::TouchEvent& event) { return onButtonTouch(event); }

    /// Direction id to its button. Two directions given one id share an entry: the later one.
    std::map<std::string, DPadButton*> buttons;
    std::optional<std::string> pressedButton;
    std::optional<double> holdDelayTime;
    std::optional<double> holdRefreshTime;
    const std::string holdDelayTimerID = "holdDelayTimerID";
    const std::string holdRefreshTimerID = "holdRefreshTimerID";

private:
    DPadButton& makeButton(const DPadServices& services, DPadButtonRecord record, const char* defaultId);
    void tell(DPadPhase phase, engine::DisplayObject& target);

    engine::Runtime& runtime_;
    DPadButton* left_ = nullptr;
    DPadButton* up_ = nullptr;
    DPadButton* right_ = nullptr;
    DPadButton* down_ = nullptr;
    engine::Subscription touchListener_;
};

} // namespace rk
