// The least app for the window host: it prints a line for each thing that the window tells it.
#include "engine/display/Rect.hpp"
#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"

#include <fmt/format.h>

#include <array>

int main()
{
    using namespace engine;
    const TemporaryDirectory documents;
    WindowHost host({.directories = prepareDirectories("gloop-groove", documents.path())}, {.title = "Probe"});
    Engine& app = host.engine();

    // The rectangle is centred on a stage of 320 by 480 and covers it whole, so a touch anywhere
    // on the stage lands on it.
    auto& screen = app.stage.content.add<Rect>(Size{320, 480}, Point{160, 240});
    screen.touch.connect(screen, [&](const TouchEvent& event) {
        // The phase is used as an index, so the names must stand in the order of the enumerators
        // of TouchPhase.
        constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
        app.console.print(fmt::format("{} {:.0f} {:.0f}", kPhases[static_cast<int>(event.phase)], event.x, event.y));
        return true;
    });
    app.runtime.key.connect(screen, [&](const KeyEvent& event) {
        app.console.print(event.keyName + (event.phase == KeyPhase::down ? " down" : " up"));
        return true;
    });
    app.runtime.system.connect(screen, [&](SystemEvent event) {
        // These names too are picked by index and must follow the order of SystemEvent.
        constexpr std::array kEvents{"start", "suspend", "resume", "exit"};
        app.console.print(kEvents[static_cast<int>(event)]);
    });
    // The delay puts this line after "start". It gives the size in pixels, not in units: 640x960
    // when the window shows two pixels to the unit.
    app.timers.performWithDelay(screen.lifetime(), 100, [&] {
        app.console.print(
            fmt::format("running at {}x{}", app.config.screenPixels.width, app.config.screenPixels.height));
    });

    host.run();
}
