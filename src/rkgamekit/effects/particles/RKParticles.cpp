/*
 * Carries the particle engine's calls to its simulation and keeps the display in step with it. The
 * simulation in `system_` holds the states of emitters and fields, while views found by the same
 * name, or by slot for particles, hold the display objects; creating or deleting has to change
 * both sides. A type is made once and shared by the emitters it is attached to. The usual order is
 * to create a type and an emitter, attach one to the other and start the emitter, after which
 * `Update` must run regularly, by hand or through `StartAutoUpdate`. While the engine is frozen,
 * passes do nothing and emitters cannot be started.
 */
#include "rkgamekit/effects/particles/RKParticles.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/World.hpp"
#include "rkgamekit/effects/particles/ParticleViews.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace rk {
namespace {

constexpr double kArrowHalfWidth = 8;
constexpr double kArrowLength = 24;
constexpr double kArrowStroke = 3;
constexpr double kShapeLineStroke = 1;
const engine::Color kShapeLineColor{1, 1, 0};
const std::string_view kRule = "---------------------------";

} // namespace

// The simulation is given this object to call back for looks, bodies, sounds and events, so the
// two live and end together.
RKParticles::RKParticles(ParticleServices services)
    : debug(services.debug), engine_(services.engine), sheets_(services.sheets), physics_(services.physics),
      system_(*this, services.engine.random)
{
    const engine::Size content = engine_.config.content.size;
    // The content's size is read once, here, and serves as the area of the screen from then on.
    system_.screenArea = {0, 0, content.width, content.height};
    if (debug) {
        engine_.console.print("");
        engine_.console.print("");
        tell("--> Particles: ready.");
    }
    // The engine freezes with the application and wakes with it. The argument true marks these
    // calls as the system's, apart from a freeze that the caller asked for. The function holds
    // `this`, so the subscription is kept in a member and ends with the object.
    systemEvents_ = engine_.runtime.system.subscribe([this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend)
            Freeze(true);
        else if (event == engine::SystemEvent::resume)
            WakeUp(true);
    });
}

// The views hold weak references, so an object that was already removed elsewhere is skipped.
RKParticles::~RKParticles()
{
    // The display keeps nothing of the engine's once it has gone.
    for (auto& view : particleViews_)
        if (view && view->object)
            view->object->removeSelf();
    for (auto& [name, view] : emitterViews_)
        if (view->group)
            view->group->removeSelf();
    for (auto& [name, view] : fieldViews_)
        if (view->group)
            view->group->removeSelf();
}

void RKParticles::say(std::string_view line) const
{
    engine_.console.print(line);
}

// For progress, printed only with `debug` on; `say` prints in any case.
void RKParticles::tell(std::string_view line) const
{
    if (debug)
        engine_.console.print(line);
}

// The one source of time for starting, updating, freezing and waking. Times from another clock
// could not be compared with the ones the simulation has stored.
double RKParticles::clock() const
{
    return engine_.clock.now();
}

// Emitters.

void RKParticles::CreateEmitter(const std::string& name, double x, double y, double rotation, bool visible, bool loop,
                                bool autoDestroy)
{
    // Names must be unique because views are found by them and `DeleteEmitter` removes states by
    // them.
    if (system_.emitter(name)) {
        say(fmt::format("!!! Particles.CreateEmitter(): EMITTER '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE "
                        "UNIQUE.",
                        name));
        return;
    }
    // `CleanUp` has reset the simulation's clock, and the first emitter made after it sets the
    // clock going again.
    if (cleanUpCalled_) {
        cleanUpCalled_ = false;
        system_.restartClock();
    }
    // Held by pointer in the list, so the address that the view keeps survives later additions.
    auto& state = *system_.emitters().emplace_back(std::make_unique<EmitterState>());
    state.name = name;
    state.position = {x, y};
    state.rotation = rotation;
    state.loop = loop;
    state.autoDestroy = autoDestroy;

    auto view = std::make_unique<EmitterView>();
    view->state = &state;
    auto& group = engine_.stage.content.add<engine::Group>();
    group.setPosition({x, y});
    group.rotation = rotation;
    // Hides the arrow and the shape's lines, which are inside this group. Particles are born into
    // the group's parent and show all the same.
    group.isVisible = visible;
    view->group = group;
    drawMarker(*view);
    emitterViews_[name] = std::move(view);
    tell(fmt::format("--> Particles.CreateEmitter(): ADDED EMITTER '{}'", name));
}

