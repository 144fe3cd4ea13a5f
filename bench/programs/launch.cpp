// Starts as the game does, and ends when the title's first frame has been shown.
#include "engine/host/WindowHost.hpp"
#include "support/Measure.hpp"
#include "support/ScriptedGame.hpp"

#include <fmt/format.h>

int main()
{
    const engine::TemporaryDirectory documents;
    engine::WindowHost host(bench::gameConfig(documents), {.title = "Launch", .icon = "assets/Icon.png"});
    game::Application application(host.engine());

    engine::Runtime& runtime = host.engine().runtime;
    const auto watching = runtime.enterFrame.subscribe([&](const engine::FrameEvent&) {
        if (drive::GameView(application).screen() == "ContentHome")
            runtime.requestExit();
    });
    // The exit event follows the drawing of that frame, and the game's own listeners save first: a little too late.
    const auto ending = runtime.system.subscribe([](engine::SystemEvent event) {
        if (event == engine::SystemEvent::exit)
            fmt::print("shown_at {}\n", bench::milliseconds(bench::kRealTime));
    });
    host.run();
}
