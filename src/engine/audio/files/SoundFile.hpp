// Sound files, read and written a piece at a time: MP3, WAV and whatever else libsndfile knows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct sf_private_tag;

namespace engine {

/// One moment of sound. Full scale is from -1 to 1.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

struct SoundFormat {
    /// Frames per second.
    int rate = 0;
    std::int64_t frames = 0;

    /// In ms.
    double length() const { return static_cast<double>(frames) * 1000 / rate; }
};

class SoundFile {
public:
    /// Nothing when the file cannot be read, or holds no sound.
    static std::optional<SoundFile> open(const std::filesystem::path& path);
    /// An empty 16-bit stereo WAV file. Nothing when it cannot be made.
    static std::optional<SoundFile> createWav(const std::filesystem::path& path, int rate);

    const SoundFormat& format() const { return format_; }

    /// Fills as much as the file has left, and tells how much that was. One channel goes to both sides.
    std::size_t read(std::span<StereoFrame> frames);
    bool seek(std::int64_t frame);
    bool write(std::span<const StereoFrame> frames);

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };
    using Handle = std::unique_ptr<sf_private_tag, Closer>;

    SoundFile(Handle file, SoundFormat format, int channels);

    Handle file_;
    SoundFormat format_;
    std::size_t channels_;
    std::vector<float> interleaved_;
};

} // namespace engine