// Replaces the arrow with one in the present `emitterColor`; used for a new emitter and again when
// the colour changes. The base runs from (-8, 0) to (8, 0) and the tip is at (0, -24), so at
// rotation 0 it points up.
void RKParticles::drawMarker(EmitterView& view)
{
    if (view.arrow)
        view.arrow->removeSelf();
    // The group may have been removed from outside, and then there is nothing to draw into.
    if (!view.group)
        return;
    auto& arrow = view.group->add<engine::Line>(engine::Point{-kArrowHalfWidth, 0}, engine::Point{kArrowHalfWidth, 0});
    arrow.append({0, -kArrowLength});
    arrow.append({-kArrowHalfWidth, 0});
    arrow.strokeWidth = kArrowStroke;
    arrow.strokeColor = emitterColor;
    view.arrow = arrow;
}

// Removes the emitter from both sides but leaves its live particles, which are not in its group.
// `name` must not refer to the name in the emitter's own state, since it is read after that has
// been freed.
void RKParticles::DeleteEmitter(const std::string& name)
{
    const auto found = emitterViews_.find(name);
    if (found == emitterViews_.end()) {
        say(fmt::format("!!! Particles.DeleteEmitter(): COULD NOT DELETE EMITTER '{}' (NOT FOUND)", name));
        return;
    }
    // Moved out first, so that the emitter can no longer be found by name while its group is being
    // removed.
    const std::unique_ptr<EmitterView> view = std::move(found->second);
    emitterViews_.erase(found);
    if (view->group)
        view->group->removeSelf();
    std::erase_if(system_.emitters(), [&](const auto& state) { return state->name == name; });
    tell(fmt::format("--> Particles.DeleteEmitter(): DELETED EMITTER '{}'", name));
}

void RKParticles::StartEmitter(const std::string& name, bool oneShot)
{
    // This also holds for a looping emitter that `emitterRanOut` starts again.
    if (isFrozen()) {
        say("!!! Particles.StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME FIRST!");
        return;
    }
    const auto found = emitterViews_.find(name);
    if (found == emitterViews_.end()) {
        say(fmt::format("!!! Particles.StartEmitter(): EMITTER '{}' NOT FOUND!", name));
        return;
    }
    // Forgets the channel of the run before, so that `prepareEmitter` plays the sound again once
    // its delay has passed.
    found->second->soundChannel = engine::kNoChannel;
    system_.startEmitter(*found->second->state, clock(), oneShot);
    tell(fmt::format("--> Particles.StartEmitter(): EMITTER '{}' STARTED.", name));
}

void RKParticles::StopEmitter(const std::string& name)
{
    const auto found = emitterViews_.find(name);
    if (found == emitterViews_.end()) {
        say(fmt::format("!!! Particles.StopEmitter(): EMITTER '{}' NOT FOUND!", name));
        return;
    }
    EmitterView& view = *found->second;
    // The sound stops with the emitter only if that was asked for and it has started. Otherwise it
    // plays on.
    if (view.soundAutoStop && view.soundChannel > engine::kNoChannel) {
        engine_.audio.stop(view.soundChannel);
        view.soundChannel = engine::kNoChannel;
    }
    system_.stopAttachments(*view.state);
    tell(fmt::format("--> Particles.StopEmitter(): EMITTER '{}' STOPPED.", name));
}

