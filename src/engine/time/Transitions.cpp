#include "engine/time/Transitions.hpp"

#include "engine/display/DisplayObject.hpp"

#include <cmath>
#include <limits>

namespace engine {

/// Moves the values of one transition. Most move one or two plain numbers of a display object and give no callbacks,
/// so the first value lies in place, as a pointer to its number, and all else lies apart: a frame then reads one small
/// block a transition, in the order of the pool.
class Transition::State {
public:
    State(const Clock& clock, DisplayObject& target, Lifetime owner, TransitionParams& params, bool isFrom)
        : clock_(clock), target_(target.lifetime()), owner_(std::move(owner)), beginsAt_(clock.now() + params.delay),
          time_(params.time), iterations_(params.iterations), delta_(params.delta)
    {
        if (const auto* curve = params.easing.target<easing::Curve>())
            shape_ = curve->shape;
        if (!shape_ || params.onStart || params.onComplete || params.onCancel)
            extras();
        if (!shape_)
            extras_->easing = std::move(params.easing);
        if (params.onStart || params.onComplete || params.onCancel) {
            extras_->onStart = std::move(params.onStart);
            extras_->onComplete = std::move(params.onComplete);
            extras_->onCancel = std::move(params.onCancel);
        }
        collectTracks(target, params);
        if (isFrom)
            swapEnds();
    }

    bool isLive() const { return !over_ && !target_.hasEnded() && !owner_.hasEnded(); }

    void pause()
    {
        if (!isPaused())
            pausedAt_ = clock_.now();
    }

    void resume()
    {
        if (isPaused())
            beginsAt_ += clock_.now() - std::exchange(pausedAt_, kNotPaused);
    }

    void cancel() { end(&Extras::onCancel); }

    void update()
    {
        const double elapsed = clock_.now() - beginsAt_;
        if (isPaused() || elapsed < -kTimeTolerance || (!hasBegun_ && !begin()))
            return;

        const bool isEndless = iterations_ <= 0;
        if (!isEndless && elapsed >= time_ * iterations_ - kTimeTolerance) {
            apply(time_);
            end(&Extras::onComplete);
        } else {
            apply(time_ > 0 ? std::fmod(std::max(elapsed, 0.0), time_) : 0);
        }
    }

private:
    /// A value, where it started and where it goes. A plain number of the target is reached through its address;
    /// any other value through the next of the extras' accessors.
    struct Track {
        double* field = nullptr;
        double start = 0;
        double target = 0;
    };

    struct Accessors {
        std::function<double()> get;
        std::function<void(double)> set;
    };

    /// What most transitions are not given: a second value, values of their own, an easing that is not a standard
    /// curve, callbacks.
    struct Extras {
        /// The tracks after the first, in order.
        std::vector<Track> tracks;
        /// Of each track that has no field, in order.
        std::vector<Accessors> accessors;
        /// The tracks after the first whose start values have been read.
        std::size_t startsRead = 0;
        Easing easing;
        std::function<void()> onStart;
        std::function<void()> onComplete;
        std::function<void()> onCancel;
    };

    static constexpr double kNotPaused = -std::numeric_limits<double>::infinity();

    bool isPaused() const { return pausedAt_ != kNotPaused; }

    Extras& extras()
    {
        if (!extras_)
            extras_ = std::make_unique<Extras>();
        return *extras_;
    }

    // The user's values come first, in their order, and then the display properties that the params name.
    void collectTracks(DisplayObject& object, TransitionParams& params)
    {
        for (AnimatedValue& value : params.values)
            addTrack({.target = value.target}, Accessors{std::move(value.get), std::move(value.set)});
        const auto addField = [&](std::optional<double> target, double& field) {
            if (target)
                addTrack({.field = &field, .target = *target});
        };
        const auto addSize = [&](std::optional<double> target, auto get, auto set) {
            if (target)
                addTrack({.target = *target}, Accessors{std::bind_front(get, &object), std::bind_front(set, &object)});
        };
        addField(params.x, object.x);
        addField(params.y, object.y);
        addField(params.xScale ? params.xScale : params.scale, object.xScale);
        addField(params.yScale ? params.yScale : params.scale, object.yScale);
        addField(params.rotation, object.rotation);
        addField(params.alpha, object.alpha);
        addSize(params.width, &DisplayObject::width, &DisplayObject::setWidth);
        addSize(params.height, &DisplayObject::height, &DisplayObject::setHeight);
    }

    void addTrack(Track track, std::optional<Accessors> accessors = std::nullopt)
    {
        if (accessors)
            extras().accessors.push_back(std::move(*accessors));
        if (!hasFirst_) {
            first_ = track;
            hasFirst_ = true;
        } else {
            extras().tracks.push_back(track);
        }
    }

