// Fades the fill of an object from one colour to another.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/time/Transitions.hpp"

#include <functional>

namespace rk {

struct ColorTransitionParams {
    engine::Color from = engine::kWhite;
    engine::Color to = engine::kBlack;
    double time = 1000;
    double delay = 0;
    engine::Easing easing = engine::easing::linear;
    std::function<void()> onComplete;
};

/// Hand the result to `addTransitionHandle`, and the fade pauses and stops with that object.
engine::Transition colorTransition(engine::Transitions& transitions, engine::DisplayObject& target,
                                   ColorTransitionParams params = {});

} // namespace rk