// The display owns the group. The caller may move, turn or fade it, and `prepareEmitter` picks
// that up. Null for an unknown name or a group that has been removed.
engine::Group* RKParticles::GetEmitter(const std::string& name) const
{
    const auto found = emitterViews_.find(name);
    return found == emitterViews_.end() ? nullptr : found->second->group.get();
}

// No value means that there is no such emitter; false means that it exists and is not active.
std::optional<bool> RKParticles::EmitterIsActive(const std::string& name)
{
    if (const EmitterState* state = system_.emitter(name))
        return state->active;
    say(fmt::format("!!! Particles.EmitterIsActive(): COULD NOT FIND EMITTER '{}'", name));
    return std::nullopt;
}

// The scale has to be set through here. `prepareEmitter` reads position, rotation and alpha back
// from the group but not the scale, so scaling the group alone would leave the state's value
// behind.
void RKParticles::SetEmitterScale(const std::string& name, double scale)
{
    const auto found = emitterViews_.find(name);
    if (found == emitterViews_.end()) {
        say(fmt::format("!!! Particles.SetEmitterScale(): COULD NOT FIND EMITTER '{}'", name));
        return;
    }
    found->second->state->scale = scale;
    if (auto* group = found->second->group.get())
        group->setScale(scale);
}

std::optional<double> RKParticles::GetEmitterScale(const std::string& name)
{
    if (const EmitterState* state = system_.emitter(name))
        return state->scale;
    say(fmt::format("!!! Particles.GetEmitterScale(): COULD NOT FIND EMITTER '{}'", name));
    return std::nullopt;
}

// An emitter has one listener; a new one replaces it and an empty function only removes it.
void RKParticles::SetEmitterListener(const std::string& name, std::function<void(const ParticleKilledEvent&)> listener)
{
    const auto found = emitterViews_.find(name);
    if (found == emitterViews_.end()) {
        say(fmt::format("!!! Particles.SetEmitterListener(): COULD NOT FIND EMITTER '{}'", name));
        return;
    }
    EmitterView& view = *found->second;
    view.listener.reset();
    // `endParticle` sends its event only for particles that carry such a flag, so it must agree
    // with the subscription.
    view.state->hasListener = static_cast<bool>(listener);
    // The event belongs to the whole runtime, not to this emitter. The listener also hears of
    // particles from other emitters that have listeners, and tells them apart by `emitterName`.
    if (listener)
        view.listener = engine_.runtime.custom<ParticleKilledEvent>().subscribe(std::move(listener));
}

void RKParticles::SetEmitterSound(const std::string& name, std::shared_ptr<engine::Sound> sound, double delay,
                                  bool autoStop, std::optional<ParticleSoundProperties> properties)
{
    const auto found = emitterViews_.find(name);
    if (found == emitterViews_.end()) {
        say(fmt::format("!!! Particles.SetEmitterSound(): COULD NOT FIND EMITTER '{}' OR MISSING SOUND ID.", name));
        return;
    }
    EmitterView& view = *found->second;
    // No sound means removal: the settings go back to their defaults, but a sound that is already
    // playing is not stopped here.
    if (!sound) {
        view.sound.reset();
        view.soundProperties = {};
        view.soundDelay = 0;
        view.soundAutoStop = false;
        tell(fmt::format("--> Particles.SetEmitterSound(): REMOVED SOUND FROM EMITTER '{}'.", name));
        return;
    }
    // The channel is left as it is. If a sound has already started in this run, the new one waits
    // for the next `StartEmitter`; if not, it can start in this run.
    view.sound = std::move(sound);
    // Without properties the sound takes channel 1 and does not loop, whereas the struct's own
    // default is `kNoChannel`.
    view.soundProperties = properties.value_or(ParticleSoundProperties{.channel = 1, .loops = 0});
    view.soundDelay = delay;
    view.soundAutoStop = autoStop;
    tell(fmt::format("--> Particles.SetEmitterSound(): ATTACHED SOUND TO EMITTER '{}'.", name));
}