    /// Calls `visit(track, accessors)` for the first `count` tracks, in order; `accessors` is null for a field.
    template <class Visit>
    void forTracks(std::size_t count, Visit&& visit)
    {
        std::size_t accessor = 0;
        for (std::size_t i = 0; i < count; ++i) {
            Track& track = i == 0 ? first_ : extras_->tracks[i - 1];
            visit(track, track.field ? nullptr : &extras_->accessors[accessor++]);
        }
    }

    std::size_t trackCount() const { return !hasFirst_ ? 0 : 1 + (extras_ ? extras_->tracks.size() : 0); }

    static double read(const Track& track, const Accessors* accessors)
    {
        return accessors ? accessors->get() : *track.field;
    }

    static void write(const Track& track, const Accessors* accessors, double value)
    {
        if (accessors)
            accessors->set(value);
        else
            *track.field = value;
    }

    /// Puts each value at its target at once, and makes where it was the target.
    void swapEnds()
    {
        forTracks(trackCount(), [this](Track& track, const Accessors* accessors) {
            const double current = read(track, accessors);
            write(track, accessors, delta_ ? current + track.target : track.target);
            track.target = current;
        });
        delta_ = false;
    }

    /// False when `onStart` has stopped or paused the transition.
    bool begin()
    {
        hasBegun_ = true;
        forTracks(trackCount(), [this](Track& track, const Accessors* accessors) {
            track.start = read(track, accessors);
            if (&track == &first_)
                firstRead_ = true;
            else
                ++extras_->startsRead;
            if (delta_)
                track.target += track.start;
        });
        if (extras_ && extras_->onStart)
            extras_->onStart();
        return isLive() && !isPaused();
    }

    void apply(double t)
    {
        // Rounding must not leave a faded object at an alpha of 1e-17, where it would still take touches.
        constexpr double kSnapDistance = 1e-9;
        const auto ease = [this, t](const Track& track) {
            const double delta = track.target - track.start;
            return shape_ ? easing::Curve{shape_}(t, time_, track.start, delta)
                          : extras_->easing(t, time_, track.start, delta);
        };
        const std::size_t startsRead = firstRead_ ? 1 + (extras_ ? extras_->startsRead : 0) : 0;
        forTracks(startsRead, [&](const Track& track, const Accessors* accessors) {
            const double eased = ease(track);
            write(track, accessors, std::abs(eased - track.target) < kSnapDistance ? track.target : eased);
        });
    }

    void end(std::function<void()> Extras::*callback)
    {
        if (!isLive())
            return;
        over_ = true;
        if (extras_ && extras_.get()->*callback)
            (extras_.get()->*callback)();
    }

    const Clock& clock_;
    Lifetime target_;
    Lifetime owner_;
    double beginsAt_;
    double time_;
    double pausedAt_ = kNotPaused;
    /// The standard curve that the easing is, or null when the extras hold another easing.
    double (*shape_)(double) = nullptr;
    Track first_;
    std::unique_ptr<Extras> extras_;
    int iterations_;
    bool delta_ : 1;
    bool hasFirst_ : 1 = false;
    bool hasBegun_ : 1 = false;
    bool over_ : 1 = false;
    /// The first track's start value has been read.
    bool firstRead_ : 1 = false;
};

void Transition::pause()
{
    if (const auto state = state_.lock())
        state->pause();
}

void Transition::resume()
{
    if (const auto state = state_.lock())
        state->resume();
}

void Transition::cancel()
{
    if (const auto state = state_.lock())
        state->cancel();
}

bool Transition::isActive() const
{
    const auto state = state_.lock();
    return state && state->isLive();
}

Transitions::Transitions(const Clock& clock, ErrorBoundary& errors) : clock_(clock), errors_(errors) {}

Transitions::~Transitions() = default;

Transition Transitions::to(DisplayObject& target, TransitionParams params, Lifetime owner)
{
    return start(target, params, std::move(owner), false);
}

Transition Transitions::from(DisplayObject& target, TransitionParams params, Lifetime owner)
{
    return start(target, params, std::move(owner), true);
}

std::array<Transition, 2> Transitions::dissolve(DisplayObject& source, DisplayObject& destination, double time,
                                                double delay)
{
    destination.alpha = 0;
    return {to(source, {.time = time, .delay = delay, .alpha = 0}),
            to(destination, {.time = time, .delay = delay, .alpha = 1})};
}

Transition Transitions::start(DisplayObject& target, TransitionParams& params, Lifetime owner, bool isFrom)
{
    const auto state = pool_.make(clock_, target, std::move(owner), params, isFrom);
    running_.add(state);
    const Transition handle(state);
    started.emit(handle);
    return handle;
}

void Transitions::update()
{
    running_.forEach([this](Transition::State& state) { errors_.run([&] { state.update(); }); });
}

} // namespace engine
