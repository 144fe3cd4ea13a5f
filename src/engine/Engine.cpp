/*
 * Passes what the host reports, and the passing of frames, on to the services and the app's
 * listeners. Keys and touches are offered in turn, and one that is taken goes no further. Services
 * change before listeners hear of an event, so a listener that asks them finds the new state.
 */
#include "engine/Engine.hpp"

#include <utility>

namespace engine {

// `config` is declared before the members that read it here; `engineConfig` has already been moved
// from.
Engine::Engine(EngineConfig engineConfig)
    : config(std::move(engineConfig)), viewport(config.content, config.screenPixels), errors(console),
      clock(config.wallTime), random(config.seed.value_or(0)), files(config.directories), timers(clock, errors),
      transitions(clock, errors)
{}

Engine::~Engine() = default;

SocialNetwork& Engine::social()
{
    auto* network = nativeModules.find<SocialNetwork>(SocialNetwork::kModuleName);
    return network ? *network : noSocialNetwork_;
}

GameService& Engine::gameService()
{
    auto* service = nativeModules.find<GameService>(GameService::kModuleName);
    return service ? *service : noGameService_;
}

template <class Signature, class Event>
void Engine::emitToEach(const SignalView<Signature>& signal, const Event& event)
{
    // The boundary is around the single call, not the loop, so the next listener still runs after
    // one throws. Return values are dropped: a key reaches all listeners, whoever takes it.
    signal.forEachListener([&](const auto& listener) { errors.run([&] { listener(event); }); });
}

void Engine::update()
{
    http.update(); // First, so that what this frame asks is answered in a later one.
    audio.update();
    timers.update();
    transitions.update();
    emitToEach(runtime.enterFrame, FrameEvent{clock.now()});
    // Last, so that what this frame's callbacks removed is freed in the same frame.
    errors.run([this] { stage.freeRemoved(); });
}

void Engine::sendTouch(TouchPhase phase, TouchId id, Point position)
{
    errors.run([&] {
        if (!textBoxes.takeTouch(phase, id, position))
            stage.touches.dispatch(phase, id, position, clock.now());
    });
}

void Engine::sendPinch(Point position, double scale)
{
    errors.run([&] { stage.touches.pinch(position, scale); });
}

void Engine::sendKey(const KeyEvent& event)
{
    if (alerts.takeKey(event))
        return;
    // Stays false if the text boxes throw, and the key then goes on to the listeners.
    bool isTaken = false;
    errors.run([&] { isTaken = textBoxes.takeKey(event); });
    if (!isTaken)
        emitToEach(runtime.key, event);
}

void Engine::sendText(std::string_view characters)
{
    errors.run([&] { textBoxes.type(characters); });
}

void Engine::sendComposition(std::string_view characters)
{
    errors.run([&] { textBoxes.compose(characters); });
}

void Engine::sendSystemEvent(SystemEvent event)
{
    if (event == SystemEvent::suspend || event == SystemEvent::resume)
        audio.setSuspended(event == SystemEvent::suspend);
    if (event == SystemEvent::suspend) {
        textBoxes.cancelTouches();
        errors.run([this] { stage.touches.cancelAll(clock.now()); });
    }
    emitToEach(runtime.system, event);
}

void Engine::sendAcceleration(AccelerometerEvent event)
{
    event.time = clock.now();
    const auto last = std::exchange(sensors.lastReading_, event.time);
    // In seconds: readings at 1000 and 1020 ms give 0.02. The first has no predecessor and takes
    // the nominal interval, 0.02 at a frequency of 50.
    if (event.deltaTime <= 0)
        event.deltaTime = last ? (event.time - *last) / 1000 : 1 / sensors.accelerometerFrequency();
    emitToEach(sensors.accelerometer, event);
}

void Engine::sendOrientation(Orientation orientation)
{
    const Orientation previous = std::exchange(sensors.orientation_, orientation);
    if (orientation != previous)
        emitToEach(sensors.orientationChanged, OrientationEvent{orientation, previous, clock.now()});
}

} // namespace engine
