#include "engine/time/Transitions.hpp"

#include "engine/display/DisplayObject.hpp"

#include <cmath>

namespace engine {
namespace {

/// Adds the display properties that `params` names to its `values`.
void collectValues(DisplayObject& object, TransitionParams& params)
{
    const auto add = [&](std::optional<double> target, auto get, auto set) {
        if (target)
            params.values.push_back({get, set, *target});
    };
    const auto addField = [&](std::optional<double> target, double& field) {
        add(
            target, [&field] { return field; }, [&field](double value) { field = value; });
    };
    addField(params.x, object.x);
    addField(params.y, object.y);
    addField(params.xScale ? params.xScale : params.scale, object.xScale);
    addField(params.yScale ? params.yScale : params.scale, object.yScale);
    addField(params.rotation, object.rotation);
    addField(params.alpha, object.alpha);
    add(params.width, std::bind_front(&DisplayObject::width, &object),
        std::bind_front(&DisplayObject::setWidth, &object));
    add(params.height, std::bind_front(&DisplayObject::height, &object),
        std::bind_front(&DisplayObject::setHeight, &object));
}

} // namespace

class Transition::State {
public:
    State(const Clock& clock, Lifetime target, Lifetime owner, TransitionParams params)
        : clock_(clock), target_(std::move(target)), owner_(std::move(owner)), beginsAt_(clock.now() + params.delay),
          time_(params.time), iterations_(params.iterations), delta_(params.delta), easing_(std::move(params.easing))
    {
        tracks_.reserve(params.values.size());
        for (AnimatedValue& value : params.values)
            tracks_.push_back({std::move(value)});
        if (params.onStart || params.onComplete || params.onCancel)
            callbacks_ = std::make_unique<Callbacks>(
                Callbacks{std::move(params.onStart), std::move(params.onComplete), std::move(params.onCancel)});
    }

    bool isLive() const { return !over_ && !target_.hasEnded() && !owner_.hasEnded(); }

    void pause()
    {
        if (!pausedAt_)
            pausedAt_ = clock_.now();
    }

    void resume()
    {
        if (pausedAt_)
            beginsAt_ += clock_.now() - *std::exchange(pausedAt_, std::nullopt);
    }

    void cancel() { end(&Callbacks::onCancel); }

    void update()
    {
        const double elapsed = clock_.now() - beginsAt_;
        if (pausedAt_ || elapsed < -kTimeTolerance || (!hasBegun_ && !begin()))
            return;

        const bool isEndless = iterations_ <= 0;
        if (!isEndless && elapsed >= time_ * iterations_ - kTimeTolerance) {
            apply(time_);
            end(&Callbacks::onComplete);
        } else {
            apply(time_ > 0 ? std::fmod(std::max(elapsed, 0.0), time_) : 0);
        }
    }

private:
    /// A value and where it started.
    struct Track {
        AnimatedValue value;
        double start = 0;
    };

    /// Most transitions have none, and are spared the room.
    struct Callbacks {
        std::function<void()> onStart;
        std::function<void()> onComplete;
        std::function<void()> onCancel;
    };

    /// False when `onStart` has stopped or paused the transition.
    bool begin()
    {
        hasBegun_ = true;
        for (Track& track : tracks_) {
            track.start = track.value.get();
            ++startsRead_;
            if (delta_)
                track.value.target += track.start;
        }
        if (callbacks_ && callbacks_->onStart)
            callbacks_->onStart();
        return isLive() && !pausedAt_;
    }

    void apply(double t)
    {
        // Rounding must not leave a faded object at an alpha of 1e-17, where it would still take touches.
        constexpr double kSnapDistance = 1e-9;
        for (std::size_t i = 0; i < startsRead_; ++i) {
            const Track& track = tracks_[i];
            const double target = track.value.target;
            const double eased = easing_(t, time_, track.start, target - track.start);
            track.value.set(std::abs(eased - target) < kSnapDistance ? target : eased);
        }
    }

    void end(std::function<void()> Callbacks::*callback)
    {
        if (!isLive())
            return;
        over_ = true;
        if (callbacks_ && callbacks_.get()->*callback)
            (callbacks_.get()->*callback)();
    }

    // What every frame reads comes first, and what is given rarely lies apart, so that many transitions lie close.
    const Clock& clock_;
    Lifetime target_;
    Lifetime owner_;
    double beginsAt_;
    double time_;
    std::optional<double> pausedAt_;
    int iterations_;
    bool delta_;
    bool hasBegun_ = false;
    bool over_ = false;
    /// The tracks whose start values have been read.
    std::size_t startsRead_ = 0;
    Easing easing_;
    std::vector<Track> tracks_;
    std::unique_ptr<Callbacks> callbacks_;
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
    collectValues(target, params);
    return start(target, std::move(params), std::move(owner));
}

Transition Transitions::from(DisplayObject& target, TransitionParams params, Lifetime owner)
{
    collectValues(target, params);
    for (AnimatedValue& value : params.values) {
        const double current = value.get();
        value.set(params.delta ? current + value.target : value.target);
        value.target = current;
    }
    params.delta = false;
    return start(target, std::move(params), std::move(owner));
}

std::array<Transition, 2> Transitions::dissolve(DisplayObject& source, DisplayObject& destination, double time,
                                                double delay)
{
    destination.alpha = 0;
    return {to(source, {.time = time, .delay = delay, .alpha = 0}),
            to(destination, {.time = time, .delay = delay, .alpha = 1})};
}

Transition Transitions::start(DisplayObject& target, TransitionParams params, Lifetime owner)
{
    const auto state = pool_.make(clock_, target.lifetime(), std::move(owner), std::move(params));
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
