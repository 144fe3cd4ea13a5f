// A loaded sound. Loading does not touch the file: that waits for whoever needs it first, on whatever thread.
#pragma once

#include "engine/audio/files/SoundFile.hpp"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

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
    const std::vector<StereoFrame>* decoded() const { return isDecoded_ ? &frames_ : nullptr; }

    /// Where a stream was stopped and will go on, in ms. Only for the game's thread.
    double resumePosition = 0;

private:
    mutable std::once_flag formatIsRead_;
    mutable std::optional<SoundFormat> format_;
    std::vector<StereoFrame> frames_;
    std::atomic<bool> isDecoded_ = false;
};

} // namespace engine
