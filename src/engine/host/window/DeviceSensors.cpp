#include "engine/host/window/DeviceSensors.hpp"

#include "engine/Engine.hpp"

#include <cmath>

namespace engine {
namespace {

/// How much of each reading the slow part takes in: about the steadiness of a phone's own filter.
constexpr double kGravityShare = 0.1;
/// A quick part of this many gravities is a shake.
constexpr double kShakeStrength = 1.5;

std::optional<Orientation> orientationOf(Sint32 sdlOrientation)
{
    switch (sdlOrientation) {
    case SDL_ORIENTATION_PORTRAIT: return Orientation::portrait;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::portraitUpsideDown;
    case SDL_ORIENTATION_LANDSCAPE: return Orientation::landscapeLeft; // Its right side up.
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::landscapeRight;
    default: return std::nullopt;
    }
}

} // namespace

DeviceSensors::DeviceSensors(Engine& engine) : engine_(engine)
{
    // Without controllers the desktop has no motion, and nothing else changes.
    isRunning_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

DeviceSensors::~DeviceSensors()
{
    for (const auto& [id, controller] : controllers_)
        SDL_GameControllerClose(controller);
    if (isRunning_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DeviceSensors::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); break;
    case SDL_CONTROLLERSENSORUPDATE:
        if (event.csensor.sensor == SDL_SENSOR_ACCEL)
            onAcceleration(event.csensor.data, engine_.clock.now());
        break;
    case SDL_DISPLAYEVENT:
        if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION)
            if (const auto orientation = orientationOf(event.display.data1))
                engine_.sendOrientation(*orientation);
        break;
    }
}

void DeviceSensors::open(int deviceIndex)
{
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    if (SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL) &&
        SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE) == 0)
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
    else
        SDL_GameControllerClose(controller);
}

void DeviceSensors::close(SDL_JoystickID id)
{
    if (const auto found = controllers_.find(id); found != controllers_.end()) {
        SDL_GameControllerClose(found->second);
        controllers_.erase(found);
    }
    if (controllers_.empty())
        gravity_.reset();
}

void DeviceSensors::onAcceleration(const float* data, double time)
{
    // SDL reads the push that holds the device up; the engine reads the pull of the Earth, as a phone does.
    const Filter raw{-data[0] / SDL_STANDARD_GRAVITY, -data[1] / SDL_STANDARD_GRAVITY, -data[2] / SDL_STANDARD_GRAVITY};
    Filter& gravity = gravity_ ? *gravity_ : gravity_.emplace(raw);
    gravity.x += kGravityShare * (raw.x - gravity.x);
    gravity.y += kGravityShare * (raw.y - gravity.y);
    gravity.z += kGravityShare * (raw.z - gravity.z);

    // The controller reports far more often than a game asks to hear.
    if (lastSent_ && time - *lastSent_ < 1000 / engine_.sensors.accelerometerFrequency())
        return;
    lastSent_ = time;
    const Filter instant{raw.x - gravity.x, raw.y - gravity.y, raw.z - gravity.z};
    engine_.sendAcceleration({.xGravity = gravity.x,
                              .yGravity = gravity.y,
                              .zGravity = gravity.z,
                              .xInstant = instant.x,
                              .yInstant = instant.y,
                              .zInstant = instant.z,
                              .isShake = std::hypot(instant.x, instant.y, instant.z) >= kShakeStrength});
}

} // namespace engine
