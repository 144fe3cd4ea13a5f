// A place for the benchmarks' windows.
#pragma once

#include "programs/Process.hpp"

#include <cstdlib>
#include <optional>

namespace bench {

/// The user's X display and sound card or, where there is no display, an X server of its own and SDL's dummy card.
class Display {
public:
    Display()
    {
        if (std::getenv("DISPLAY"))
            return;
        server_.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1130x24"});
        setenv("DISPLAY", (":" + server_->readLine().value_or("")).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    ~Display()
    {
        if (server_)
            unsetenv("DISPLAY");
    }

private:
    std::optional<test::Process> server_;
};

} // namespace bench