// Only stores the target; the emitter moves when `prepareEmitter` next runs. A null object ends
// the following and leaves the emitter where it is.
void RKParticles::SetEmitterTarget(const std::string& name, engine::DisplayObject* object, bool followRotation,
                                   double rotationOffset, double xOffset, double yOffset)
{
    const auto found = emitterViews_.find(name);
    if (found == emitterViews_.end()) {
        say(fmt::format("!!! Particles.FollowTarget(): EMITTER '{}' NOT FOUND.", name));
        return;
    }
    EmitterView& view = *found->second;
    // Held weakly, so a target that is destroyed simply stops being followed.
    view.followObject = object;
    view.followRotation = object && followRotation;
    view.followRotationOffset = object ? rotationOffset : 0;
    view.followXOff = xOffset;
    view.followYOff = yOffset;
}

// The colour is kept for emitters made later. Existing arrows took theirs when they were drawn, so
// they are drawn again.
void RKParticles::SetEmitterColor(double red, double green, double blue)
{
    emitterColor = {red, green, blue};
    for (auto& [name, view] : emitterViews_)
        drawMarker(*view);
}

// Printed with `say`, so it appears without `debug` too. The types come in the order of their
// creation, which `typeIndex_` keeps.
void RKParticles::ListEmitters()
{
    say("");
    say(kRule);
    say(fmt::format("{} PARTICLE TYPES:", types_.size()));
    for (const std::string& type : typeIndex_)
        say(fmt::format("- '{}'", type));
    say("");
    say(fmt::format("{} EMITTERS:", system_.emitters().size()));
    for (const auto& emitter : system_.emitters()) {
        say("");
        say(fmt::format("EMITTER: '{}'", emitter->name));
        for (const Attachment& attachment : emitter->attachments)
            say(fmt::format("|-{}'", attachment.type->name));
    }
    say(kRule);
    say("");
}

// Emission shapes.

void RKParticles::DefineEmissionShape(const std::string& emitter, const std::vector<double>& list,
                                      bool useEmitterRotation, bool cornersOnly, bool showLines)
{
    const auto found = emitterViews_.find(emitter);
    if (found == emitterViews_.end()) {
        say(fmt::format("!!! Particles.AddCustomEmissionShape(): EMITTER '{}' NOT FOUND!", emitter));
        return;
    }
    EmitterView& view = *found->second;
    // The old lines go first, as the view has room for one group of them.
    if (view.shape)
        view.shape->removeSelf();
    EmissionShapeDefinition shape{.useEmitterRotation = useEmitterRotation, .cornersOnly = cornersOnly};
    // The lines sit inside the emitter's group and so move, turn and scale with it. The group is
    // made even when no lines are shown.
    auto* lines = view.group ? &view.group->add<engine::Group>() : nullptr;
    engine::Point start;
    // The list holds pairs of a length and an angle, and each segment starts where the last one
    // ended. {100, 0, 50, 90} runs from (0, 0) to (100, 0) and on to (100, 50), so angle 0 points
    // right here. A single value left at the end is ignored.
    for (std::size_t index = 0; index + 1 < list.size(); index += 2) {
        const ShapeSegment segment{.myWidth = list[index], .myAngle = list[index + 1], .start = start};
        const double radians = segment.myAngle * std::numbers::pi / 180;
        const engine::Point end = start + engine::Point{std::cos(radians), std::sin(radians)} * segment.myWidth;
        if (lines && showLines) {
            auto& line = lines->add<engine::Line>(start, end);
            line.strokeWidth = kShapeLineStroke;
            line.strokeColor = kShapeLineColor;
        }
        shape.segments.push_back(segment);
        start = end;
    }
    view.shape = lines;
    // Set as a whole once complete, replacing any earlier shape.
    view.state->shape = std::move(shape);
    tell(fmt::format("--> Particles.AddCustomEmissionShape(): ADDED EMISSION SHAPE TO EMITTER '{}'", emitter));
}

