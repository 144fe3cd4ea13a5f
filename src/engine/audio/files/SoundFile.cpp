/*
 * Moves sound between files and stereo float frames by way of libsndfile. open and createWav
 * return an object only once the file is open, so read, seek and write use the handle unchecked.
 * Both directions go through interleaved_ and share the place in the file, so one object serves
 * one thread at a time.
 */
#include "engine/audio/files/SoundFile.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kStereo = 2;

/// A file of floats may hold anything, and one NaN would silence the whole mix.
float usable(float sample)
{
    return std::isfinite(sample) ? sample : 0;
}

} // namespace

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& path)
{
    SF_INFO info{};
    Handle file(sf_open(path.c_str(), SFM_READ, &info));
    // SF_COUNT_MAX stands for a length that libsndfile could not find out. Past this check the
    // count is real and at least 1.
    if (!file || info.frames <= 0 || info.frames == SF_COUNT_MAX)
        return std::nullopt;
    return SoundFile(std::move(file), {.rate = info.samplerate, .frames = info.frames}, info.channels);
}

std::optional<SoundFile> SoundFile::createWav(const std::filesystem::path& path, int rate)
{
    SF_INFO info{.samplerate = rate, .channels = kStereo, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    Handle file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file)
        return std::nullopt;
    // The file is whole after every write, so that it can be read while it grows, or after a kill.
    sf_command(file.get(), SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    return SoundFile(std::move(file), {.rate = rate}, kStereo);
}

SoundFile::SoundFile(Handle file, SoundFormat format, int channels)
    : file_(std::move(file)), format_(format), channels_(channels)
{}

std::size_t SoundFile::read(std::span<StereoFrame> frames)
{
    interleaved_.resize(frames.size() * channels_);
    // A negative count would turn into a huge std::size_t and send the loop below far past the
    // buffer.
    const std::size_t count =
        std::max<sf_count_t>(0, sf_readf_float(file_.get(), interleaved_.data(), std::ssize(frames)));
    // Channels after the second are dropped: with 6 channels, frame 10 takes samples 60 and 61. A
    // mono file uses its one sample twice.
    const std::size_t right = channels_ > 1 ? 1 : 0;
    for (std::size_t frame = 0; frame < count; ++frame)
        frames[frame] = {usable(interleaved_[frame * channels_]), usable(interleaved_[frame * channels_ + right])};
    return count;
}

bool SoundFile::seek(std::int64_t frame)
{
    return sf_seek(file_.get(), frame, SEEK_SET) >= 0;
}

bool SoundFile::write(std::span<const StereoFrame> frames)
{
    interleaved_.clear();
    for (const StereoFrame& frame : frames)
        interleaved_.insert(interleaved_.end(), {frame.left, frame.right});
    return sf_writef_float(file_.get(), interleaved_.data(), std::ssize(frames)) == std::ssize(frames);
}

void SoundFile::Closer::operator()(SNDFILE* file) const
{
    sf_close(file);
}

} // namespace engine
