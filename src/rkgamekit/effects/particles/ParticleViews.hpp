// What the particle engine keeps beside the simulation for each emitter, field and particle: the display objects and
// what plays or listens.
#pragma once

#include "engine/audio/PlayOptions.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/base/Signal.hpp"
#include "engine/display/Circle.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Line.hpp"
#include "rkgamekit/effects/particles/RKParticles.hpp"

#include <memory>

namespace rk {

struct RKParticles::EmitterView {
    // Points at the state that the simulation owns; `DeleteEmitter` drops the two together, so
    // this pointer must not be used after that.
    EmitterState* state = nullptr;
    engine::Weak<engine::Group> group;
    engine::Weak<engine::Line> arrow;
    engine::Weak<engine::Group> shape;
    std::shared_ptr<engine::Sound> sound;
    ParticleSoundProperties soundProperties;
    double soundDelay = 0;
    bool soundAutoStop = false;
    // `kNoChannel` while the sound has yet to start in this run: `prepareEmitter` tests it to
    // start the sound once, and `StartEmitter` sets it back.
    engine::Channel soundChannel = engine::kNoChannel;
    engine::Weak<engine::DisplayObject> followObject;
    bool followRotation = false;
    double followRotationOffset = 0;
    double followXOff = 0;
    double followYOff = 0;
    engine::Subscription listener;
};

struct RKParticles::FieldView {
    FieldState* state = nullptr;
    engine::Weak<engine::Group> group;
    engine::Signal<void(const FXFieldEvent&), RKParticles> events;
    engine::Subscription listener;
};

// Found by slot. The display owns the object, which may go before the particle ends, so a reader
// has to check the weak reference first.
struct RKParticles::ParticleView {
    engine::Weak<engine::DisplayObject> object;
    std::shared_ptr<engine::physics::Body> body;
};

} // namespace rk
