// The records of a game's sound catalogue. The player knows a record, a list or a group by its address, so none of
// them can be copied, and each must outlive the player that was given it.
#pragma once

#include "engine/audio/PlayOptions.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rk {

/// As a member, it forbids copies and still leaves the struct an aggregate.
struct Identity {
    Identity() = default;
    Identity(const Identity&) = delete;
    Identity& operator=(const Identity&) = delete;
};

/// Which of Android's older players an effect takes there, in place of a channel.
enum class MediaAPIType { sfx, singleSound };

/// Times are milliseconds.
struct SoundInfo {
    /// A file of the resources.
    std::string file;
    /// Music is streamed and follows the music switch; all else follows the effects switch.
    bool isBackground = false;
    std::optional<MediaAPIType> mediaAPIType;
    /// Repetitions after the first time, or engine::kEndlessLoops.
    int loops = 0;
    std::optional<double> duration;
    std::optional<double> fadein;
    /// Makes every stop a fade.
    std::optional<double> fadeout;
    /// Tried in order. Without any, a free one is taken.
    std::vector<engine::Channel> channel;
    Identity identity;
};

using SoundRef = std::reference_wrapper<const SoundInfo>;

/// Variants of one sound.
struct SoundList {
    /// At random, a variant never comes twice in a row.
    enum class Mode { random, sequentialLoop };

    std::vector<SoundRef> variants;
    Mode mode = Mode::random;
    Identity identity;
};

/// Sounds that are loaded, paused, stopped and muted together.
struct SoundGroup {
    std::vector<SoundRef> members;
    Identity identity;
};

} // namespace rk