void RKParticles::DeleteEmissionShape(const std::string& emitter)
{
    const auto found = emitterViews_.find(emitter);
    if (found == emitterViews_.end()) {
        say(fmt::format("!!! Particles.DeleteEmissionShape(): EMITTER '{}' NOT FOUND!", emitter));
        return;
    }
    EmitterView& view = *found->second;
    // Without a shape there is nothing to remove, and nothing is printed.
    if (!view.state->shape)
        return;
    if (view.shape)
        view.shape->removeSelf();
    view.state->shape.reset();
    tell(fmt::format("--> Particles.DeleteEmissionShape(): REMOVED EMISSION SHAPE FROM EMITTER '{}'", emitter));
}

// Particle types.

void RKParticles::CreateParticleType(const std::string& name, std::optional<ParticleTypeProperties> properties)
{
    if (types_.contains(name)) {
        say(fmt::format("!!! Particles.CreateParticleType(): PARTICLE TYPE '{}' NOT CREATED - (ALREADY EXISTS)! "
                        "NAME MUST BE UNIQUE.",
                        name));
        return;
    }
    if (!properties) {
        say(fmt::format("!!! Particles.CreateParticleType(): '{}' NOT CREATED - PLEASE SPECIFY A PROPERTIES TABLE AS "
                        "PARAMETER!",
                        name));
        return;
    }
    // Its particles are never born, since a body needs a world to live in; said here once, not at each birth.
    if (properties->PhysicsMaterial && !physics_)
        say(fmt::format("!!! Particles.CreateParticleType(): PARTICLE TYPE '{}' HAS A PHYSICS MATERIAL BUT THERE IS NO "
                        "PHYSICS WORLD! IT MAKES NO PARTICLES.",
                        name));
    // Shared, so that attachments and live particles can keep the type after its name has been
    // deleted.
    auto type = std::make_shared<ParticleType>(ParticleType{.name = name, .properties = std::move(*properties)});
    // Must run before the type can be attached, as the update pass works with the prepared values.
    type->prepare();
    types_[name] = std::move(type);
    // Keeps the order of creation and must always hold the same names as `types_`; `CleanUp`
    // deletes types by going through it.
    typeIndex_.push_back(name);
    tell(fmt::format("--> Particles.CreateParticleType(): CREATED PARTICLE TYPE '{}'.", name));
}

// Works out the prepared values afresh from the properties. `SetParticleProperty` does this by
// itself.
void RKParticles::PrepareParticleSettings(const std::string& name)
{
    const auto found = types_.find(name);
    if (found == types_.end()) {
        say(fmt::format("!!! Particles.PrepareParticleSettings(): PARTICLE TYPE '{}' NOT FOUND!", name));
        return;
    }
    found->second->prepare();
}

void RKParticles::SetParticleProperty(const std::string& type, std::string_view key, const ParticleValue& value)
{
    const auto found = types_.find(type);
    if (found == types_.end()) {
        say(fmt::format("!!! Particles.SetParticleProperty(): COULD NOT FIND PARTICLE TYPE '{}'", type));
        return;
    }
    // A known key with a value of the wrong kind counts as unknown too, and the type stays as it
    // was.
    if (setParticleProperty(found->second->properties, key, value) == SetPropertyResult::unknown) {
        say("!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ");
        say(key);
        return;
    }
    // Without this the update pass would go on with the old values: setting `velocityStart` to 200
    // takes effect as 0.2 a millisecond. Since the type is shared, every emitter it is attached to
    // sees the change.
    found->second->prepare();
    tell(fmt::format("--> Particles.SetParticleProperty(): SET {}.{} ({}).", type, key, kindOf(value)));
}

