// The birth of one particle: where on its emitter's shape, and with what speed, turn, opacity and scale.
#include "rkgamekit/effects/particles/ParticleGeometry.hpp"
#include "rkgamekit/effects/particles/ParticleSystem.hpp"

namespace rk {
namespace {

using engine::Point;
using namespace particles;

/// The running step of a type, moved on; back to 0 once it passes the limit.
double takeStep(ParticleTypeProperties& properties, double limit)
{
    // Gives the value from before the move, so the first particle gets the starting step. The
    // counter lives in the type, so emitters that share a type also share its sequence. The caller
    // makes sure that `emissionStep` is set.
    const double step = properties.lastEmissionStep;
    properties.lastEmissionStep += *properties.emissionStep;
    // With a limit of 100 and a step of 40 the values run 0, 40, 80, 0: the overshoot is dropped,
    // not carried over. A value equal to the limit is still used.
    if (properties.lastEmissionStep > limit)
        properties.lastEmissionStep = 0;
    return step;
}

} // namespace

// Builds the whole particle in a local first and gives it a slot only at the end, once the world
// has accepted it.
void ParticleSystem::bear(EmitterState& emitter, const std::shared_ptr<ParticleType>& type, double now)
{
    ParticleTypeProperties& given = type->properties;
    const PreparedParticleType& prepared = type->prepared;

    Point origin = emitter.position;
    const double radius = given.emissionRadius * emitter.scale;
    double base = emitter.rotation;
    if (emitter.shape && !emitter.shape->segments.empty()) {
        const EmissionShapeDefinition& shape = *emitter.shape;
        const ShapeSegment& segment = random_.pick(shape.segments);
        // A distance of 0 along the segment is its starting corner.
        const double along = shape.cornersOnly ? 0 : random() * segment.myWidth;
        const double angle = segment.myAngle / kDegrees;
        origin = emitter.toParent.apply(segment.start + Point{std::cos(angle), std::sin(angle)} * along);
        // The emission then turns with the chosen segment, so `base` differs from one side of the
        // shape to another.
        if (!shape.useEmitterRotation)
            base = emitter.rotation + segment.myAngle;
    }

    ParticleState particle;
    switch (given.emissionShape) {
    case EmissionShape::point: particle.position = origin; break;
    case EmissionShape::line: {
        const Point across = towards(base - kQuarterTurn);
        const double s = given.emissionStep ? takeStep(given, 2 * radius) : random() * 2 * radius;
        // The line is centred on the origin at a right angle to `base`. With a radius of 50, s = 0
        // lies 50 to one side, s = 50 on the origin and s = 100 at the far end.
        particle.position = origin + across * radius - across * s;
        break;
    }
    case EmissionShape::ring:
    case EmissionShape::disc: {
        const double turn = given.emissionStep ? takeStep(given, kFullTurn) : random() * kFullTurn;
        const double distance = given.emissionShape == EmissionShape::ring ? radius : random() * radius;
        particle.position = origin + towards(turn) * distance;
        break;
    }
    }
    particle.position = particle.position + Point{given.xOffset, given.yOffset} * emitter.scale;

    particle.alfa = given.alphaStart + random() * given.alphaVariation;
    particle.alphaMax = given.alphaMax + random() * given.alphaMaxVariation;
    particle.alphaMin = given.alphaMin + random() * given.alphaMinVariation;
    particle.scale = given.scaleStart + random() * given.scaleVariation;
    particle.emitterAlpha = emitter.alpha;
    particle.emitterScale = emitter.scale;

    double direction = base;
    if (!given.faceEmitter) {
        // Rounding up keeps the random part whole: a variation of 10 and a draw of 0.31 give 4.
        particle.rotation = given.rotationStart + std::ceil(random() * given.rotationVariation);
        if (given.useEmitterRotation)
            particle.rotation += base;
    } else {
        // A particle born on the emission point has an offset of angle 0.
        const double angle = displayAngle(particle.position - origin);
        // The x and y offsets were added before this, so they count in the angle. The two settings
        // differ by half a turn, and the particle also sets off by its own rotation instead of
        // `base`.
        particle.rotation = *given.faceEmitter ? angle - kQuarterTurn : angle + kQuarterTurn;
        direction = particle.rotation;
    }

    particle.type = type;
    particle.emitterName = emitter.name;
    particle.hasListener = emitter.hasListener;
    particle.startTime = now;
    particle.killTime = now + given.lifeTime;
    particle.fadeOutTime = now + given.fadeOutDelay;
    particle.scaleOutTime = now + given.scaleOutDelay;
    particle.last = particle.position;
    particle.currColor = given.colorStart;

    // The spread is centred on the start direction: with 90, a variation of 20 and a `direction`
    // of 0, a draw of 0 gives 80 and a draw of 0.5 gives 90.
    const double way =
        direction + given.directionStart - given.directionVariation / 2 + random() * given.directionVariation;
    const Point unit = towards(way);
    // Each axis makes its own draw, so the path may lean a little away from `way`.
    particle.xSpeed = unit.x * (prepared.vs + random() * prepared.vv);
    particle.ySpeed = unit.y * (prepared.vs + random() * prepared.vv);
    particle.weight = (prepared.we + random() * prepared.wv) * gGravity;
    if (given.randomMotionMode != 0) {
        particle.lastRandomMotion = -1000;
        particle.nextRandomDir = particle.currRandomDir = particle.rotation;
    }
    particle.isPhysicsParticle = given.PhysicsMaterial.has_value();

    const std::size_t slot = freeSlot();
    // A refusal leaves `slots_` and `maxParticles_` untouched.
    if (!world_.makeParticle(slot, particle, emitter))
        return;
    slots_[slot] = std::move(particle);
    // The highest slot index used so far, not a count of particles.
    maxParticles_ = std::max(maxParticles_, slot);
    // Passes the stored particle, since the local one has been moved from.
    world_.bornParticle(slot, *slots_[slot]);
}

} // namespace rk
