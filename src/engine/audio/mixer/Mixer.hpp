// Turns playing sounds into samples. The game's thread only leaves orders, which the thread that pulls the mix carries
// out before its next buffer; streams, loops and fades move with the mix. So neither thread waits for the other's work,
// and a slow frame cannot be heard.
#pragma once

#include "engine/audio/Playback.hpp"
#include "engine/audio/files/SoundReader.hpp"
#include "engine/audio/mixer/Limiter.hpp"
#include "engine/base/Workers.hpp"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <variant>
#include <vector>

namespace engine {

class Loopback;
class Voice;

class Mixer {
public:
    /// The most frames that are mixed at one go.
    static constexpr std::size_t kBlockFrames = 256;
    static constexpr int kUsualRate = 44100;

    using Change = std::function<void(Playback&)>;

    /// Throws when it cannot mix at that many frames per second.
    explicit Mixer(int rate);
    ~Mixer();

    int rate() const { return rate_; }

    // For the game's thread.

    /// Has a sample decoded in the background.
    void preload(const std::shared_ptr<Sound>& sound);
    void start(AudioSource source, SoundReader reader, const Playback& playback);
    void change(AudioSource source, Change change);
    void setMasterVolume(double volume) { masterVolume_ = volume; }

    /// For one thread at a time, which may be another.
    void mix(std::span<StereoFrame> frames);

private:
    struct Start {
        SoundReader reader;
        Playback playback;
    };

    struct Order {
        AudioSource source;
        std::variant<Start, Change> action;
    };

    void post(Order order);
    void carryOutOrders();
    void mixBlock(std::span<StereoFrame> block);

    const int rate_;
    std::atomic<double> masterVolume_ = 1;
    std::mutex ordersMutex_;
    std::vector<Order> orders_;

    std::unique_ptr<Loopback> device_;
    std::map<AudioSource, std::unique_ptr<Voice>> voices_;
    Limiter limiter_;
    Workers decoder_{1};
};

} // namespace engine
