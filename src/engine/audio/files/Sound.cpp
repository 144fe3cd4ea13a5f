#include "engine/audio/files/Sound.hpp"

#include <array>

namespace engine {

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

    // In pieces, since the length that a damaged file claims can be anything.
    std::array<StereoFrame, 4096> piece;
    while (const std::size_t count = file->read(piece))
        frames_.insert(frames_.end(), piece.begin(), piece.begin() + count);
    frames_.shrink_to_fit();
    isDecoded_ = true;
}

} // namespace engine