void RKParticles::DeleteParticleType(const std::string& name)
{
    const auto found = types_.find(name);
    if (found == types_.end()) {
        say(fmt::format("!!! Particles.DeleteEmitter(): COULD NOT DELETE PARTICLE TYPE '{}' (NOT FOUND)", name));
        return;
    }
    // Attachments hold their own reference to the type, so dropping it from `types_` alone would
    // let emitters go on using it.
    for (const auto& emitter : system_.emitters()) {
        const auto attached = std::erase_if(
            emitter->attachments, [&](const Attachment& attachment) { return attachment.type->name == name; });
        if (attached > 0)
            tell(fmt::format("--> Particles.DeleteParticleType(): REMOVING '{}' FROM EMITTER '{}'", name,
                             emitter->name));
    }
    // Live particles hold their own reference to the settings, which stay as they were.
    types_.erase(found);
    // `name` must not refer to an entry of this list, since erasing moves the entries while they
    // are being compared with it.
    std::erase(typeIndex_, name);
    tell(fmt::format("--> Particles.DeleteParticleType(): DELETED PARTICLE TYPE '{}'", name));
}

void RKParticles::AttachParticleType(const std::string& emitter, const std::string& type, double ratePerSecond,
                                     double duration, double delay)
{
    EmitterState* state = system_.emitter(emitter);
    if (!state) {
        say(fmt::format("!!! Particles.AddParticleType(): EMITTER '{}' NOT FOUND.", emitter));
        return;
    }
    const auto found = types_.find(type);
    if (found == types_.end()) {
        say(fmt::format("!!! Particles.AddParticleType(): PARTICLE TYPE '{}' NOT FOUND.", type));
        return;
    }
    // One attachment for each type and emitter, because `ChangeEmissionRate` finds the attachment
    // by the type's name and takes the first.
    if (std::ranges::any_of(state->attachments, [&](const Attachment& each) { return each.type->name == type; })) {
        say(fmt::format("!!! Particles.AddParticleType(): PARTICLE TYPE '{}' ALREADY ATTACHED TO EMITTER '{}'.", type,
                        emitter));
        return;
    }
    // The rate is kept per millisecond: 50 a second becomes 0.05, which is one particle every 20
    // milliseconds.
    state->attachments.push_back(
        {.type = found->second, .emissionRate = ratePerSecond / 1000, .delay = delay, .duration = duration});
    tell(fmt::format("--> Particles.AddParticleType(): ADDED PARTICLE TYPE '{}' TO EMITTER '{}'.", type, emitter));
}

// Stops the whole emitter, even when only one of its types is detached. An empty `type` detaches
// all of them.
void RKParticles::DetachParticleTypes(const std::string& emitter, const std::string& type, bool keepSound)
{
    if (!system_.emitter(emitter)) {
        say(fmt::format("!!! Particles.RemoveParticleType(): EMITTER '{}' NOT FOUND.", emitter));
        return;
    }
    // Must come before the sound is removed: `SetEmitterSound` clears `soundAutoStop`, and
    // `StopEmitter` needs it to know whether to silence the sound.
    StopEmitter(emitter);
    if (!keepSound)
        SetEmitterSound(emitter, nullptr);
    EmitterState& state = *system_.emitter(emitter);
    const auto detached = std::erase_if(
        state.attachments, [&](const Attachment& attachment) { return type.empty() || attachment.type->name == type; });
    tell(fmt::format("--> Particles.RemoveParticleType(): REMOVED {} PARTICLE TYPE(S) FROM EMITTER '{}'.", detached,
                     emitter));
}

void RKParticles::ChangeEmissionRate(const std::string& emitter, const std::string& type, double ratePerSecond)
{
    EmitterState* state = system_.emitter(emitter);
    if (!state) {
        say(fmt::format("!!! Particles.SetEmissionRate(): EMITTER '{}' NOT FOUND.", emitter));
        return;
    }
    const auto attachment =
        std::ranges::find_if(state->attachments, [&](const Attachment& each) { return each.type->name == type; });
    if (attachment == state->attachments.end()) {
        tell(fmt::format("!!! Particles.SetEmissionRate(): PARTICLE TYPE '{}' NOT ATTACHED TO EMITTER '{}'.", type,
                         emitter));
        return;
    }
    // The same conversion as in `AttachParticleType`: 20 a second is stored as 0.02.
    attachment->emissionRate = ratePerSecond / 1000;
}

