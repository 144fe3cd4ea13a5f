// The particle simulation: emitters, the types attached to them, fields and live particles, advanced one pass at a
// time on the time that it is given. It knows no display: what a particle looks like, where a place lies on the screen
// and how a body moves are asked of its `ParticleWorld`, which `RKParticles` is.
//
// Positions of an emitter and of its particles are in the emitter's parent's space (a particle drawn elsewhere is
// placed there at birth, and moves in that space from then on). Times are milliseconds on the simulation's clock: the
// clock that it is given, minus the time spent frozen.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Random.hpp"
#include "rkgamekit/effects/particles/ParticleType.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rk {

/// One attached type of an emitter.
struct Attachment {
    std::shared_ptr<ParticleType> type;
    /// Particles a millisecond.
    double emissionRate = 0;
    double delay = 0;
    double duration = 0;
    double startTime = 0;
    double endTime = 0;
    /// Due, with the fraction that carries over to the next pass.
    double particlesToEmit = 0;
    bool active = false;
};

/// A piece of an emitter's own shape. `myAngle` is its direction within the emitter: 0 along the emitter's x axis, 90
/// downwards.
struct ShapeSegment {
    double myWidth = 0;
    double myAngle = 0;
    /// Where it starts, in the emitter's own coordinates.
    engine::Point start;
};

struct EmissionShapeDefinition {
    bool useEmitterRotation = false;
    bool cornersOnly = false;
    std::vector<ShapeSegment> segments;
};

struct EmitterState {
    std::string name;
    engine::Point position;
    /// A direction.
    double rotation = 0;
    double scale = 1;
    double alpha = 1;
    bool active = false;
    double startTime = 0;
    bool oneShot = false;
    bool loop = false;
    bool autoDestroy = false;
    /// Whether it has a listener of the ends of its particles, which each particle keeps from its birth.
    bool hasListener = false;
    std::vector<Attachment> attachments;
    std::optional<EmissionShapeDefinition> shape;
    /// From the emitter's own coordinates to its parent's; the display keeps it.
    engine::Transform toParent;
};

enum class FieldMode { attract = 0, repel = 1, kill = 2, push = 3, setVelocity = 4 };

struct FieldState {
    std::string name;
    FieldMode mode = FieldMode::attract;
    engine::Point position;
    double rotation = 0;
    double strength = 1;
    double radius = 1;
    int fxID = 0;
    bool enabled = true;
    /// Counted from 1: particles hold 0 outside every field.
    long uniqueID = 0;
    bool hasListener = false;
};

struct ParticleState {
    /// Its own settings from its birth on, so that deleting the type leaves it as it was.
    std::shared_ptr<const ParticleType> type;
    std::string emitterName;
    bool hasListener = false;
    double startTime = 0;
    double killTime = 0;
    double fadeOutTime = 0;
    double scaleOutTime = 0;
    engine::Point position;
    engine::Point last;
    /// Units a millisecond.
    double xSpeed = 0;
    double ySpeed = 0;
    double weight = 0;
    double rotation = 0;
    /// Its own opacity, before the emitter's share.
    double alfa = 1;
    double alphaMin = 0;
    double alphaMax = 1;
    double scale = 1;
    double emitterAlpha = 1;
    double emitterScale = 1;
    ParticleColor currColor{255, 255, 255};
    long currFXField = 0;
    bool isPhysicsParticle = false;
    double lastRandomMotion = 0;
    double nextRandomDir = 0;
    double currRandomDir = 0;
};

enum class FieldPhase { enter, leave };

