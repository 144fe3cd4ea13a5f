/*
 * Puts its own mixer into the engine's audio for as long as it lives. Each call to recordUntil
 * mixes the stretch since the previous one and appends it to memory or to the file.
 */
#include "engine/host/AudioRecorder.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"

#include <cmath>
#include <utility>

namespace engine {
namespace {

std::int64_t frameAt(double time)
{
    return std::llround(time * AudioRecorder::kRate / 1000);
}

} // namespace

AudioRecorder::AudioRecorder(Engine& engine, const std::filesystem::path& wavFile)
    : engine_(engine), keepsFrames_(wavFile.empty()), nextFrame_(frameAt(engine.clock.now()))
{
    if (!keepsFrames_ && !(file_ = SoundFile::createWav(wavFile, kRate)))
        throw Error("cannot write " + wavFile.string());
    engine_.audio.setMixer(&mixer_);
}

AudioRecorder::~AudioRecorder()
{
    engine_.audio.setMixer(nullptr);
}

void AudioRecorder::recordUntil(double time)
{
    // Both ends are rounded from absolute times, so rounding errors never add up. Time must not
    // run backwards, as the count would be negative.
    std::vector<StereoFrame> mixed(frameAt(time) - std::exchange(nextFrame_, frameAt(time)));
    mixer_.mix(mixed);

    if (keepsFrames_)
        frames_.insert(frames_.end(), mixed.begin(), mixed.end());
    if (file_ && !file_->write(mixed)) {
        // Without the file, later calls still mix but neither write nor warn again.
        file_.reset();
        engine_.console.print("WARNING : AudioRecorder : the recording ends here, as its file cannot be written");
    }
}

} // namespace engine
