// The library's particle engine: emitters that send out particles of named types, and fields that act on them.
//
// Particles are display objects (pictures, frames of a sheet, sprites or texts) drawn into the emitter's parent, which
// the engine makes, moves, fades, scales, turns and removes pass by pass; a type may give them bodies. Everything is
// named by a string, and a name that is not registered is told on the console: a line that begins "!!!" always, one
// that begins "-->" when `debug` is set. Nothing throws to the caller.
//
//     rk::RKParticles particles({.engine = engine, .sheets = &library.sheets});
//     particles.CreateEmitter("fountain", 160, 400);
//     particles.CreateParticleType("drop", rk::ParticleTypeProperties{.imagePath = {"drop.png"}, .velocityStart =
//     200}); particles.AttachParticleType("fountain", "drop", 30, 5000, 0); particles.StartEmitter("fountain");
//     particles.StartAutoUpdate();
//
// Times are milliseconds, rates and speeds are per second, and angles are degrees, a direction 0 pointing up.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Line.hpp"
#include "rkgamekit/effects/particles/ParticleSystem.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Circle;
class Engine;
class Sound;
namespace physics {
class Body;
class World;
} // namespace physics
} // namespace engine

namespace rk {

class Sheets;

inline constexpr std::string_view kParticleKilledEvent = "particleKilled";

/// Sent on the app's dispatcher when a particle dies by its own rules, if its emitter had a listener at its birth.
struct ParticleKilledEvent {
    std::string_view name = kParticleKilledEvent;
    double x = 0;
    double y = 0;
    double rotation = 0;
    double alpha = 0;
    double scale = 0;
    /// Units a millisecond.
    double xSpeed = 0;
    double ySpeed = 0;
    std::string typeName;
    std::size_t particleIndex = 0;
    std::string emitterName;
};

/// Told to a field's listener, named after the field.
struct FXFieldEvent {
    std::string name;
    /// "enter" or "leave".
    std::string_view phase;
    engine::Group* FXField = nullptr;
    engine::DisplayObject* Particle = nullptr;
    double x = 0;
    double y = 0;
    std::string particleType;
};

/// What makes the sprites of types with a `SpriteSet`: prepared with the sequence, and playing.
class SpriteFacility {
public:
    virtual ~SpriteFacility() = default;
    virtual std::unique_ptr<engine::DisplayObject> newSprite(std::string_view spriteSet, std::string_view sequence) = 0;
};

struct ParticleServices {
    engine::Engine& engine;
    /// Makes the still frames of sheets; without it they are the sheet's frames as packed.
    const Sheets* sheets = nullptr;
    /// For types with a physics material; without a world, they make no particles, which is said when one is made.
    engine::physics::World* physics = nullptr;
    /// The library's debug flag.
    bool debug = false;
};

class RKParticles final : private ParticleWorld {
public:
    explicit RKParticles(ParticleServices services);
    RKParticles(const RKParticles&) = delete;
    RKParticles& operator=(const RKParticles&) = delete;
    ~RKParticles() override;

    /// Prints the "-->" lines.
    bool debug = false;
    /// Markers of emitters and fields, each component from 0 to 1.
    engine::Color emitterColor{1, 1, 1};
    engine::Color fieldColor{0, 1, 1};
    double& gGravity() { return system_.gGravity; }
    double& timeScale() { return system_.timeScale; }

    // Emitters.
    void CreateEmitter(const std::string& name, double x, double y, double rotation = 0, bool visible = false,
                       bool loop = false, bool autoDestroy = false);
    /// Its particles live on.
    void DeleteEmitter(const std::string& name);
    void StartEmitter(const std::string& name, bool oneShot = false);
    void StopEmitter(const std::string& name);
    /// The emitter's group: move it, turn it or put it into another group.
    engine::Group* GetEmitter(const std::string& name) const;
    std::optional<bool> EmitterIsActive(const std::string& name);
    void SetEmitterScale(const std::string& name, double scale);
    std::optional<double> GetEmitterScale(const std::string& name);
    /// Hears the ends of the particles of every emitter that had a listener at their birth; none removes it.
    void SetEmitterListener(const std::string& name, std::function<void(const ParticleKilledEvent&)> listener);
    /// Plays once a start, once the delay has passed; without a sound, removes it.
    void SetEmitterSound(const std::string& name, std::shared_ptr<engine::Sound> sound, double delay = 0,
                         bool autoStop = false, std::optional<ParticleSoundProperties> properties = std::nullopt);
    /// Follows the object from the next pass on; null stops following.
    void SetEmitterTarget(const std::string& name, engine::DisplayObject* object, bool followRotation = false,
                          double rotationOffset = 0, double xOffset = 0, double yOffset = 0);
    void SetEmitterColor(double red, double green, double blue);
    /// Prints every type, and every emitter with its types.
    void ListEmitters();

