// Feeds the engine's sensors on a desktop: a game controller's motion sensor stands in for the accelerometer, and a
// display that reports its orientation tells it. Private to the engine.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

namespace engine {

class Engine;

class DeviceSensors {
public:
    explicit DeviceSensors(Engine& engine);
    DeviceSensors(const DeviceSensors&) = delete;
    DeviceSensors& operator=(const DeviceSensors&) = delete;
    ~DeviceSensors();

    void handle(const SDL_Event& event);

private:
    struct Filter {
        double x = 0;
        double y = 0;
        double z = 0;
    };

    void open(int deviceIndex);
    void close(SDL_JoystickID id);
    /// Meters a second squared, on SDL's axes.
    void onAcceleration(const float* data, double time);

    Engine& engine_;
    bool isRunning_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::optional<Filter> gravity_;
    std::optional<double> lastSent_;
};

} // namespace engine
