/*
 * Queues orders under a lock and turns the voices into limited samples on the thread that calls
 * mix. That call takes the whole queue first, then goes block by block: the voices prepare, the
 * device renders, the limiter finishes. The ordering calls never touch voices_, device_ or
 * limiter_, so these need no lock.
 */
#include "engine/audio/mixer/Mixer.hpp"

#include "engine/audio/mixer/Loopback.hpp"
#include "engine/audio/mixer/Voice.hpp"

#include <algorithm>
#include <utility>

namespace engine {

Mixer::Mixer(int rate) : rate_(rate), device_(std::make_unique<Loopback>(rate)), limiter_(rate) {}

Mixer::~Mixer()
{
    // Voices delete their OpenAL sources and buffers as they go, which needs this device's context
    // to be current.
    const Loopback::Use use(*device_);
    voices_.clear();
}

void Mixer::preload(const std::shared_ptr<Sound>& sound)
{
    // A weak pointer, so that a waiting job does not keep an unloaded sound in memory.
    decoder_.add([weak = std::weak_ptr(sound)] {
        if (const auto stillLoaded = weak.lock())
            stillLoaded->decode();
    });
}

void Mixer::start(AudioSource source, SoundReader reader, const Playback& playback)
{
    post({source, Start{std::move(reader), playback}});
}

void Mixer::change(AudioSource source, Change change)
{
    post({source, std::move(change)});
}

void Mixer::mix(std::span<StereoFrame> frames)
{
    const Loopback::Use use(*device_);
    carryOutOrders();
    for (std::size_t done = 0; done < frames.size(); done += kBlockFrames)
        mixBlock(frames.subspan(done, std::min(kBlockFrames, frames.size() - done)));
}

void Mixer::post(Order order)
{
    const std::scoped_lock lock(ordersMutex_);
    orders_.push_back(std::move(order));
}

void Mixer::carryOutOrders()
{
    // Swapped out, so that the lock is not held while voices are built and changes run.
    std::vector<Order> orders;
    {
        const std::scoped_lock lock(ordersMutex_);
        orders.swap(orders_);
    }

    for (auto& [source, action] : orders) {
        if (auto* start = std::get_if<Start>(&action))
            voices_[source] = std::make_unique<Voice>(std::move(start->reader), start->playback);
        else if (const auto voice = voices_.find(source); voice != voices_.end())
            std::get<Change>(action)(voice->second->playback);
    }
}

void Mixer::mixBlock(std::span<StereoFrame> block)
{
    const double time = static_cast<double>(block.size()) * 1000 / rate_;
    const double masterVolume = masterVolume_;
    // Must come before the render, since prepare refills the buffers and sets the gain that the
    // block is rendered with.
    std::erase_if(voices_, [&](const auto& voice) { return !voice.second->prepare(time, masterVolume); });
    device_->render(block);
    limiter_.process(block);
}

} // namespace engine