// Particles and the whole engine.

void RKParticles::DeleteParticle(std::size_t slot)
{
    system_.deleteParticle(slot);
}

void RKParticles::ClearParticles(std::optional<std::string_view> emitterName)
{
    system_.clearParticles(emitterName);
    tell("--> Particles.ClearParticles()");
}

// Takes everything down in order: the passes stop first so that none runs meanwhile, then
// particles, fields, types and emitters go. The system events, the sprite facility and the colours
// stay, so the engine can be used again.
void RKParticles::CleanUp()
{
    StopAutoUpdate();
    // Each loop below ends only because the delete call shortens the list it looks at. This relies
    // on every field and emitter state having a view of the same name; a call that did not find
    // one would return early and leave the list as long as before.
    system_.clearParticles();
    // Each by a copy of its name, which deleting it frees.
    while (!system_.fields().empty())
        DeleteFXField(std::string(system_.fields().front()->name));
    while (!typeIndex_.empty())
        DeleteParticleType(std::string(typeIndex_.front()));
    while (!system_.emitters().empty())
        DeleteEmitter(std::string(system_.emitters().front()->name));
    system_.resetClock();
    // Tells the next `CreateEmitter` to restart the clock that was just reset.
    cleanUpCalled_ = true;
    tell("--> Particles.CleanUp(): FINISHED.");
}

// Keeps a plain pointer and does not own the facility, which must outlive its use here. A null
// pointer is refused and leaves the one set before.
void RKParticles::UseSpriteAPI(SpriteFacility* facility)
{
    if (!facility) {
        say("--> Particles.UseSpriteAPI() - SPRITE API NOT FOUND!");
        return;
    }
    sprites_ = facility;
    tell("--> Particles.UseSpriteAPI() - SPRITE API SET.");
}

// The pass.

void RKParticles::Update()
{
    if (isFrozen())
        return;
    // Before the simulation, so that a field moved since the last pass already acts from its new
    // place.
    readFields();
    system_.update(clock());
}

void RKParticles::StartAutoUpdate()
{
    // The function holds `this`, so the subscription is kept in a member; `StopAutoUpdate` ends
    // the passes by dropping it.
    autoUpdate_ = engine_.runtime.enterFrame.subscribe([this](const engine::FrameEvent&) { Update(); });
}

void RKParticles::StopAutoUpdate()
{
    autoUpdate_.reset();
}

void RKParticles::Freeze(bool bySystem)
{
    // Reported only when the simulation says that the call had an effect.
    if (system_.freeze(clock(), bySystem))
        tell("--> Particles.Freeze() - PARTICLE SYSTEM FROZEN.");
}

void RKParticles::WakeUp(bool bySystem)
{
    if (system_.wakeUp(clock(), bySystem))
        tell("--> Particles.WakeUp() - PARTICLE SYSTEM RESUMED.");
}

std::size_t RKParticles::CountEmitters(bool activeOnly)
{
    const auto& emitters = system_.emitters();
    if (!activeOnly)
        return emitters.size();
    return static_cast<std::size_t>(std::ranges::count_if(emitters, [](const auto& each) { return each->active; }));
}

// Null for a slot out of range, for an empty one and for a particle whose object has gone. The
// display owns the object, so the pointer is good only as long as it stays there.
engine::DisplayObject* RKParticles::GetParticle(std::size_t slot) const
{
    if (slot >= particleViews_.size() || !particleViews_[slot])
        return nullptr;
    return particleViews_[slot]->object.get();
}

} // namespace rk
