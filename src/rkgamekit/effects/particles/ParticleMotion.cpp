// What a pass does to one live particle: its motion, turn, scale and opacity, the fields, its colour, the draw area
// and its death.
#include "rkgamekit/effects/particles/ParticleGeometry.hpp"
#include "rkgamekit/effects/particles/ParticleSystem.hpp"

#include <algorithm>

namespace rk {
namespace {

using engine::Point;
using namespace particles;

/// Below it a particle that fades or shrinks has gone.
constexpr double kVanished = 0.01;
/// Attraction leaves alone what is this close to the centre.
constexpr double kAttractionCore = 16;
/// Turns a field's strength into a share of a particle's speed a pass.
constexpr double kFieldStrengthScale = 1500;
/// Smooth random motion goes this share of the way to its next direction each pass.
constexpr double kSmoothTurnShare = 1.0 / 8;
constexpr double kMillisecondsPerSecond = 1000;
constexpr double kFullColor = 255;

/// Where the fields made after the one numbered `id` begin: numbers grow in the order of creation.
std::size_t firstFieldAfter(const std::vector<std::unique_ptr<FieldState>>& fields, long id)
{
    const auto after = std::ranges::find_if(fields, [&](const auto& field) { return field->uniqueID > id; });
    return static_cast<std::size_t>(after - fields.begin());
}

/// The same speed in another direction.
void turnSpeed(ParticleState& particle, double direction)
{
    const double speed = lengthOf({particle.xSpeed, particle.ySpeed});
    const Point way = towards(direction);
    particle.xSpeed = way.x * speed;
    particle.ySpeed = way.y * speed;
}

/// A sudden turn by up to half the amount either way, once the interval has passed; true when it turned.
bool turnSuddenly(ParticleState& particle, const ParticleTypeProperties& given, double now, double random)
{
    if (now - particle.lastRandomMotion <= given.randomMotionInterval)
        return false;
    particle.lastRandomMotion = now;
    particle.nextRandomDir += -given.randomMotionAmount / 2 + random * given.randomMotionAmount;
    return true;
}

} // namespace

void ParticleSystem::moveParticle(std::size_t slot, ParticleState& particle, double now, double dt)
{
    // The type stays alive with the particle, whatever becomes of its registration.
    const ParticleType& type = *particle.type;
    const ParticleTypeProperties& given = type.properties;
    const PreparedParticleType& prepared = type.prepared;

    if (!particle.isPhysicsParticle) {
        particle.last = particle.position;
        particle.position = particle.position + Point{particle.xSpeed, particle.ySpeed} * (dt * particle.emitterScale);
        if (prepared.vc != 0) {
            particle.xSpeed += dt * particle.xSpeed * prepared.vc;
            particle.ySpeed += dt * particle.ySpeed * prepared.vc;
        }
        if (given.randomMotionMode == 1) {
            if (turnSuddenly(particle, given, now, random()))
                turnSpeed(particle, particle.nextRandomDir);
        } else if (given.randomMotionMode != 0) {
            if (now - particle.lastRandomMotion > given.randomMotionInterval) {
                particle.lastRandomMotion = now;
                particle.nextRandomDir =
                    particle.currRandomDir - given.randomMotionAmount / 2 + random() * given.randomMotionAmount;
            }
            particle.currRandomDir += (particle.nextRandomDir - particle.currRandomDir) * kSmoothTurnShare;
            turnSpeed(particle, particle.currRandomDir);
        }
        particle.ySpeed += dt * particle.weight;

        if (now < particle.scaleOutTime || prepared.so == 0) {
            particle.scale += dt * prepared.si;
        } else {
            particle.scale += dt * prepared.so;
            if (!given.scaleLoop.value_or(false)) {
                if (particle.scale < kVanished)
                    particle.killTime = now;
            } else if (particle.scale < given.scaleStart) {
                particle.scale = given.scaleStart;
                particle.scaleOutTime = now + given.scaleOutDelay;
            }
        }
        if (given.scaleMax > 0)
            particle.scale = std::min(particle.scale, given.scaleMax);

        if (!given.autoOrientation)
            particle.rotation += dt * prepared.rc;
        else
            particle.rotation = displayAngle(particle.last - particle.position) - kQuarterTurn;
    } else {
        world_.readBody(slot, particle);
        // A body takes sudden turns, whatever the mode.
        if (given.randomMotionMode != 0 && turnSuddenly(particle, given, now, random())) {
            const double speed = lengthOf(world_.bodyVelocity(slot));
            world_.setBodyVelocity(slot, towards(particle.nextRandomDir) * speed);
        }
    }

    if (now < particle.fadeOutTime || prepared.fo == 0) {
        particle.alfa += dt * prepared.fi;
    } else {
        particle.alfa += dt * prepared.fo;
        if (!given.fadeLoop.value_or(false)) {
            if (particle.alfa < kVanished)
                particle.killTime = now;
        } else if (particle.alfa < given.alphaStart) {
            particle.alfa = given.alphaStart;
            particle.fadeOutTime = now + given.fadeOutDelay;
        }
    }
    particle.alfa = std::max(particle.alphaMin, std::min(particle.alphaMax, particle.alfa));

    for (std::size_t index = 0; index < fields_.size() && slots_[slot];) {
        const long id = fields_[index]->uniqueID;
        applyField(*fields_[index], slot, particle, now, dt);
        // A listener may have deleted fields, this one among them.
        index = index < fields_.size() && fields_[index]->uniqueID == id ? index + 1 : firstFieldAfter(fields_, id);
    }
    if (!slots_[slot])
        return;

    if (prepared.cc) {
        for (std::size_t component = 0; component < 3; ++component)
            particle.currColor[component] =
                std::clamp(particle.currColor[component] + dt * (*prepared.cc)[component], 0.0, kFullColor);
    }

    if (given.killOutsideScreen || given.bounceX || given.bounceY)
        holdInArea(slot, particle, now);

    if (particle.killTime <= now) {
        endParticle(slot, particle.hasListener);
        return;
    }
    world_.showParticle(slot, particle);
}

void ParticleSystem::applyField(FieldState& field, std::size_t slot, ParticleState& particle, double now, double dt)
{
    const ParticleTypeProperties& given = particle.type->properties;
    if (!field.enabled || field.fxID != given.fxID)
        return;
    const Point centre = field.position;
    const Point at = particle.position;
    const double distance = lengthOf(at - centre);

    if (distance > field.radius) {
        if (particle.currFXField == field.uniqueID && field.hasListener) {
            particle.currFXField = 0;
            world_.showParticle(slot, particle);
            world_.fieldEvent(field, FieldPhase::leave, slot, particle);
        }
        return;
    }
    if (field.hasListener) {
        const bool entering = particle.currFXField == 0;
        particle.currFXField = field.uniqueID;
        if (entering) {
            const long id = field.uniqueID;
            world_.showParticle(slot, particle);
            world_.fieldEvent(field, FieldPhase::enter, slot, particle);
            // The listener may have removed the particle, or deleted the field, which then acts no more.
            if (!slots_[slot] || std::ranges::none_of(fields_, [&](const auto& each) { return each->uniqueID == id; }))
                return;
        }
    }

    // A field of no size acts with its whole strength on a particle at its centre.
    const double reach = field.radius == 0 ? 1 : 1 - distance / field.radius;
    const Point way = towards(field.rotation);
    if (particle.isPhysicsParticle) {
        const double force = reach * field.strength;
        switch (field.mode) {
        case FieldMode::attract:
            if (distance > kAttractionCore)
                world_.applyBodyForce(slot, (centre - at) * force, at);
            break;
        case FieldMode::repel: world_.applyBodyForce(slot, (at - centre) * force, at); break;
        case FieldMode::kill: particle.killTime = now; break;
        case FieldMode::push: world_.applyBodyForce(slot, way * force, at); break;
        case FieldMode::setVelocity: world_.setBodyVelocity(slot, way * field.strength); break;
        }
        return;
    }

    const double share = reach * field.strength / kFieldStrengthScale;
    switch (field.mode) {
    case FieldMode::attract:
        if (distance > kAttractionCore) {
            particle.xSpeed += (centre.x - at.x) * share;
            particle.ySpeed += (centre.y - at.y) * share;
        }
        break;
    case FieldMode::repel: {
        const double angle = displayAngle(centre - at) / kDegrees;
        particle.xSpeed = -std::cos(angle) * std::abs(particle.xSpeed) * given.bounciness;
        particle.ySpeed = -std::sin(angle) * std::abs(particle.ySpeed) * given.bounciness;
        break;
    }
    case FieldMode::kill: particle.killTime = now; break;
    case FieldMode::push:
        particle.xSpeed -= (particle.xSpeed - way.x) * share;
        particle.ySpeed -= (particle.ySpeed - way.y) * share;
        break;
    case FieldMode::setVelocity:
        particle.xSpeed = way.x * field.strength / kMillisecondsPerSecond;
        particle.ySpeed = way.y * field.strength / kMillisecondsPerSecond;
        break;
    }
    // Redone from before this pass's move, without the emitter's scale.
    particle.position = particle.last + Point{particle.xSpeed, particle.ySpeed} * dt;
}

void ParticleSystem::holdInArea(std::size_t slot, ParticleState& particle, double now)
{
    const ParticleTypeProperties& given = particle.type->properties;
    const DrawArea area = given.drawArea.value_or(screenArea);
    const Point at = world_.contentPosition(slot, particle);
    if (at.x < area.left || at.x > area.right) {
        if (given.bounceX && !particle.isPhysicsParticle) {
            particle.xSpeed = -given.bounciness * particle.xSpeed;
            particle.position.x = particle.last.x;
        } else if (given.killOutsideScreen) {
            particle.killTime = now;
        }
    } else if (at.y < area.top || at.y > area.bottom) {
        if (given.bounceY && !particle.isPhysicsParticle) {
            particle.ySpeed = -given.bounciness * particle.ySpeed;
            particle.position.y = particle.last.y;
        } else if (given.killOutsideScreen) {
            particle.killTime = now;
        }
    }
}

} // namespace rk
