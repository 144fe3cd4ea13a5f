/*
 * Turns a page's rehearsal into calls on the headless host. A single touch goes straight to the
 * engine and runs no frame, so the caller must step the host between touches, as a drag does for
 * itself.
 */
#include "tour/Rehearsal.hpp"

#include "engine/host/HeadlessHost.hpp"

namespace tour {

void Rehearsal::wait(double milliseconds)
{
    host_.wait(milliseconds);
}

void Rehearsal::frame()
{
    host_.step();
}

void Rehearsal::touch(engine::TouchPhase phase, engine::Point at, engine::TouchId finger)
{
    host_.engine().sendTouch(phase, finger, at);
}

void Rehearsal::tap(engine::Point at)
{
    host_.tap(at);
}

void Rehearsal::drag(engine::Point from, engine::Point to, int frames, engine::TouchId finger)
{
    touch(engine::TouchPhase::began, from, finger);
    // Each move follows a frame. From x 0 to 100 in 4 frames the moves land at 25, 50, 75 and 100;
    // the release and one more frame follow, 5 frames in all. With `frames` at 0 there is no move,
    // only down, up and a frame.
    for (int step = 1; step <= frames; ++step) {
        frame();
        touch(engine::TouchPhase::moved, from + (to - from) * (static_cast<double>(step) / frames), finger);
    }
    touch(engine::TouchPhase::ended, to, finger);
    frame();
}

void Rehearsal::type(std::string_view text)
{
    host_.typeText(text);
}

void Rehearsal::pressKey(const std::string& name)
{
    host_.pressKey(name);
}

} // namespace tour
