// A loaded sound. Loading does not touch the file: that waits for whoever needs it first, on whatever thread.
#pragma once

#include "engine/audio/files/SoundFile.hpp"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// A frame at the 16 bits of a CD, which halves what the decoded sounds take.
class PackedFrame {
public:
    explicit PackedFrame(StereoFrame frame) : left_(pack(frame.left)), right_(pack(frame.right)) {}

    StereoFrame unpacked() const { return {left_ / kFullScale, right_ / kFullScale}; }

private:
    static constexpr float kFullScale = 32768;

    static std::int16_t pack(float sample);

    std::int16_t left_;
    std::int16_t right_;
};

class Sound {
public:
    enum class Kind {
        /// Decoded once and kept.
        sample,
        /// Decoded piece by piece, each time that it plays.
        stream
    };

    Sound(std::filesystem::path file, Kind soundKind) : path(std::move(file)), kind(soundKind) {}

    const std::filesystem::path path;
    const Kind kind;

    /// Nothing when the file is damaged.
    const std::optional<SoundFormat>& format() const;

    /// Decodes the whole file. To be called once at most.
    void decode();
    /// Null until `decode` has finished.
    const std::vector<PackedFrame>* decoded() const { return isDecoded_ ? &frames_ : nullptr; }

    /// Where a stream was stopped and will go on, in ms. Only for the game's thread.
    double resumePosition = 0;

private:
    mutable std::once_flag formatIsRead_;
    mutable std::optional<SoundFormat> format_;
    std::vector<PackedFrame> frames_;
    std::atomic<bool> isDecoded_ = false;
};

} // namespace engine
