// One running animation of RKTransitionImproved. It counts the time of the frames in which it is active, so it freezes
// and thaws exactly.
#pragma once

#include "engine/base/Console.hpp"
#include "rkgamekit/core/tweens/TweenParams.hpp"
#include "rkgamekit/core/tweens/TweenSubject.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rk {

class Tween {
public:
    /// Whether the values of the params are where the object goes, or where it comes from.
    enum class Way { to, from };

    Tween(engine::Tracked& object, TweenParams params, Way way, double now);

    /// Multiplies the time of each frame. It may be changed at any moment.
    double timeScale = 1;

    void pause() { isActive_ = false; }
    void resume() { isActive_ = true; }
    /// Runs `onStop`, also when the tween is over already.
    void cancel();
    /// Jumps to the end of the present pass, and ends there as if its time had run out.
    void complete();
    /// Puts the object where the present pass is at that many milliseconds, and passes the fractions up to there. A
    /// moment before the pass is its start, one after it its end.
    void step(double moment);
    /// Begins the next pass at once, as when a pass of a looping tween ends.
    void loop();
    /// Turns the tween round: its start and end values, its two easings and its fractions change places. The curves
    /// go on as they were.
    void revert();

    /// The tween ends with its owner, and from then on calls nothing.
    void setOwner(const engine::Tracked& owner) { owner_ = owner.lifetime(); }

    /// False while it is frozen.
    bool isActive() const { return isActive_; }
    /// Waiting, running or frozen.
    bool isLive() const { return !isOver_ && !owner_.hasEnded(); }
    /// Scaled milliseconds since the start, with the delay; each loop sets them back to the delay.
    double timePassed() const { return timePassed_; }

private:
    friend class RKTransitionImproved;

    /// Where a channel starts and ends.
    struct Ends {
        double start;
        double end;
    };

    struct Track {
        TweenChannel channel;
        Ends ends;
    };

    struct Mark : FractionListener {
        bool used = false;
    };

    /// What a plain tween is not given: a second channel, curves, fractions and callbacks. They are made only when
    /// one is, so that a plain tween is small and many of them lie close together.
    struct Extras {
        /// The channels after the first, in order.
        std::vector<Track> tracks;
        std::optional<ParametrizedCurve> curve;
        std::optional<ParametrizedCurve> targetCurve;
        std::vector<Mark> marks;
        std::function<void()> onStart;
        std::function<void()> onLoop;
        std::function<void()> onComplete;
        std::function<void()> onStop;
    };

    void enterFrame(double now, const engine::Console& console);
    void passMarksUpTo(double fraction);
    void followCurves(double t);
    /// Calls `visit(channel, ends)` for each channel, in order.
    template <class Visit>
    void forTracks(Visit&& visit);
    Extras& extras();
    /// A callback may cancel the tween or remove its object, so this is asked after each.
    bool goesOn() const { return isLive() && subject_.exists(); }
    void tell(const std::function<void()>& callback) const;
    /// Calls the callback that the member names, if the tween has it.
    void tell(std::function<void()> Extras::*callback) const;

    // What every frame reads lies in one small block, so that ten thousand tweens cost as few cache lines as they can.
    engine::Lifetime owner_;
    TweenSubject subject_;
    double prevTime_;
    double timePassed_ = 0;
    double time_;
    double delay_;
    Ends first_{};
    std::unique_ptr<Extras> extras_;
    int loopCount_;
    ImprovedEasingName easing_;
    ImprovedEasingName bounceEasing_;
    TweenChannel firstChannel_ = TweenChannel::x;
    bool isActive_ : 1 = true;
    bool hasStarted_ : 1 = false;
    bool isOver_ : 1 = false;
    bool hasFirst_ : 1 = false;
    bool bounces_ : 1;
};

} // namespace rk
