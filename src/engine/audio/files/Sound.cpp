#include "engine/audio/files/Sound.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

PackedSound::PackedSound(SoundFile& file)
{
    // In pieces, since the length that a damaged file claims can be anything.
    std::array<StereoFrame, 4096> piece;
    while (const std::size_t count = file.read(piece)) {
        for (const StereoFrame frame : std::span(piece).first(count)) {
            left_.push_back(pack(frame.left));
            right_.push_back(pack(frame.right));
        }
    }

    if (right_ == left_)
        right_.clear();
    left_.shrink_to_fit();
    right_.shrink_to_fit();
}

std::int16_t PackedSound::pack(float sample)
{
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample * kFullScale, -kFullScale, kFullScale - 1)));
}

const std::optional<SoundFormat>& Sound::format() const
{
    std::call_once(formatIsRead_, [this] {
        if (const auto file = SoundFile::open(path))
            format_ = file->format();
    });
    return format_;
}

void Sound::decode()
{
    // Asking for the format here spares the game's thread that as well.
    auto file = format() ? SoundFile::open(path) : std::nullopt;
    if (!file)
        return;

    frames_ = PackedSound(*file);
    isDecoded_ = true;
}

} // namespace engine
