// The engine's own particle emitter: plain textured particles that fly, fall, grow or shrink and change colour, made
// from a table of parameters and drawn with one texture, so that all of them take one draw call.
//
// The parameters are a JSON object; every field may be left out:
//
// | field | default | meaning |
// |---|---|---|
// | `textureFileName` | none | the particles' picture, among the resources; without one nothing is drawn |
// | `configName` | "" | the emitter's name, by custom the path of its parameter file |
// | `maxParticles` | 100 | most particles alive at once |
// | `duration` | -1 | seconds of emission; -1 for no end |
// | `rate` | `maxParticles` / `lifeSpan` | particles a second |
// | `lifeSpan`, `lifeSpanVariance` | 1, 0 | seconds that a particle lives, give or take |
// | `speed`, `speedVariance` | 100, 0 | units a second, give or take |
// | `direction`, `directionVariance` | 0, 180 | degrees, 0 up and clockwise, give or take |
// | `spreadX`, `spreadY` | 0, 0 | how far from the emitter's origin a particle may start, either way |
// | `gravityX`, `gravityY` | 0, 0 | units a second squared |
// | `startSize`, `startSizeVariance`, `endSize` | 16, 0, 16 | side of a particle in units |
// | `startColor`, `endColor` | [1, 1, 1, 1], [1, 1, 1, 0] | red, green, blue and opacity from 0 to 1 |
// | `additive` | false | adds its light to what lies below |
//
// A value of the wrong type counts as absent.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/Random.hpp"
#include "engine/display/Shape.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Textures;
class Texture;

struct EmitterParameters {
    std::string textureFileName;
    std::string configName;
    int maxParticles = 100;
    double duration = -1;
    double rate = 0;
    double lifeSpan = 1;
    double lifeSpanVariance = 0;
    double speed = 100;
    double speedVariance = 0;
    double direction = 0;
    double directionVariance = 180;
    Point spread;
    Point gravity;
    double startSize = 16;
    double startSizeVariance = 0;
    double endSize = 16;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool additive = false;

    static EmitterParameters fromJson(const Json& table);
};

struct EmitterServices {
    Runtime& runtime;
    Textures& textures;
    Random& random;
};

class Emitter : public DisplayObject {
public:
    /// Emits from the first frame on.
    Emitter(EmitterServices services, EmitterParameters parameters);

    const EmitterParameters& parameters() const { return parameters_; }
    const std::string& name() const { return parameters_.configName; }
    std::size_t particleCount() const { return particles_.size(); }
    /// Emitting; the particles that are out live on when it stops.
    bool isEmitting() const { return isEmitting_; }
    void start();
    void stop();
    /// Moves everything on; the frames call it.
    void update(double milliseconds);

    void setWidth(double) override {}
    void setHeight(double) override {}

protected:
    std::optional<Bounds> localBounds() const override;
    void paint(Painter& painter) const override;

private:
    struct Particle {
        Point position;
        Point velocity;
        double age = 0;
        double life = 1;
        double startSize = 0;
    };

    void emit();
    double vary(double value, double variance);

    EmitterParameters parameters_;
    Random& random_;
    std::shared_ptr<const Texture> texture_;
    std::vector<Particle> particles_;
    bool isEmitting_ = true;
    double emittedFor_ = 0;
    double due_ = 0;
    double lastFrame_ = -1;
    Subscription frames_;
};

} // namespace engine
