/*
 * Turns elapsed clock time into steps through a sequence. `play` connects `tick` to the frame
 * loop, `tick` adds the time since the last call and pays it out in steps, and `advance` moves
 * `step_` and names the phase to emit. The frame on show is derived from `step_`, which counts on
 * across loops. `setSequence` and `setFrame` rewind through `stopAt`, which also disconnects the
 * tick.
 */
#include "engine/display/Sprite.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

/// Bounds the steps that one frame of the display can owe.
constexpr double kShortestFrameTime = 1;

int firstFrameOf(const std::vector<Sequence>& sequences)
{
    if (sequences.empty() || std::ranges::any_of(sequences, [](const Sequence& one) { return one.frames.empty(); }))
        throw Error("ERROR : Sprite : create - a sprite needs sequences, and a sequence needs frames");
    return sequences.front().frames.front();
}

} // namespace

// The base is initialised before the members, so the first frame is read before `sequences` is
// moved from.
Sprite::Sprite(Engine& engine, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences)
    : Image(std::move(sheet), firstFrameOf(sequences)), engine_(engine), sequences_(std::move(sequences))
{
    for (const Sequence& sequence : sequences_)
        for (const int number : sequence.frames)
            if (!this->sheet()->hasFrame(number))
                throw Error(fmt::format("ERROR : Sprite : create - the sheet has no frame {}", number));
}

void Sprite::setSequence(std::string_view name)
{
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end())
        throw Error(fmt::format("ERROR : Sprite : setSequence - there is no sequence {}", name));
    current_ = found - sequences_.begin();
    // Shown before `stopAt`, whose `showStep` then finds this frame in place and does not carry
    // the old stretch over to it.
    showFrame(sheet(), found->frames.front());
    stopAt(0);
}

void Sprite::setFrame(int frame)
{
    stopAt(std::clamp(frame, 1, numFrames()) - 1);
}

void Sprite::play()
{
    if (isPlaying())
        return;
    if (isOver_)
        stopAt(0);
    // Starts the clock afresh, so that time spent paused is not counted.
    lastTime_ = engine_.clock.now();
    ticking_ = engine_.runtime.enterFrame.connect(*this, [this](const FrameEvent&) { tick(); });
}

void Sprite::pause()
{
    // Keeps the part of the step that has already passed, for `play` to go on from.
    if (isPlaying())
        catchUpClock();
    ticking_.reset();
}

int Sprite::frame() const
{
    const int inLoop = static_cast<int>(step_ % stepsPerLoop());
    // Folds the way back onto the frames. Four bouncing frames make six steps, shown as 1, 2, 3,
    // 4, 3, 2: step 4 gives 1 + (6 - 4) = 3.
    return 1 + (inLoop < numFrames() ? inLoop : stepsPerLoop() - inLoop);
}

double Sprite::frameTime() const
{
    const auto& time = current().time;
    return std::max(kShortestFrameTime, time ? *time / numFrames() : 1000 / engine_.config.content.fps);
}

int Sprite::stepsPerLoop() const
{
    // A single bouncing frame would give 0 steps, and `step_` is divided by this number.
    return current().loopDirection == LoopDirection::bounce ? std::max(1, 2 * numFrames() - 2) : numFrames();
}

void Sprite::stopAt(std::int64_t step)
{
    ticking_.reset();
    step_ = step;
    timeOnStep_ = 0;
    hasBegun_ = isOver_ = false;
    showStep();
}

void Sprite::catchUpClock()
{
    const double now = engine_.clock.now();
    timeOnStep_ += now - std::exchange(lastTime_, now);
}

void Sprite::tick()
{
    catchUpClock();
    if (!std::exchange(hasBegun_, true))
        sprite.emit(SpritePhase::began);

    // A listener may pause, rewind or remove the sprite, so everything is asked anew for each step.
    while (isPlaying() && timeOnStep_ >= frameTime() - kTimeTolerance) {
        // Subtracted before the emit, so that a rewind by a listener is not undone. The rest is
        // kept: 100 ms at 40 ms a frame makes two steps and leaves 20.
        timeOnStep_ -= frameTime();
        sprite.emit(advance());
    }
}

SpritePhase Sprite::advance()
{
    // A bouncing sequence comes to rest on its first frame, which is one step into the next loop.
    const bool bounces = current().loopDirection == LoopDirection::bounce && numFrames() > 1;
    // Four frames played twice forward end on step 7, the fourth frame; bouncing once, they end on
    // step 6, the first.
    const std::int64_t lastStep = std::int64_t{current().loopCount} * stepsPerLoop() - (bounces ? 0 : 1);
    if (current().loopCount > 0 && step_ >= lastStep) {
        ticking_.reset();
        isOver_ = true;
        return SpritePhase::ended;
    }

    ++step_;
    showStep();
    const auto inLoop = step_ % stepsPerLoop();
    // The return that ends a bouncing sequence is reported as `next`, since no further loop
    // follows.
    if (inLoop == 0 && step_ != lastStep)
        return SpritePhase::loop;
    return bounces && inLoop == numFrames() - 1 ? SpritePhase::bounce : SpritePhase::next;
}

void Sprite::showStep()
{
    const int number = current().frames[frame() - 1];
    if (number == sheetFrame())
        return;

    // A sprite that was given a size stays as stretched as it is.
    const Size own = sheet()->frame(sheetFrame()).untrimmedSize();
    // Read before `showFrame` resets the size. A sprite 100 wide on a frame 50 wide becomes 60
    // wide on a frame of 30.
    const Size given = size();
    showFrame(sheet(), number);
    if (own.width > 0 && own.height > 0)
        resize({width() * given.width / own.width, height() * given.height / own.height});
}

} // namespace engine