    // Emission shapes.
    /// Lengths and angles by turns, a chain of pieces from the emitter's origin; a last length alone is ignored.
    void DefineEmissionShape(const std::string& emitter, const std::vector<double>& list,
                             bool useEmitterRotation = false, bool cornersOnly = false, bool showLines = false);
    void DeleteEmissionShape(const std::string& emitter);

    // Particle types.
    void CreateParticleType(const std::string& name, std::optional<ParticleTypeProperties> properties);
    void PrepareParticleSettings(const std::string& name);
    /// Only a key that holds a value now.
    void SetParticleProperty(const std::string& type, std::string_view key, const ParticleValue& value);
    /// Detaches it everywhere. Its live particles keep the settings they had.
    void DeleteParticleType(const std::string& name);
    void AttachParticleType(const std::string& emitter, const std::string& type, double ratePerSecond, double duration,
                            double delay);
    /// Stops the emitter and detaches the type, or every type for an empty name; the sound goes too unless kept.
    void DetachParticleTypes(const std::string& emitter, const std::string& type = "", bool keepSound = false);
    void ChangeEmissionRate(const std::string& emitter, const std::string& type, double ratePerSecond);

    // Particles and the whole engine.
    /// With no event.
    void DeleteParticle(std::size_t slot);
    void ClearParticles(std::optional<std::string_view> emitterName = std::nullopt);
    /// Back to the state at the start, but for the debug flag, the time scale, the colours and the sprite facility.
    void CleanUp();
    void EnableDebug(bool flag) { debug = flag; }
    void UseSpriteAPI(SpriteFacility* facility);

    // The pass.
    void Update();
    void StartAutoUpdate();
    void StopAutoUpdate();
    /// By the user, or by the system as a suspend does; a freeze while frozen changes nothing.
    void Freeze(bool bySystem = false);
    /// The system cannot end a freeze of the user's.
    void WakeUp(bool bySystem = false);
    std::size_t CountParticles() const { return system_.particlesRendered(); }
    std::size_t CountEmitters(bool activeOnly = false);
    std::size_t GetMaxParticles() const { return system_.maxParticles(); }
    engine::DisplayObject* GetParticle(std::size_t slot) const;
    bool isFrozen() const { return system_.frozen() != ParticleSystem::Frozen::no; }

    // FX fields.
    /// Mode 0 attracts, 1 repels, 2 kills, 3 pushes along its rotation, 4 sets the velocity; any other acts on nothing.
    void CreateFXField(const std::string& name, int mode, double x, double y, double strength = 1, double radius = 1,
                       bool visible = false, int fxID = 0);
    /// Its group: move and turn it there.
    engine::Group* GetFXField(const std::string& name) const;
    void EnableFXField(const std::string& name, bool flag);
    void DeleteFXField(const std::string& name);
    void AddFXListener(const std::string& name, std::function<void(const FXFieldEvent&)> listener);
    void RemoveFXListener(const std::string& name);

private:
    struct EmitterView;
    struct FieldView;
    struct ParticleView;

    // What the simulation asks.
    bool makeParticle(std::size_t slot, ParticleState& particle, const EmitterState& emitter) override;
    void bornParticle(std::size_t slot, ParticleState& particle) override;
    void showParticle(std::size_t slot, const ParticleState& particle) override;
    void readBody(std::size_t slot, ParticleState& particle) override;
    void endParticle(std::size_t slot, ParticleState& particle, bool killed) override;
    bool isParticleShown(std::size_t slot) const override;
    engine::Point contentPosition(std::size_t slot, const ParticleState& particle) const override;
    engine::Point bodyVelocity(std::size_t slot) const override;
    void setBodyVelocity(std::size_t slot, engine::Point velocity) override;
    void applyBodyForce(std::size_t slot, engine::Point force, engine::Point at) override;
    void fieldEvent(const FieldState& field, FieldPhase phase, std::size_t slot, ParticleState& particle) override;
    void prepareEmitter(EmitterState& emitter, double now) override;
    void emitterRanOut(EmitterState& emitter) override;

    std::unique_ptr<engine::DisplayObject> lookOf(const ParticleTypeProperties& given);
    void drawMarker(EmitterView& view);
    void readFields();
    void say(std::string_view line) const;
    void tell(std::string_view line) const;
    double clock() const;

    engine::Engine& engine_;
    const Sheets* sheets_;
    engine::physics::World* physics_;
    SpriteFacility* sprites_ = nullptr;
    ParticleSystem system_;
    std::map<std::string, std::shared_ptr<ParticleType>, std::less<>> types_;
    std::vector<std::string> typeIndex_;
    std::map<std::string, std::unique_ptr<EmitterView>, std::less<>> emitterViews_;
    std::map<std::string, std::unique_ptr<FieldView>, std::less<>> fieldViews_;
    std::vector<std::unique_ptr<ParticleView>> particleViews_;
    bool cleanUpCalled_ = false;
    engine::Subscription autoUpdate_;
    engine::Subscription systemEvents_;
};

} // namespace rk
