// The frames of one playing of a sound, with its loops laid end to end. They come from memory if the sound has been
// decoded and else straight from the file, so a sound never has to wait for its decoding.
#pragma once

#include "engine/audio/files/Sound.hpp"

#include <memory>
#include <optional>
#include <span>

namespace engine {

class SoundReader {
public:
    /// The sound must have a format. `position` is in ms from its first start, and may lie in a later loop.
    SoundReader(std::shared_ptr<const Sound> sound, int loops, double position);

    int rate() const { return sound_->format()->rate; }
    /// Fills all of `frames` unless the sound ends, and tells how many it filled.
    std::size_t read(std::span<StereoFrame> frames);

private:
    std::size_t readWithinLoop(std::span<StereoFrame> frames);
    void seek(std::size_t frame);

    std::shared_ptr<const Sound> sound_;
    const PackedSound* decoded_;
    std::optional<SoundFile> file_;
    /// Below 0 there is no end to them.
    int loopsLeft_;
    std::size_t nextFrame_ = 0;
};

} // namespace engine
