/*
 * Keeps the particle simulation's time and runs its passes. A pass turns the given clock into a
 * step, lets the active emitters bear particles, then moves the occupied slots up to maxParticles_
 * and trims the free ones at the end. Frozen time gathers in lostTime_ and comes off the clock
 * given. Calls into the world may delete emitters or end particles in the middle of a pass, so
 * emitters are found again by name and slots are tested again before use.
 */
#include "rkgamekit/effects/particles/ParticleSystem.hpp"

#include <algorithm>

namespace rk {

/// A one-shot start bursts the particles of one second at once.
constexpr double kBurstTime = 1000;

ParticleSystem::ParticleSystem(ParticleWorld& world, engine::Random& random) : world_(world), random_(random) {}

bool ParticleSystem::freeze(double clock, bool bySystem)
{
    // The first freeze keeps its owner and its moment; a second one changes neither.
    if (frozen_ != Frozen::no)
        return false;
    frozen_ = bySystem ? Frozen::bySystem : Frozen::byUser;
    suspendedAt_ = clock;
    return true;
}

bool ParticleSystem::wakeUp(double clock, bool bySystem)
{
    // The user's wake-up ends either kind of freeze, the system's only its own.
    if (frozen_ == Frozen::no || (bySystem && frozen_ == Frozen::byUser))
        return false;
    frozen_ = Frozen::no;
    // Frozen at 5000 and woken at 7000, this adds 2000: now(7000) gives 5000, and the simulation
    // goes on where it stopped.
    lostTime_ += clock - suspendedAt_;
    return true;
}

void ParticleSystem::resetClock()
{
    lostTime_ = 0;
    frozen_ = Frozen::no;
    particlesRendered_ = 0;
}

EmitterState* ParticleSystem::emitter(std::string_view name) const
{
    const auto found = std::ranges::find(emitters_, name, [](const auto& emitter) { return emitter->name; });
    return found == emitters_.end() ? nullptr : found->get();
}

FieldState* ParticleSystem::field(std::string_view name) const
{
    const auto found = std::ranges::find(fields_, name, [](const auto& field) { return field->name; });
    return found == fields_.end() ? nullptr : found->get();
}

void ParticleSystem::startEmitter(EmitterState& emitter, double clock, bool oneShot)
{
    emitter.active = true;
    emitter.startTime = now(clock);
    emitter.oneShot = oneShot;
    for (Attachment& attachment : emitter.attachments) {
        // A start at 1000 with a delay of 200 and a duration of 500 gives a window from 1200 to
        // 1700.
        attachment.startTime = emitter.startTime + attachment.delay;
        attachment.endTime = attachment.startTime + attachment.duration;
        attachment.particlesToEmit = 0;
        attachment.active = true;
    }
}

void ParticleSystem::stopAttachments(EmitterState& emitter)
{
    for (Attachment& attachment : emitter.attachments)
        attachment.active = false;
    emitter.active = false;
}

void ParticleSystem::update(double clock)
{
    if (frozen_ != Frozen::no)
        return;
    const double current = now(clock);
    // The first pass counts from now: the clock less what freezes took, as every later pass does.
    if (lastTime_ == 0)
        lastTime_ = current;
    double dt = (current - lastTime_) * timeScale;
    lastTime_ = current;
    // The first pass has no earlier one to measure from, so it advances by one millisecond.
    if (dt == 0)
        dt = 1;

    // An emitter that a pass deletes is passed over; those after it still run.
    std::vector<std::string> names;
    names.reserve(emitters_.size());
    for (const auto& each : emitters_)
        names.push_back(each->name);
    for (const std::string& name : names)
        if (EmitterState* each = emitter(name); each && each->active)
            runEmitter(*each, current, dt);

    particlesRendered_ = 0;
    // Fixed before the loop: slots that a listener fills beyond it wait for the next pass.
    const std::size_t last = maxParticles_;
    for (std::size_t slot = 1; slot <= last; ++slot) {
        if (!slots_[slot])
            continue;
        if (!world_.isParticleShown(slot)) {
            // Taken off the display by somebody else: its slot is free, and nobody is told.
            slots_[slot].reset();
            continue;
        }
        ++particlesRendered_;
        moveParticle(slot, *slots_[slot], current, dt);
    }

    while (maxParticles_ > 1 && !slots_[maxParticles_])
        --maxParticles_;
}

void ParticleSystem::runEmitter(EmitterState& emitter, double now, double dt)
{
    world_.prepareEmitter(emitter, now);
    for (std::size_t index = 0; index < emitter.attachments.size(); ++index) {
        Attachment& attachment = emitter.attachments[index];
        // A type that still waits for its delay stays active, which keeps the emitter from running
        // out.
        if (!attachment.active || attachment.startTime >= now)
            continue;
        if (emitter.oneShot)
            attachment.particlesToEmit = attachment.emissionRate * kBurstTime;
        else
            attachment.particlesToEmit += dt * attachment.emissionRate;
        const auto type = attachment.type;
        // At 0.05 a millisecond and steps of 16, the count goes 0.8, then 1.6: one is born and 0.6
        // carries over. The attachment is looked up by index each time, and the type held by its
        // own pointer, so neither leans on the reference above after a birth.
        while (emitter.attachments[index].particlesToEmit >= 1) {
            bear(emitter, type, now);
            emitter.attachments[index].particlesToEmit -= 1;
        }
        // Tested after the births, so the pass that crosses the end still emits for its whole
        // step.
        if (emitter.attachments[index].endTime < now || emitter.oneShot)
            emitter.attachments[index].active = false;
    }
    // Must stay the last step, since the call may delete the emitter. With no attachments at all
    // this holds at once.
    if (std::ranges::none_of(emitter.attachments, &Attachment::active))
        world_.emitterRanOut(emitter);
}

std::size_t ParticleSystem::freeSlot()
{
    // Takes the lowest free slot from 1 up. Growing the list may move it in memory, which ends
    // earlier particle pointers.
    for (std::size_t slot = 1; slot < slots_.size(); ++slot)
        if (!slots_[slot])
            return slot;
    slots_.emplace_back();
    return slots_.size() - 1;
}

ParticleState* ParticleSystem::particle(std::size_t slot)
{
    return slot < slots_.size() && slots_[slot] ? &*slots_[slot] : nullptr;
}

void ParticleSystem::endParticle(std::size_t slot, bool killed)
{
    if (!particle(slot))
        return;
    // Freed first, so that a listener told of the end finds the slot empty.
    ParticleState ended = std::move(*slots_[slot]);
    slots_[slot].reset();
    world_.endParticle(slot, ended, killed);
}

void ParticleSystem::deleteParticle(std::size_t slot)
{
    endParticle(slot, false);
}

void ParticleSystem::clearParticles(std::optional<std::string_view> emitterName)
{
    for (std::size_t slot = 1; slot < slots_.size(); ++slot)
        if (slots_[slot] && (!emitterName || slots_[slot]->emitterName == *emitterName))
            endParticle(slot, false);
    if (!emitterName)
        maxParticles_ = 0;
}

} // namespace rk
