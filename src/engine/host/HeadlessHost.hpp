// Runs an engine with no window, on a clock that moves only when told to. Tests and the driver stand on it.
#pragma once

#include "engine/Engine.hpp"
#include "engine/files/TemporaryDirectory.hpp"
#include "engine/graphics/Bitmap.hpp"
#include "engine/host/AudioRecorder.hpp"
#include "engine/render/OffscreenRenderer.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class HeadlessHost {
public:
    /// The host supplies the temporary directory.
    explicit HeadlessHost(EngineConfig config);

    Engine& engine() { return engine_; }

    /// Moves the clocks on by one frame and runs it.
    void step();
    /// Runs frames until that many milliseconds have passed.
    void wait(double milliseconds);
    /// Lets the requests under way finish, so that the next frame hands their answers over. The clocks stand still.
    /// False when some are still unanswered after that much real time.
    bool finishRequests(std::chrono::milliseconds limit) { return engine_.http.awaitAnswers(limit); }
    /// Touch down, one frame, touch up, one frame.
    void tap(Point position);
    /// Down and up.
    void pressKey(const std::string& keyName);
    /// Types as the keyboard would, a key for each character, into the text box that has the keyboard. A line feed
    /// is Return, and "\b" is Backspace. No time passes.
    void typeText(std::string_view text);

    /// Draws the present frame, at the screen's size or another. Only this needs OpenGL, and throws without it.
    Bitmap render(std::optional<Size> pixels = std::nullopt);
    /// Draws it into a PNG file, and tells whether that could be written.
    bool saveScreenshot(const std::filesystem::path& file) { return savePng(render(), file); }

    /// Records the sound from now on, into a WAV file or else into memory. Until then nothing is decoded or mixed.
    const AudioRecorder& recordAudio(const std::filesystem::path& wavFile = {})
    {
        return recorder_.emplace(engine_, wavFile);
    }

private:
    TemporaryDirectory temporary_;
    Engine engine_;
    std::optional<OffscreenRenderer> renderer_;
    std::optional<AudioRecorder> recorder_;
    std::int64_t frames_ = 0;
};

} // namespace engine
