// A kind of particle: how particles of it look, are born and move. Every emitter that attaches a type shares it, so a
// change of a property reaches all of them at once.
//
// Rates, speeds and changes are given per second and, once prepared, held per millisecond; times are milliseconds;
// angles are degrees, a direction 0 pointing up and growing clockwise.
#pragma once

#include "engine/audio/PlayOptions.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/graphics/Fonts.hpp"
#include "engine/input/Events.hpp"
#include "engine/physics/World.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Group;
class Sound;
} // namespace engine

namespace rk {

enum class EmissionShape { point = 0, line = 1, ring = 2, disc = 3 };

/// Red, green and blue from 0 to 255.
using ParticleColor = std::array<double, 3>;

/// What a physics particle's body is given once it is made; each property that is set.
struct ParticlePhysicsProperties {
    std::optional<double> gravityScale;
    std::optional<bool> isFixedRotation;
    std::optional<double> linearDamping;
    std::optional<double> angularDamping;
    std::optional<bool> isSensor;
};

struct ParticleSoundProperties {
    engine::Channel channel = engine::kNoChannel;
    int loops = 0;
};

/// Left, top, right and bottom edges in content coordinates.
struct DrawArea {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// A sheet's table, under a name that a property takes.
using SheetTable = SheetInfo;

struct ParticleTypeProperties {
    // How a particle looks. The first that fits wins: a sheet, a text, images, a sprite of the sprite facility.
    /// Each particle takes one of them at random.
    std::vector<std::string> imagePath;
    double imageWidth = 16;
    double imageHeight = 16;
    std::shared_ptr<const engine::ImageSheet> ImageSheet;
    std::shared_ptr<const SheetTable> SheetInfo;
    /// Each still particle of a sheet takes one of them at random.
    std::vector<FrameId> frames;
    /// With a sheet, particles are sprites that play these.
    std::optional<std::vector<engine::Sequence>> AnimationInfo;
    std::optional<std::string> SpriteSet;
    std::string animSequence;
    std::optional<std::string> text;
    std::string font = engine::kSystemFont;
    double fontSize = 12;
    /// The anchor, from 0 to 1 of the size.
    double xReference = 0.5;
    double yReference = 0.5;
    engine::BlendMode blendMode = engine::BlendMode::normal;
    ParticleColor colorStart{255, 255, 255};
    /// Changes of the three components a second.
    std::optional<ParticleColor> colorChange;
    /// Drawn into this group instead of the emitter's parent; none are born once it has gone.
    std::optional<engine::Weak<engine::Group>> DrawParent;
    std::function<bool(const engine::TapEvent&)> TapListener;
    std::function<bool(const engine::TouchEvent&)> TouchListener;
    /// One of them plays at each birth; an empty list plays nothing.
    std::optional<std::vector<std::shared_ptr<engine::Sound>>> sounds;
    ParticleSoundProperties soundProps;

    // Where a particle is born.
    EmissionShape emissionShape = EmissionShape::point;
    /// Half the line, the radius of the ring or the disc; times the emitter's scale.
    double emissionRadius = 0;
    /// Even steps, units on a line and degrees on a ring or a disc, in place of random places.
    std::optional<double> emissionStep;
    /// Where the steps stand, for every emitter of the type.
    double lastEmissionStep = 0;
    /// From the place of birth, times the emitter's scale.
    double xOffset = 0;
    double yOffset = 0;

    // How it moves.
    double velocityStart = 0;
    double velocityVariation = 0;
    /// A share of the speed a second.
    double velocityChange = 0;
    double directionStart = 0;
    /// Spread evenly to both sides.
    double directionVariation = 0;
    double weight = 0;
    double weightVariation = 0;
    double rotationStart = 0;
    /// Adds a random whole number of degrees up to it.
    double rotationVariation = 0;
    double rotationChange = 0;
    /// Faces along its motion, in place of turning.
    bool autoOrientation = false;
    bool useEmitterRotation = true;
    /// Unset: turned by `rotationStart`. False: faces away from the place of birth; true: faces it.
    std::optional<bool> faceEmitter;
    /// 0 none, 1 sudden turns, any other smooth turns.
    int randomMotionMode = 0;
    double randomMotionInterval = 0;
    double randomMotionAmount = 0;
    /// Each particle gets a dynamic body of this material.
    std::optional<engine::physics::BodyParams> PhysicsMaterial;
    std::optional<ParticlePhysicsProperties> PhysicsProperties;

    // How it fades, grows and ends.
    double alphaStart = 1;
    double alphaVariation = 0;
    double alphaMax = 1;
    double alphaMaxVariation = 0;
    double alphaMin = 0;
    double alphaMinVariation = 0;
    double fadeInSpeed = 0;
    /// Negative to fade, from `fadeOutDelay` after birth.
    double fadeOutSpeed = 0;
    double fadeOutDelay = 0;
    /// Starts the fade again, in place of ending the particle.
    std::optional<bool> fadeLoop;
    double scaleStart = 1;
    double scaleVariation = 0;
    double scaleInSpeed = 0;
    double scaleOutSpeed = 0;
    double scaleOutDelay = 0;
    std::optional<bool> scaleLoop;
    /// 0 for no bound.
    double scaleMax = 0;
    bool bounceX = false;
    bool bounceY = false;
    /// What a bounce leaves of the speed.
    double bounciness = 1;
    bool killOutsideScreen = true;
    /// The content's whole area, unless given.
    std::optional<DrawArea> drawArea;
    double lifeTime = 1000;
    /// Fields act on the particles of types with their number.
    int fxID = 0;
};

/// The values that the update pass multiplies by the elapsed time, each a property divided by 1000.
struct PreparedParticleType {
    double vs = 0;
    double vc = 0;
    double vv = 0;
    double rc = 0;
    double fi = 0;
    double fo = 0;
    double si = 0;
    double so = 0;
    double we = 0;
    double wv = 0;
    std::optional<ParticleColor> cc;
};

struct ParticleType {
    std::string name;
    ParticleTypeProperties properties;
    PreparedParticleType prepared;

    /// Raises a start scale of 0 or less to 0.0001, and divides what goes per second.
    void prepare();
};

/// A value for `SetParticleProperty`: a number, a flag, a text, or a list of texts or numbers.
using ParticleValue = std::variant<double, bool, std::string, std::vector<std::string>, std::vector<double>>;

enum class SetPropertyResult { set, unknown };

/// Sets a property by its key, when the key holds a value of that kind now. Keys that hold a picture, a sound, a
/// body or a function are given when the type is made.
SetPropertyResult setParticleProperty(ParticleTypeProperties& properties, std::string_view key,
                                      const ParticleValue& value);

/// "number", "boolean", "string" or "table".
std::string_view kindOf(const ParticleValue& value);

} // namespace rk
