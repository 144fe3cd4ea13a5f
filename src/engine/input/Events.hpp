// What the player's fingers and keys tell the game. Positions are in content units.
#pragma once

#include "engine/base/Geometry.hpp"

#include <cstdint>
#include <string>

namespace engine {

class DisplayObject;

using TouchId = long;

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    TouchId id = 1;
    double x = 0;
    double y = 0;
    /// Where the finger went down.
    double xStart = 0;
    double yStart = 0;
    /// The engine's clock, in ms.
    double time = 0;
    /// The same at every station of one event's road, and different for the next event.
    std::uint64_t serial = 0;
    /// The object whose listener is running; the stage for a global listener.
    DisplayObject* target = nullptr;

    Point position() const { return {x, y}; }
    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// Follows the end of a touch that hardly moved.
struct TapEvent {
    double x = 0;
    double y = 0;
    /// 2 for the second tap of a double tap, and so on.
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

/// Two fingers that spread or close over a point where no finger touches the screen: a desktop's step of the mouse
/// wheel or pinch on a touchpad. Fingers on the screen pinch through their touches.
struct PinchEvent {
    double x = 0;
    double y = 0;
    /// The fingers' distance against what it was: above 1 they spread.
    double scale = 1;
    DisplayObject* target = nullptr;

    Point position() const { return {x, y}; }
};

enum class KeyPhase { down, up };

inline constexpr const char* kBackKey = "back";

// The keys with which a text box is edited. The host sends them only while a text box has the keyboard, but for the
// arrows, which it sends at other times too. Outside a text box a digit key is named by its digit, "1" to "9".
inline constexpr const char* kDeleteBackKey = "deleteBack";
inline constexpr const char* kDeleteForwardKey = "deleteForward";
inline constexpr const char* kLeftKey = "left";
inline constexpr const char* kRightKey = "right";
inline constexpr const char* kUpKey = "up";
inline constexpr const char* kDownKey = "down";
inline constexpr const char* kHomeKey = "home";
inline constexpr const char* kEndKey = "end";
/// Return, which breaks the line.
inline constexpr const char* kEnterKey = "enter";
/// The keyboard's own key for "done", which submits the text.
inline constexpr const char* kSubmitKey = "numPadEnter";

struct KeyEvent {
    std::string keyName;
    KeyPhase phase = KeyPhase::down;
};

} // namespace engine
