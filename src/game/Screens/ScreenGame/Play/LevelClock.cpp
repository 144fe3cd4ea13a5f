/*
 * Wraps a chronometer that counts down and turns its events into digits, warning cues and the
 * time-up call. Events come through the runtime, and timeChanged handles those of this clock's own
 * chronometer between start and stop. Colours and pulses run on the owner's timers and
 * transitions, so the owner has to outlive the clock's use of them.
 */
#include "game/Screens/ScreenGame/Play/LevelClock.hpp"

#include "game/Constants.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/ScreenGame/ScreenGameStylesheet.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/audio/RKAudio.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <fmt/format.h>

namespace game {
namespace {

constexpr double kTick = 100;
/// Lets the clock show the level's whole time for a moment before the first second goes.
constexpr double kHeadStart = 0.8;
constexpr double kPulseTime = 250;
// Matches the life of the floating number, whose fade starts at 700 and lasts 200.
constexpr double kPenaltyTime = 900;

struct Cue {
    double seconds;
    const rk::SoundInfo& sound;
};

// Sorted from high to low, because nextCue_ only moves forward. The test is strictly "less than"
// and the digits drop fractions, so the cue for 6 sounds at 5.9, as the display turns to 00:05.
const Cue kCues[] = {{6, sounds::kCountdown1}, {5, sounds::kCountdown1}, {4, sounds::kCountdown2},
                     {3, sounds::kCountdown2}, {2, sounds::kCountdown3}, {1, sounds::kCountdown3}};

rk::TextStyle penaltyStyle()
{
    rk::TextStyle red = magical(18, kAlarmColor);
    red.shadowStyle = magical(18, engine::kBlack);
    red.shadowOffset = {{-1, 1}};
    return red;
}

} // namespace

// A level of 60 starts at 60.8. The digits show 01:00 until the time falls below 60.
LevelClock::LevelClock(const LevelClockServices& services, rk::RKGameObject& owner, double levelTime,
                       std::function<void()> onTimeUp)
    : services_(services), owner_(owner),
      chronometer_(services.timer, services.runtime,
                   {.tick = kTick, .countdown = true, .initialTime = levelTime + kHeadStart}),
      text_(insert(services.style.newText({.style = magical(13, engine::kWhite)}))), onTimeUp_(std::move(onTimeUp))
{
    setPosition({services.screen.screenLeft + 26, services.screen.screenBottom - 17 + kTextYOffset});
}

void LevelClock::start()
{
    listener_ = services_.runtime.custom<rk::ChronometerEvent>().connect(*this, [this](const auto& event) {
        // The event is shared by the whole runtime, so another chronometer's ticks must be
        // filtered out.
        if (event.target == &chronometer_)
            timeChanged(event);
    });
    chronometer_.reset();
    chronometer_.start();
}

void LevelClock::stop()
{
    chronometer_.stop();
    listener_.reset();
}

void LevelClock::showPenalty(double seconds, engine::Group& layer)
{
    text_.setFillColor(kAlarmColor);
    owner_.startTimer(kPenaltyTime, [this] { text_.setFillColor(engine::kWhite); });

    // Uses the clock's own x and y, so the layer must share the coordinates of the clock's parent
    // for the number to appear over the digits.
    auto& number = layer.insert(services_.style.newText(
        {.style = penaltyStyle(), .label = fmt::format("{}", seconds), .x = x - 0.3 * text_.width(), .y = y}));
    number.alpha = 0;
    owner_.transitionTo(number, {.time = 100, .alpha = 1});
    owner_.transitionTo(number, {.time = 800, .y = y - 40});
    // The rise and this fade overlap: the number climbs 40 until 800 and is gone at 900, when it
    // removes itself.
    owner_.transitionTo(number,
                        {.time = 200, .delay = 700, .alpha = 0, .onComplete = [&number] { number.removeSelf(); }});
}

void LevelClock::timeChanged(const rk::ChronometerEvent& event)
{
    // One cue an event: after a jump in time the missed ones follow tick by tick.
    if (nextCue_ < std::size(kCues) && event.time < kCues[nextCue_].seconds)
        playCue();

    // Truncated, not rounded: 125.9 becomes 125 and shows as 02:05.
    const auto seconds = static_cast<long>(event.time);
    text_.setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));

    // Comes last, so the digits already show the final time when the owner reacts.
    if (event.phase == rk::ChronometerPhase::timeUp)
        onTimeUp_();
}

void LevelClock::playCue()
{
    text_.setFillColor(kAlarmColor);
    const auto shrink = [this] { owner_.transitionTo(text_, {.time = kPulseTime, .scale = 1}); };
    owner_.transitionTo(text_, {.time = kPulseTime, .scale = 1.4, .onComplete = shrink});
    // Stepping the index here makes each cue play once, even if a later event is still below the
    // same threshold.
    services_.audio.playSound(kCues[nextCue_++].sound);
}

} // namespace game
