/*
 * Simulates and draws particles whose settings come from a JSON table. The constructor subscribes
 * to the frames, and each frame after the first calls update with the time since the last. There
 * the living particles move, the expired ones go and new ones are emitted, in that order.
 * Particles are kept in the emitter's own coordinates, so those already out move along with it.
 */
#include "engine/display/Emitter.hpp"

#include "engine/graphics/Textures.hpp"
#include "engine/render/Brush.hpp"
#include "engine/render/Painter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A file can ask for no more than this many particles at once.
constexpr int kMostParticles = 100000;

// All four parts must be numbers, or the whole colour counts as absent and the caller's default
// stands. Parts out of range are clamped, so 1.5 becomes 1.
std::optional<Color> colorAt(const Json& table, std::string_view key)
{
    const Json& list = json::asList(json::field(table, key));
    if (list.size() != 4)
        return std::nullopt;
    std::array<double, 4> parts{};
    for (std::size_t index = 0; index < 4; ++index) {
        const auto part = json::asNumber(list[index]);
        if (!part)
            return std::nullopt;
        parts[index] = std::clamp(*part, 0.0, 1.0);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

/// A finite number at or above the least, else the default.
double atLeast(std::optional<double> value, double least, double fallback)
{
    return value && std::isfinite(*value) && *value >= least ? *value : fallback;
}

// Unlike atLeast, this lets negative numbers through, as speeds, directions and gravity need.
double finite(std::optional<double> value, double fallback)
{
    return value && std::isfinite(*value) ? *value : fallback;
}

} // namespace

EmitterParameters EmitterParameters::fromJson(const Json& table)
{
    EmitterParameters read;
    read.textureFileName = json::stringAt(table, "textureFileName").value_or("");
    read.configName = json::stringAt(table, "configName").value_or("");
    // Read before the rate, whose default is worked out from this and the life span: 100 particles
    // that live 2 seconds give 50 a second. A life span of 0 skips the division.
    read.maxParticles = std::clamp(json::intAt(table, "maxParticles").value_or(read.maxParticles), 0, kMostParticles);
    read.duration = finite(json::numberAt(table, "duration"), read.duration);
    read.lifeSpan = atLeast(json::numberAt(table, "lifeSpan"), 0, read.lifeSpan);
    read.lifeSpanVariance = atLeast(json::numberAt(table, "lifeSpanVariance"), 0, 0);
    read.rate = atLeast(json::numberAt(table, "rate"), 0,
                        read.lifeSpan > 0 ? read.maxParticles / read.lifeSpan : read.maxParticles);
    read.speed = finite(json::numberAt(table, "speed"), read.speed);
    read.speedVariance = finite(json::numberAt(table, "speedVariance"), 0);
    read.direction = finite(json::numberAt(table, "direction"), read.direction);
    read.directionVariance = finite(json::numberAt(table, "directionVariance"), read.directionVariance);
    read.spread = {finite(json::numberAt(table, "spreadX"), 0), finite(json::numberAt(table, "spreadY"), 0)};
    read.gravity = {finite(json::numberAt(table, "gravityX"), 0), finite(json::numberAt(table, "gravityY"), 0)};
    read.startSize = atLeast(json::numberAt(table, "startSize"), 0, read.startSize);
    read.startSizeVariance = finite(json::numberAt(table, "startSizeVariance"), 0);
    // Falls back on the start size just read, so a table that gives only a startSize of 32 keeps
    // its particles at 32 throughout.
    read.endSize = atLeast(json::numberAt(table, "endSize"), 0, read.startSize);
    read.startColor = colorAt(table, "startColor").value_or(read.startColor);
    read.endColor = colorAt(table, "endColor").value_or(read.endColor);
    read.additive = json::boolAt(table, "additive").value_or(false);
    return read;
}

Emitter::Emitter(EmitterServices services, EmitterParameters parameters)
    : parameters_(std::move(parameters)), random_(services.random)
{
    if (!parameters_.textureFileName.empty())
        texture_ = services.textures.load(parameters_.textureFileName);
    // Since update keeps the count within maxParticles, emitting does not reallocate the vector.
    particles_.reserve(static_cast<std::size_t>(parameters_.maxParticles));
    frames_ = services.runtime.enterFrame.subscribe([this](const FrameEvent& frame) {
        // The first frame only records its time, as there is no earlier one to measure from; -1
        // marks that state.
        if (lastFrame_ >= 0)
            update(frame.time - lastFrame_);
        lastFrame_ = frame.time;
    });
}

void Emitter::start()
{
    // Restarting gives the full duration again. Particles still out stay, as does the fraction of
    // a particle that is due.
    isEmitting_ = true;
    emittedFor_ = 0;
}

void Emitter::stop()
{
    isEmitting_ = false;
}

double Emitter::vary(double value, double variance)
{
    // A draw of 0.75 with a variance of 10 adds 5, and a draw of 0.5 adds nothing.
    return value + variance * (random_.uniform() * 2 - 1);
}

void Emitter::emit()
{
    // Life and start size are held at 0 or more, since a variance larger than its value could take
    // them below. Speed is not, so a negative one flies the opposite way.
    const double direction = vary(parameters_.direction, parameters_.directionVariance);
    const double speed = vary(parameters_.speed, parameters_.speedVariance);
    particles_.push_back({.position = {vary(0, parameters_.spread.x), vary(0, parameters_.spread.y)},
                          .velocity = towards(direction) * speed,
                          .life = std::max(vary(parameters_.lifeSpan, parameters_.lifeSpanVariance), 0.0),
                          .startSize = std::max(vary(parameters_.startSize, parameters_.startSizeVariance), 0.0)});
}

void Emitter::update(double milliseconds)
{
    // A clock that steps back counts as no time passed, so that ages never shrink.
    const double seconds = std::max(milliseconds, 0.0) / 1000;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // The velocity changes first, and the position then moves by the new one.
        particle.velocity = particle.velocity + parameters_.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    // Expired particles go before the room is counted, so their places can be filled in the same
    // update.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!isEmitting_)
        return;
    emittedFor_ += seconds;
    // A negative duration has no end. The update that passes the end emits nothing.
    if (parameters_.duration >= 0 && emittedFor_ > parameters_.duration) {
        isEmitting_ = false;
        return;
    }
    // What is due beyond the room left is dropped, as a full emitter saves nothing up. Counting it out one by one
    // would take as long as the rate is large, and forever once it passes what a double counts in ones.
    due_ += parameters_.rate * seconds;
    const double room = static_cast<double>(parameters_.maxParticles) - static_cast<double>(particles_.size());
    // At 50 a second, a step of 16 ms makes 0.8 due and emits none; the next makes 1.6, emits one
    // and keeps 0.6. With room for 2 and 5.5 due, two are made, 0.5 is kept and 3 are dropped.
    const double count = std::clamp(std::floor(due_), 0.0, std::max(room, 0.0));
    for (int made = 0; made < static_cast<int>(count); ++made)
        emit();
    // An infinite amount less its floor would be NaN and spoil every later sum, so it starts again
    // from 0.
    due_ = std::isfinite(due_) ? due_ - std::floor(due_) : 0;
}

std::optional<Bounds> Emitter::localBounds() const
{
    if (particles_.empty())
        return std::nullopt;
    Bounds box{particles_.front().position.x, particles_.front().position.y, particles_.front().position.x,
               particles_.front().position.y};
    for (const Particle& particle : particles_) {
        // A particle's size runs between its start size and the end size, so the larger of the two
        // covers it at any age.
        const double half = std::max(particle.startSize, parameters_.endSize) / 2;
        box.xMin = std::min(box.xMin, particle.position.x - half);
        box.yMin = std::min(box.yMin, particle.position.y - half);
        box.xMax = std::max(box.xMax, particle.position.x + half);
        box.yMax = std::max(box.yMax, particle.position.y + half);
    }
    return box;
}

void Emitter::paint(Painter& painter) const
{
    if (!texture_)
        return;
    const BlendMode blend = parameters_.additive ? BlendMode::add : BlendMode::normal;
    for (const Particle& particle : particles_) {
        // A particle of life 0 can be painted before the next update removes it; it counts as
        // fully aged, which avoids dividing by 0. Otherwise, a quarter through its life, a
        // particle going from 16 to 4 has size 13.
        const double share = particle.life > 0 ? particle.age / particle.life : 1;
        const double size = particle.startSize + (parameters_.endSize - particle.startSize) * share;
        painter.picture(*texture_, {0, 0, 1, 1}, Bounds::around(particle.position, {size, size}),
                        Brush{mix(parameters_.startColor, parameters_.endColor, share), blend});
    }
}

} // namespace engine
