// An image that steps through the frames of a sheet, in named sequences.
#pragma once

#include "engine/display/Image.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class LoopDirection { forward, bounce };

struct Sequence {
    std::string name;
    /// Numbers of the sheet's frames.
    std::vector<int> frames;
    /// The ms that all the frames take together; without it, each lasts one frame of the display.
    std::optional<double> time;
    /// 0 plays without end.
    int loopCount = 0;
    /// One bouncing loop runs there and back.
    LoopDirection loopDirection = LoopDirection::forward;
};

/// Playing starts; another frame shows; the first frame shows again; the way back starts; the last loop is over.
enum class SpritePhase { began, next, loop, bounce, ended };

class Sprite : public Image {
public:
    /// Stands on the first frame of the first sequence. Throws for no sequence, an empty one or an unknown frame.
    Sprite(Engine& engine, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences);

    /// Stops on the first frame of that sequence, at the frame's own size. Throws for an unknown name.
    void setSequence(std::string_view name);
    /// Stops on a frame of the sequence, counted from 1; playing goes on from there.
    void setFrame(int frame);
    /// Goes on where it stands; after its end, starts again.
    void play();
    void pause();

    const std::string& sequence() const { return current().name; }
    /// The place in the sequence, from 1.
    int frame() const;
    int numFrames() const { return static_cast<int>(current().frames.size()); }
    bool isPlaying() const { return static_cast<bool>(ticking_); }

    /// Raised from the frame loop, never inside one of the calls above.
    Signal<void(SpritePhase), Sprite> sprite;

private:
    const Sequence& current() const { return sequences_[current_]; }
    double frameTime() const;
    int stepsPerLoop() const;
    void stopAt(std::int64_t step);
    void catchUpClock();
    void tick();
    SpritePhase advance();
    void showStep();

    Engine& engine_;
    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;

    /// Frames shown since the sequence started, and the time spent on the present one.
    std::int64_t step_ = 0;
    double timeOnStep_ = 0;
    double lastTime_ = 0;
    bool hasBegun_ = false;
    bool isOver_ = false;
    Subscription ticking_;
};

} // namespace engine
