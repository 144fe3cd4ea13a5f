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

/// A whole sound in little memory: at the 16 bits of a CD, and in one channel where both are the same.
class PackedSound {
public:
    /// What packing makes of a frame.
    static StereoFrame rounded(StereoFrame frame) { return {unpack(pack(frame.left)), unpack(pack(frame.right))}; }

    PackedSound() = default;
    /// Reads the file to its end.
    explicit PackedSound(SoundFile& file);

    std::size_t size() const { return left_.size(); }
    StereoFrame operator[](std::size_t index) const
    {
        return {unpack(left_[index]), unpack((right_.empty() ? left_ : right_)[index])};
    }

private:
    static constexpr float kFullScale = 32768;

    static std::int16_t pack(float sample);
    static float unpack(std::int16_t sample) { return sample / kFullScale; }

    std::vector<std::int16_t> left_;
    std::vector<std::int16_t> right_;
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
    const PackedSound* decoded() const { return isDecoded_ ? &frames_ : nullptr; }

    /// Where a stream was stopped and will go on, in ms. Only for the game's thread.
    double resumePosition = 0;

private:
    mutable std::once_flag formatIsRead_;
    mutable std::optional<SoundFormat> format_;
    PackedSound frames_;
    std::atomic<bool> isDecoded_ = false;
};

} // namespace engine
