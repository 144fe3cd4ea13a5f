// A player's hand on the headless host, for playing a page a little before its picture: touches that take frames,
// drags of one finger, typing and keys. Time passes only on the host's manual clock.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/input/Events.hpp"

#include <string>
#include <string_view>

namespace engine {
class HeadlessHost;
}

namespace tour {

class Rehearsal {
public:
    explicit Rehearsal(engine::HeadlessHost& host) : host_(host) {}

    engine::HeadlessHost& host() { return host_; }

    void wait(double milliseconds);
    void frame();
    void touch(engine::TouchPhase phase, engine::Point at, engine::TouchId finger = 1);
    void tap(engine::Point at);
    /// Down, a move a frame along the line, and up at its end.
    void drag(engine::Point from, engine::Point to, int frames, engine::TouchId finger = 1);
    void type(std::string_view text);
    void pressKey(const std::string& name);

private:
    engine::HeadlessHost& host_;
};

} // namespace tour
