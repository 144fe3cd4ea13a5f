/*
 * Slides a clipped fill between two x positions and lets one move run at a time. A move raises the
 * busy flag and ends in `finish`, either at once or when its transition completes; moves and
 * level-ups asked for meanwhile are queued. `finish` runs the move's own callback or else the
 * oldest queued call, so the queue goes on only after a move without a callback. Sounds are kept
 * as pointers, so their records must live as long as the bar may pause, resume or stop them.
 */
#include "rkgamekit/display/panels/LevelBar.hpp"

#include "rkgamekit/core/audio/RKAudio.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"
#include "rkgamekit/display/texts/NumberFormat.hpp"

#include <algorithm>
#include <utility>

namespace rk {
namespace {

constexpr const char* kFillTransition = "kFillTransition";

} // namespace

LevelBar::LevelBar(RKTimer& timer, RKTransitionImproved& tweens, RKAudio& audio, Parts parts,
                   const LevelBarParams& options, LevelBarRules rules)
    : TimerControls(timer), levelStringFormat(options.levelStringFormat), tweens_(tweens), audio_(audio),
      label_(insert(std::move(parts.label))), background_(insert(std::move(parts.background))), minX_(options.minX),
      maxX_(options.maxX), rules_(rules)
{
    anchorChildren = true;
    label_.setAnchor({1, 0.5});
    // The label ends at x 0 and the bar follows it: with a width of 200 and an offset of 5, the
    // bar's centre is at 105 and its left edge at 5.
    background_.setPosition({background_.contentWidth() / 2 + options.xOffset, options.yOffset});

    // The mask belongs to a group of its own, so it stays over the bar while the fill slides
    // beneath it.
    auto& window = add<engine::Group>();
    window.setPosition(background_.position());
    window.mask = std::move(parts.mask);
    fill_ = &window.insert(std::move(parts.fill));

    setLevelString(options.initialLevel);
    // Needs `fill_`, which an unanimated move places straight away.
    setPercentComplete({.percent = options.initialPercent, .notAnimated = !rules_.animatesFirstFill});
}

std::string LevelBar::levelString(int level) const
{
    return formatNumber(levelStringFormat, level);
}

void LevelBar::setPercentComplete(LevelBarMove move)
{
    if (isBusy_)
        return addCallbackToActionBuffer([this, move] { setPercentComplete(move); });
    // Raised before `onStart`, so a move asked for in there is queued instead of starting inside
    // this one.
    isBusy_ = true;
    if (move.onStart)
        move.onStart();
    cancelAllTransitions();
    stopAllTimers();

    // Recorded first, since the end of an unanimated move may start the next one.
    const double distance = move.percent - std::exchange(currentPercent_, move.percent).value_or(move.percent);
    // From 20 to 70 at a factor of 12 takes 600 ms; from 70 to 20 would give -600, which is raised
    // to 0. The very first move has a distance of 0.
    if (move.notAnimated)
        finish(move);
    else
        startTransition(kFillTransition, tweens_.to(*fill_, {.time = std::max(0.0, move.timeFactor * distance),
                                                             .x = fillXAt(move.percent),
                                                             .onComplete = [this, move] { finish(move); }}));
    play(move.sound, move.soundVolume);
}

void LevelBar::setPercentComplete(double percent, std::function<void()> callback)
{
    setPercentComplete({.percent = percent, .callback = std::move(callback)});
}

void LevelBar::levelUp(LevelUp step)
{
    if (isBusy_)
        return addCallbackToActionBuffer([this, step] { levelUp(step); });
    if (step.onStart)
        step.onStart();

    // Runs when the bar is full and no longer busy, so the return to 0 starts at once. That makes
    // the bar busy again, and a move asked for by `step.callback` waits until the bar is empty.
    // The return has no callback of its own, so its end lets the queue go on.
    const auto startOver = [this, step] {
        play(step.sound, step.soundVolume);
        setLevelString(step.level);
        setPercentComplete(0);
        if (step.callback)
            step.callback();
    };
    setPercentComplete(
        {.percent = 100, .callback = startOver, .sound = step.barSound, .soundVolume = step.barSoundVolume});
}

void LevelBar::levelUp(int level, std::function<void()> callback)
{
    levelUp({.level = level, .callback = std::move(callback)});
}

std::function<void()> LevelBar::getCallbackFromActionBuffer()
{
    if (actionBuffer_.empty())
        return {};
    auto oldest = std::move(actionBuffer_.front());
    actionBuffer_.pop_front();
    return oldest;
}

void LevelBar::pause()
{
    pauseAllTimers();
    pauseAllTransitions();
    for (const SoundInfo* sound : sounds_)
        audio_.pauseSound(*sound);
}

void LevelBar::resume()
{
    resumeAllTimers();
    resumeAllTransitions();
    for (const SoundInfo* sound : sounds_)
        audio_.resumeSound(*sound);
}

void LevelBar::stop()
{
    stopAllTimers();
    cancelAllTransitions();
    stopAllSounds();
    // Cleared by hand, or the next move would queue behind one that has been cancelled.
    isBusy_ = false;
    actionBuffer_.clear();
}

void LevelBar::stopAllSounds()
{
    for (const SoundInfo* sound : sounds_)
        audio_.stopSound(*sound);
}

std::optional<engine::Bounds> LevelBar::localBounds() const
{
    const auto boxOf = [](const DisplayObject& part) {
        return part.transform().apply(engine::Bounds::around({}, part.size()));
    };
    return boxOf(label_).united(boxOf(background_));
}

void LevelBar::play(const SoundInfo* sound, double volume)
{
    if (!sound)
        return;
    // Listed once however often it plays, so that pausing and stopping reach each sound once.
    if (std::ranges::find(sounds_, sound) == sounds_.end())
        sounds_.push_back(sound);
    audio_.playSound(*sound, volume);
}

void LevelBar::finish(const LevelBarMove& move)
{
    fill_->x = fillXAt(move.percent);
    // Must come before `next`, or a queued move would find the bar busy and queue itself again.
    isBusy_ = false;
    // Before the next move starts, which may well play the same sound.
    if (move.sound && !rules_.stopsSoundLast)
        audio_.stopSound(*move.sound);
    if (const auto next = move.callback ? move.callback : getCallbackFromActionBuffer())
        next();
    if (move.sound && rules_.stopsSoundLast)
        audio_.stopSound(*move.sound);
}

} // namespace rk
