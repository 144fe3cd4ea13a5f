#include "engine/host/WindowHost.hpp"

#include "engine/host/Launch.hpp"
#include "engine/host/window/DesktopOpener.hpp"
#include "engine/host/window/DeviceSensors.hpp"
#include "engine/host/window/Window.hpp"
#include "engine/host/window/WindowInput.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

namespace engine {
namespace {

/// A signal that reaches another thread does not wake the loop, so even a minimised window looks up this often.
constexpr double kIdleTime = 200;

} // namespace

WindowHost::WindowHost(EngineConfig config, const WindowOptions& options)
    : window_(std::make_unique<Window>(options.title, config.content.size)), engine_(completed(std::move(config)))
{
    engine_.console.printed.connect(Lifetime(), [](std::string_view line) { std::cout << line << std::endl; });
    audioOutput_.emplace(engine_.audio, engine_.console);
    engine_.urls.handler = openOnDesktop;
    if (const auto icon = engine_.files.read(options.icon, Directory::resources))
        window_->setIcon(*icon);
}

WindowHost::~WindowHost() = default;

void WindowHost::run()
{
    WindowInput input(engine_, *window_);
    DeviceSensors sensors(engine_);
    setClocks();
    engine_.sendSystemEvent(SystemEvent::start);

    // The clock paces the frames, not the display's refresh: waiting for that would keep a tap, and its note, waiting.
    const double frameTime = 1000 / engine_.config.content.fps;
    double nextFrame = elapsed();
    bool wasMinimised = false;
    while (!engine_.runtime.isExitRequested()) {
        // One turn late, when the sound has had the time to fade out.
        const bool isMinimised = input.isMinimised();
        audioOutput_->setResting(std::exchange(wasMinimised, isMinimised) && isMinimised);
        if (!isMinimised)
            runFrame();
        input.followKeyboard();
        nextFrame = std::max(nextFrame + (isMinimised ? kIdleTime : frameTime), elapsed());
        handleEventsUntil(nextFrame, input, sensors);
    }

    setClocks();
    engine_.sendSystemEvent(SystemEvent::exit);
}

EngineConfig WindowHost::completed(EngineConfig config) const
{
    config.screenPixels = window_->pixels();
    config.directories.temporary = temporary_.path();
    config.wallTime = systemTime();
    return config;
}

double WindowHost::elapsed() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

void WindowHost::setClocks()
{
    engine_.clock.set(elapsed(), systemTime());
}

void WindowHost::handleEventsUntil(double moment, WindowInput& input, DeviceSensors& sensors)
{
    // Once the moment has passed the wait is 0, which still takes whatever has queued up during a slow frame.
    const auto timeLeft = [&] { return static_cast<int>(std::ceil(std::max(0.0, moment - elapsed()))); };
    SDL_Event event;
    while (!engine_.runtime.isExitRequested() && SDL_WaitEventTimeout(&event, timeLeft()) != 0) {
        setClocks();
        input.handle(event);
        sensors.handle(event);
    }
}

void WindowHost::runFrame()
{
    setClocks();
    engine_.update();
    window_->show(engine_);
}

} // namespace engine
