/*
 * Drives the engine by hand: step sets the clock to the next frame's time and updates once, and
 * wait and tap are built on it. Keys and text are sent without a step, so a caller must step to
 * let a frame pass.
 */
#include "engine/host/HeadlessHost.hpp"

#include "engine/base/Strings.hpp"

namespace engine {
namespace {

constexpr TouchId kFirstFinger = 1;

EngineConfig withTemporary(EngineConfig config, const TemporaryDirectory& temporary)
{
    config.directories.temporary = temporary.path();
    return config;
}

} // namespace

// The temporary directory is declared before the engine, so it exists when its path is needed here
// and outlives the engine.
HeadlessHost::HeadlessHost(EngineConfig config) : engine_(withTemporary(std::move(config), temporary_)) {}

void HeadlessHost::step()
{
    // Computed from the frame count, not summed, so no error builds up: at 60 fps, frame 3 falls
    // at 50 ms.
    const double now = static_cast<double>(++frames_) * 1000 / engine_.config.content.fps;
    // Mixed before the update, so sounds that this frame starts are heard from its time on, not
    // earlier.
    if (recorder_)
        recorder_->recordUntil(now);
    engine_.clock.set(now, engine_.config.wallTime + now / 1000);
    engine_.update();
}

void HeadlessHost::wait(double milliseconds)
{
    const double end = engine_.clock.now() + milliseconds;
    // The tolerance keeps a rounding error from costing an extra frame.
    while (engine_.clock.now() < end - kTimeTolerance)
        step();
}

void HeadlessHost::tap(Point position)
{
    engine_.sendTouch(TouchPhase::began, kFirstFinger, position);
    step();
    engine_.sendTouch(TouchPhase::ended, kFirstFinger, position);
    step();
}

void HeadlessHost::pressKey(const std::string& keyName)
{
    engine_.sendKey({keyName, KeyPhase::down});
    engine_.sendKey({keyName, KeyPhase::up});
}

void HeadlessHost::typeText(std::string_view text)
{
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = nextCharacter(text, start);
        if (const std::string_view character = text.substr(start, end - start); character == "\n")
            pressKey(kEnterKey);
        else if (character == "\b")
            pressKey(kDeleteBackKey);
        else
            engine_.sendText(character);
        start = end;
    }
}

Bitmap HeadlessHost::render(std::optional<Size> pixels)
{
    if (!renderer_)
        renderer_.emplace();
    return renderer_->capture(engine_, pixels.value_or(engine_.config.screenPixels));
}

} // namespace engine
