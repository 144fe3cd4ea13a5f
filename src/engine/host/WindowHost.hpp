// Runs an engine in a desktop window, on the real clocks.
#pragma once

#include "engine/Engine.hpp"
#include "engine/files/TemporaryDirectory.hpp"
#include "engine/host/window/AudioOutput.hpp"
#include "engine/host/window/Preloader.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class DeviceSensors;
class Window;
class WindowInput;

struct WindowOptions {
    std::string title;
    /// A picture of the resources.
    std::string icon;
};

class WindowHost {
public:
    /// Opens the window, or throws. The host supplies the screen's size, the time and the temporary directory.
    WindowHost(EngineConfig config, const WindowOptions& options);
    ~WindowHost();

    Engine& engine() { return engine_; }

    /// Sends the start event and runs until the window is closed, the process is told to end or the app asks to.
    /// The exit event comes last.
    void run();

private:
    EngineConfig completed(EngineConfig config) const;
    /// Milliseconds since the start.
    double elapsed() const;
    void setClocks();
    /// Handles each event as it arrives, until that moment.
    void handleEventsUntil(double moment, WindowInput& input, DeviceSensors& sensors);
    void runFrame();

    std::unique_ptr<Window> window_;
    TemporaryDirectory temporary_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Engine engine_;
    Preloader preloader_{engine_};
    /// Opened once the console has a listener for its warning.
    std::optional<AudioOutput> audioOutput_;
};

} // namespace engine
