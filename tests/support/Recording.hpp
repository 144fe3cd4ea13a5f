// Small sound files for tests, and ways to read what was mixed.
#pragma once

#include "engine/audio/files/SoundFile.hpp"
#include "engine/host/AudioRecorder.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

namespace test {

/// A sample for each time in ms.
using Wave = std::function<double(double)>;

/// Its level in the mix is its gain times this.
inline Wave steady(double level)
{
    return [level](double) { return level; };
}

/// Its level in the mix is its position: a thousandth for each ms.
inline double ramp(double time)
{
    return time / 1000;
}

inline Wave sine(double hertz, double amplitude)
{
    return [=](double time) { return amplitude * std::sin(2 * std::numbers::pi * hertz * time / 1000); };
}

inline void writeWav(const std::filesystem::path& path, double length, const Wave& wave,
                     int rate = engine::AudioRecorder::kRate)
{
    std::vector<engine::StereoFrame> frames(std::llround(length * rate / 1000));
    for (std::size_t frame = 0; frame < frames.size(); ++frame)
        frames[frame].left = frames[frame].right = static_cast<float>(wave(1000.0 * static_cast<double>(frame) / rate));
    engine::SoundFile::createWav(path, rate).value().write(frames);
}

/// The left side of a recording. Times are ms from its start.
class Recording {
public:
    explicit Recording(const std::vector<engine::StereoFrame>& frames) : frames_(frames) {}

    double at(double time) const { return frames_.at(frameAt(time)).left; }

    double peak(double from, double to) const
    {
        float peak = 0;
        for (std::size_t frame = frameAt(from); frame < frameAt(to); ++frame)
            peak = std::max(peak, std::abs(frames_.at(frame).left));
        return peak;
    }

    /// The largest jump from one sample to the next. A click is a large one.
    double largestStep(double from, double to) const
    {
        float step = 0;
        for (std::size_t frame = frameAt(from) + 1; frame < frameAt(to); ++frame)
            step = std::max(step, std::abs(frames_.at(frame).left - frames_.at(frame - 1).left));
        return step;
    }

    /// Of a pure tone, in Hz.
    double frequency(double from, double to) const
    {
        int waves = 0;
        for (std::size_t frame = frameAt(from) + 1; frame < frameAt(to); ++frame)
            waves += frames_.at(frame - 1).left < 0 && frames_.at(frame).left >= 0;
        return waves * 1000 / (to - from);
    }

private:
    static std::size_t frameAt(double time) { return std::llround(time * engine::AudioRecorder::kRate / 1000); }

    const std::vector<engine::StereoFrame>& frames_;
};

} // namespace test
