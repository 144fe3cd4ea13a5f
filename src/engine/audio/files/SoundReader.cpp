/*
 * Plays the loops of a sound as one run of frames, from decoded memory or an open file. The
 * constructor picks between them once, so decoding that finishes later changes nothing here. read
 * asks readWithinLoop until it gives nothing, then spends a loop and goes back to frame 0.
 */
#include "engine/audio/files/SoundReader.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

SoundReader::SoundReader(std::shared_ptr<const Sound> sound, int loops, double position)
    : sound_(std::move(sound)), decoded_(sound_->decoded()), loopsLeft_(loops)
{
    if (!decoded_)
        file_ = SoundFile::open(sound_->path);

    const std::int64_t start = std::llround(position * rate() / 1000);
    const std::int64_t loopLength = sound_->format()->frames;
    // Loops already passed are spent: at 44100 Hz, 2500 ms is frame 110250, which in a loop of
    // 44100 frames spends 2 and starts at 22050. The minimum keeps the count from falling below 0,
    // which would mean endless.
    if (loopsLeft_ > 0)
        loopsLeft_ -= static_cast<int>(std::min<std::int64_t>(loopsLeft_, start / loopLength));
    if (start > 0)
        seek(start % loopLength);
}

std::size_t SoundReader::read(std::span<StereoFrame> frames)
{
    std::size_t filled = 0;
    while (filled < frames.size()) {
        const std::size_t count = readWithinLoop(frames.subspan(filled));
        filled += count;
        nextFrame_ += count;
        if (count > 0)
            continue;

        // A file that gives nothing from its very start would loop for ever.
        if (loopsLeft_ == 0 || nextFrame_ == 0)
            break;
        if (loopsLeft_ > 0)
            --loopsLeft_;
        seek(0);
    }
    return filled;
}

std::size_t SoundReader::readWithinLoop(std::span<StereoFrame> frames)
{
    if (!decoded_) {
        const std::size_t count = file_ ? file_->read(frames) : 0;
        if (sound_->kind == Sound::Kind::sample) // The same mix, whether or not the decoding has finished.
            for (StereoFrame& frame : frames.first(count))
                frame = PackedSound::rounded(frame);
        return count;
    }

    std::size_t count = 0;
    for (; count < frames.size() && nextFrame_ + count < decoded_->size(); ++count)
        frames[count] = (*decoded_)[nextFrame_ + count];
    return count;
}

void SoundReader::seek(std::size_t frame)
{
    nextFrame_ = frame;
    // Without its file the reader gives no more frames, and read stops at the latest when
    // nextFrame_ is back at 0.
    if (file_ && !file_->seek(frame))
        file_.reset();
}

} // namespace engine
