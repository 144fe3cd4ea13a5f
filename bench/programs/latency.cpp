// Plays the last level in the real window, and times each click until the sound card is handed the note's first sample.
//
// The clicks come from another thread at random moments, as a player's do. Before each one all channels are stopped,
// so that the next sample that is not silence is the note's.
#include "engine/host/WindowHost.hpp"
#include "engine/render/Letterbox.hpp"
#include "support/Measure.hpp"
#include "support/ScriptedGame.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <atomic>
#include <future>
#include <iostream>
#include <span>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kTaps = 300;
constexpr float kSilence = 1e-5F;
constexpr int kFramesPerMenuClick = 20;

/// Sits between the game's audio callback and SDL.
struct Ear {
    static void pull(void* self, Uint8* bytes, int size)
    {
        Ear& ear = *static_cast<Ear*>(self);
        ear.game.callback(ear.game.userdata, bytes, size);

        const std::span samples(reinterpret_cast<const float*>(bytes), size / sizeof(float));
        const bool isSilent = std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < kSilence; });
        if (ear.isSilent && !isSilent)
            ear.lastOnset = bench::milliseconds(bench::kRealTime);
        ear.isSilent = isSilent;
    }

    SDL_AudioSpec game{};
    std::atomic<bool> isSilent = false;
    std::atomic<double> lastOnset = 0;
};

/// The linker's hook below has no other way to reach it.
Ear ear;

void click(engine::Point pixel)
{
    for (const bool isDown : {true, false}) {
        SDL_Event event{.button = {.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                   .button = SDL_BUTTON_LEFT,
                                   .state = static_cast<Uint8>(isDown ? SDL_PRESSED : SDL_RELEASED),
                                   .x = static_cast<int>(pixel.x),
                                   .y = static_cast<int>(pixel.y)}};
        SDL_PushEvent(&event);
    }
}

/// Gives the time from the click to the next onset.
double timeClick(engine::Point pixel, std::chrono::microseconds delay)
{
    while (!ear.isSilent)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(delay);

    const double clickedAt = bench::milliseconds(bench::kRealTime);
    click(pixel);
    std::this_thread::sleep_for(100ms);
    for (int waited = 0; ear.lastOnset < clickedAt && waited < 400; ++waited)
        std::this_thread::sleep_for(1ms);
    return ear.lastOnset - clickedAt;
}

class Tapper {
public:
    explicit Tapper(game::Application& application) : view_(application), engine_(application.lib.engine)
    {
        listeners_.push_back(
            engine_.audio.began().subscribe([this](std::string_view file) { heard_.emplace_back(file); }));
        listeners_.push_back(engine_.runtime.enterFrame.subscribe([this](const engine::FrameEvent&) { onFrame(); }));
        listeners_.push_back(engine_.runtime.system.subscribe([](engine::SystemEvent event) {
            if (event == engine::SystemEvent::suspend) {
                std::cerr << "the window lost the focus, which mutes the game\n";
                std::_Exit(EXIT_FAILURE);
            }
        }));
    }

    std::vector<double> latencies;

private:
    void onFrame()
    {
        if (click_.valid())
            collect();
        else if (const auto spot = view_.rightSpot())
            tapGloop(*spot);
        else if (++frames_ % kFramesPerMenuClick == 0 && view_.screen() != "Game")
            click(toPixel(wayOn()));
    }

    void tapGloop(engine::Point spot)
    {
        for (engine::Channel channel = 1; channel <= engine::Audio::kChannelCount; ++channel)
            engine_.audio.stop(channel);
        heard_.clear();
        click_ = std::async(std::launch::async, timeClick, toPixel(spot), random_.between(0, 33'333) * 1us);
    }

    void collect()
    {
        if (click_.wait_for(0s) != std::future_status::ready)
            return;
        // A click that missed, or whose silence another sound broke, tells nothing.
        if (const double latency = click_.get();
            latency > 0 && heard_.size() == 1 && heard_[0].starts_with("snd_piano"))
            latencies.push_back(latency);
        std::cout << "taps " << latencies.size() << std::endl; // A program that stays silent is taken to hang.
        if (latencies.size() == kTaps)
            engine_.runtime.requestExit();
    }

    /// What leads from a menu to the last level. Elsewhere, as in a tutorial, any tap does.
    engine::Point wayOn()
    {
        engine_.alerts.press(1);
        for (const rk::ButtonWidget* button : view_.buttons())
            if (button->id() == "btPlay" || button->id() == "btRetry" || button->getLabel() == "45")
                return drive::centerOf(*button);
        return engine_.viewport.visible.center();
    }

    engine::Point toPixel(engine::Point spot) const
    {
        return engine::Letterbox(engine_.viewport.visible, engine_.config.screenPixels).toPixels.apply(spot);
    }

    drive::GameView view_;
    engine::Engine& engine_;
    engine::Random random_{1};
    int frames_ = 0;
    std::future<double> click_;
    std::vector<std::string> heard_;
    std::vector<engine::Subscription> listeners_;
};

} // namespace

// The linker sends the engine's call here.
extern "C" decltype(SDL_OpenAudioDevice) __real_SDL_OpenAudioDevice;
extern "C" SDL_AudioDeviceID __wrap_SDL_OpenAudioDevice(const char* name, int isCapture, const SDL_AudioSpec* wanted,
                                                        SDL_AudioSpec* granted, int allowedChanges)
{
    ear.game = *wanted;
    SDL_AudioSpec overheard = *wanted;
    overheard.callback = Ear::pull;
    overheard.userdata = &ear;
    return __real_SDL_OpenAudioDevice(name, isCapture, &overheard, granted, allowedChanges);
}

int main()
{
    const engine::TemporaryDirectory documents;
    engine::WindowHost host(bench::gameConfig(documents), {.title = "Latency"});
    game::Application application(host.engine());
    bench::unlockLastLevel(application.catalogue);

    const Tapper tapper(application);
    host.run();
    fmt::print("median_ms {}\np99_ms {}\n", bench::percentile(tapper.latencies, 50),
               bench::percentile(tapper.latencies, 99));
}
