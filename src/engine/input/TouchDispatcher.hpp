// The road of a touch: to the object that holds its focus, then to what lies under the finger from the top down, each
// object followed by its parents, and last to the stage. The first object to consume it ends the road.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/input/Events.hpp"

#include <map>
#include <optional>

namespace engine {

class Group;

class TouchDispatcher {
public:
    explicit TouchDispatcher(Group& root) : root_(root) {}

    /// One phase of one finger. A finger that is not down can only begin.
    void dispatch(TouchPhase phase, TouchId id, Point position, double time);
    /// Offers a pinch that no finger on the screen made to what lies under its point, from the top down, each object
    /// followed by its parents, and last to the stage.
    void pinch(Point position, double scale);
    /// Ends every touch as "cancelled", where it stands.
    void cancelAll(double time);
    /// Hands the object alone a touch that no finger made, and tells whether it took it.
    static bool sendTo(DisplayObject& object, const TouchEvent& event);

    /// Offers the object the rest of one touch first, or, without an id, every touch until it lets go.
    void setFocus(DisplayObject& object, std::optional<TouchId> id);
    /// Takes from the object whatever focus it holds, or only that of one touch.
    void releaseFocus(const DisplayObject& object, std::optional<TouchId> id = std::nullopt);

    /// When off, a second finger is ignored while the first is down.
    bool isMultitouch = true;

private:
    struct Finger {
        Point start;
        Point last;
    };

    struct Tap {
        Point position;
        double time = 0;
        int count = 0;
    };

    Weak<DisplayObject> focusOf(TouchId id) const;
    void tap(Point position, double time);

    Group& root_;
    std::map<TouchId, Finger> fingers_;
    std::map<TouchId, Weak<DisplayObject>> focus_;
    Weak<DisplayObject> focusOfAll_;
    Tap lastTap_;
    std::uint64_t lastSerial_ = 0;
};

} // namespace engine