/// What the simulation asks of the world around it. Every call comes from inside a pass or an operation.
class ParticleWorld {
public:
    virtual ~ParticleWorld() = default;
    /// Gives a new particle its look, drawn where `emitter`'s particles go. False when it cannot be had; then no
    /// particle is born.
    virtual bool makeParticle(std::size_t slot, ParticleState& particle, const EmitterState& emitter) = 0;
    /// Plays a particle's sound and sets its colour and listeners, once it is placed.
    virtual void bornParticle(std::size_t slot, ParticleState& particle) = 0;
    /// Shows the particle's state: place, turn, scale, opacity and colour.
    virtual void showParticle(std::size_t slot, const ParticleState& particle) = 0;
    /// A physics particle's place and turn, where its body has taken it.
    virtual void readBody(std::size_t slot, ParticleState& particle) = 0;
    /// Removes the particle's look; `killed` for one that died by its own rules.
    virtual void endParticle(std::size_t slot, ParticleState& particle, bool killed) = 0;
    /// False when the particle's look has left the display: then it is freed without an event.
    virtual bool isParticleShown(std::size_t slot) const = 0;
    virtual engine::Point contentPosition(std::size_t slot, const ParticleState& particle) const = 0;
    /// For a physics particle.
    virtual engine::Point bodyVelocity(std::size_t slot) const = 0;
    virtual void setBodyVelocity(std::size_t slot, engine::Point velocity) = 0;
    virtual void applyBodyForce(std::size_t slot, engine::Point force, engine::Point at) = 0;
    virtual void fieldEvent(const FieldState& field, FieldPhase phase, std::size_t slot, ParticleState& particle) = 0;
    /// Before an active emitter's births: reads where it stands, follows its target and plays its sound when due.
    virtual void prepareEmitter(EmitterState& emitter, double now) = 0;
    /// None of its types emits any more: it starts again, or stops and may be deleted, which ends `emitter`.
    virtual void emitterRanOut(EmitterState& emitter) = 0;
};

class ParticleSystem {
public:
    enum class Frozen { no = 0, byUser = 1, bySystem = 2 };

    ParticleSystem(ParticleWorld& world, engine::Random& random);

    /// Factor on every particle's weight.
    double gGravity = 0.98;
    /// Factor on the time of each pass; deaths and delays follow the unscaled clock.
    double timeScale = 1;
    /// The content's area, for types without a draw area of their own.
    DrawArea screenArea;

    /// The clock given, minus the time spent frozen.
    double now(double clock) const { return clock - lostTime_; }
    Frozen frozen() const { return frozen_; }
    /// False when frozen already.
    bool freeze(double clock, bool bySystem);
    /// False when not frozen, or when the system would end a freeze of the user's.
    bool wakeUp(double clock, bool bySystem);
    /// The next pass takes the clock afresh, as the first did.
    void restartClock() { lastTime_ = 0; }
    void resetClock();

    /// Emitters in the order in which they were made.
    std::vector<std::unique_ptr<EmitterState>>& emitters() { return emitters_; }
    EmitterState* emitter(std::string_view name) const;
    std::vector<std::unique_ptr<FieldState>>& fields() { return fields_; }
    FieldState* field(std::string_view name) const;
    long nextFieldId() { return ++lastFieldId_; }

    /// Arms every attached type.
    void startEmitter(EmitterState& emitter, double clock, bool oneShot);
    void stopAttachments(EmitterState& emitter);

    /// One pass; nothing happens while frozen.
    void update(double clock);

    ParticleState* particle(std::size_t slot);
    /// Removes it with no event.
    void deleteParticle(std::size_t slot);
    /// All of them, or those of one emitter.
    void clearParticles(std::optional<std::string_view> emitterName = std::nullopt);
    std::size_t maxParticles() const { return maxParticles_; }
    std::size_t particlesRendered() const { return particlesRendered_; }
    /// Slots from 1; 0 holds nothing.
    const std::vector<std::optional<ParticleState>>& slots() const { return slots_; }

private:
    void runEmitter(EmitterState& emitter, double now, double dt);
    void bear(EmitterState& emitter, const std::shared_ptr<ParticleType>& type, double now);
    void moveParticle(std::size_t slot, ParticleState& particle, double now, double dt);
    void applyField(FieldState& field, std::size_t slot, ParticleState& particle, double now, double dt);
    void holdInArea(std::size_t slot, ParticleState& particle, double now);
    void endParticle(std::size_t slot, bool killed);
    std::size_t freeSlot();
    double random() { return random_.uniform(); }

    ParticleWorld& world_;
    engine::Random& random_;
    std::vector<std::unique_ptr<EmitterState>> emitters_;
    std::vector<std::unique_ptr<FieldState>> fields_;
    std::vector<std::optional<ParticleState>> slots_{1};
    std::size_t maxParticles_ = 0;
    std::size_t particlesRendered_ = 0;
    double lastTime_ = 0;
    double suspendedAt_ = 0;
    double lostTime_ = 0;
    Frozen frozen_ = Frozen::no;
    long lastFieldId_ = 0;
};

} // namespace rk
