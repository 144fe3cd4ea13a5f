// Moves properties of an object to new values over time. Transitions apply in the order in which they started.
#pragma once

#include "engine/base/CallbackList.hpp"
#include "engine/base/ErrorBoundary.hpp"
#include "engine/base/Pool.hpp"
#include "engine/base/Signal.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/Easing.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class DisplayObject;

/// Any number that a transition can move.
struct AnimatedValue {
    std::function<double()> get;
    std::function<void(double)> set;
    double target = 0;
};

struct TransitionParams {
    double time = 500;
    /// The start values are read when the delay ends.
    double delay = 0;
    Easing easing = engine::easing::linear;
    /// Passes, each from the start values; 0 or less repeats without end.
    int iterations = 1;
    /// The values below are distances from the start values.
    bool delta = false;

    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    /// Both scales at once.
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<double> height;
    std::vector<AnimatedValue> values;

    std::function<void()> onStart;
    std::function<void()> onComplete;
    /// Runs inside `cancel`. A transition whose target or owner has ended calls nothing.
    std::function<void()> onCancel;
};

/// Names one transition. Every operation does nothing once that transition is over.
class Transition {
public:
    Transition() = default;

    void pause();
    void resume();
    void cancel();
    /// Waiting, running or paused.
    bool isActive() const;

private:
    friend class Transitions;
    class State;
    explicit Transition(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

class Transitions {
public:
    Transitions(const Clock& clock, ErrorBoundary& errors);
    ~Transitions();

    /// From the target's values to those of `params`. It ends early with the target, or with the owner.
    Transition to(DisplayObject& target, TransitionParams params, Lifetime owner = {});
    /// Puts the target at the values of `params` and moves it back to where it was.
    Transition from(DisplayObject& target, TransitionParams params, Lifetime owner = {});
    /// Fades the source out while the destination, made transparent at once, fades in. Each ends early with its
    /// object.
    std::array<Transition, 2> dissolve(DisplayObject& source, DisplayObject& destination, double time,
                                       double delay = 0);

    /// Raised for every transition that starts, whoever started it.
    Signal<void(const Transition&), Transitions> started;

    void update();

private:
    /// `params` gives up what the transition keeps.
    Transition start(DisplayObject& target, TransitionParams& params, Lifetime owner, bool isFrom);

    const Clock& clock_;
    ErrorBoundary& errors_;
    Pool<Transition::State> pool_;
    CallbackList<Transition::State> running_;
};

} // namespace engine
