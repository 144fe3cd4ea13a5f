// What the particle engine does for its simulation: the looks of particles, their bodies and sounds, the emitters'
// targets and sounds, and the fields' markers and events.
#include "engine/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"
#include "engine/physics/World.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"
#include "rkgamekit/effects/particles/ParticleViews.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

// An alpha at or below this is drawn as 0, so that the last trace of a fade does not linger.
constexpr double kHidden = 0.01;
constexpr double kMarkerOpacity = 0.25;
constexpr double kMarkerStroke = 2;
constexpr double kFieldArrowStroke = 3;
const std::string_view kSpriteRule = "--------------------------------------------------------";

engine::Color fillOf(const ParticleColor& color)
{
    return engine::Color::fromBytes(color[0], color[1], color[2]);
}

/// Blend modes belong to the shapes; a text draws as it does.
void blend(engine::DisplayObject& object, engine::BlendMode mode)
{
    if (auto* shape = dynamic_cast<engine::Shape*>(&object))
        shape->blendMode = mode;
}

} // namespace

// Picks the look in a fixed order and returns null when nothing can be shown, which `makeParticle`
// takes as no birth. Sheet frames and image paths are drawn at random here, so each particle may
// look different.
std::unique_ptr<engine::DisplayObject> RKParticles::lookOf(const ParticleTypeProperties& given)
{
    auto& random = engine_.random;
    std::unique_ptr<engine::DisplayObject> look;
    if (given.ImageSheet) {
        if (given.AnimationInfo) {
            auto sprite = std::make_unique<engine::Sprite>(engine_, given.ImageSheet, *given.AnimationInfo);
            sprite->play();
            look = std::move(sprite);
        } else {
            // Without a table or frames there is nothing to show, as for a frame that the sheet lacks.
            if (!given.SheetInfo || given.frames.empty())
                return nullptr;
            const FrameId& frame = random.pick(given.frames);
            // The sheet facility makes the image when there is one. Otherwise the frame is
            // resolved here, by its name through the table or directly by its number.
            if (sheets_) {
                look = sheets_->imageFromImageSheet({given.ImageSheet, given.SheetInfo}, frame);
            } else {
                const auto* name = std::get_if<std::string>(&frame);
                const std::optional<int> number = name ? given.SheetInfo->getFrameIndex(*name) : std::get<int>(frame);
                // A name that the table does not know leaves no number, and a number outside the
                // sheet would give no picture, so both end without a look.
                if (!number || !given.ImageSheet->hasFrame(*number))
                    return nullptr;
                look = std::make_unique<engine::Image>(given.ImageSheet, *number, engine::FrameBox::packed);
            }
        }
    } else if (given.text) {
        look = std::make_unique<engine::Text>(
            engine_.fonts, engine::TextOptions{.text = *given.text, .font = given.font, .fontSize = given.fontSize});
    } else if (!given.SpriteSet) {
        // Images are used only while no sprite set is named: a type that has both goes to the
        // sprite facility.
        if (given.imagePath.empty())
            return nullptr;
        auto texture = engine_.textures.load(random.pick(given.imagePath));
        if (!texture)
            return nullptr;
        look = std::make_unique<engine::Image>(std::move(texture), engine::Size{given.imageWidth, given.imageHeight});
    } else if (sprites_) {
        // The facility's sprites keep the anchor that it gives them.
        return sprites_->newSprite(*given.SpriteSet, given.animSequence);
    } else {
        // Reached at each attempt to make such a particle, so the three lines repeat until
        // `UseSpriteAPI` has been given a facility.
        say(kSpriteRule);
        say("!!! Particles.Update(): SPRITE API NOT SET! USE UseSpriteAPI() TO SET A REFERENCE!");
        say(kSpriteRule);
        return nullptr;
    }
    // The look may still be null here, as the sheet facility's answer is not checked where it is
    // made.
    if (look)
        look->setAnchor({given.xReference, given.yReference});
    return look;
}

// Gives a new particle its display object and, if its type asks for one, its body. The reasons to
// refuse are checked before anything is inserted or stored, so a false result leaves no object on
// the display and no view in the slot.
bool RKParticles::makeParticle(std::size_t slot, ParticleState& particle, const EmitterState& emitter)
{
    const ParticleTypeProperties& given = particle.type->properties;
    const auto found = emitterViews_.find(emitter.name);
    engine::Group* emitterGroup = found == emitterViews_.end() ? nullptr : found->second->group.get();
    // Particles go into the group that holds the emitter's group, not into the emitter's group
    // itself. Moving, turning or hiding the emitter later therefore does not carry along those
    // already born.
    engine::Group* home = emitterGroup ? emitterGroup->parent() : nullptr;
    // No birth where there is no parent to be born into.
    if (!home || home->hasEnded() || !home->stage())
        return false;
    // A draw parent takes the place of the emitter's parent. It is held weakly, and one that has
    // gone or is off the stage refuses the birth.
    engine::Group* parent = home;
    if (given.DrawParent) {
        parent = given.DrawParent->get();
        if (!parent || !parent->stage())
            return false;
    }
    // A body needs a world. Testing it before `lookOf` avoids making a look that would be thrown
    // away.
    if (given.PhysicsMaterial && !physics_)
        return false;

    auto look = lookOf(given);
    if (!look)
        return false;
    // The position is in the coordinates of the emitter's parent, so another parent needs it
    // converted by way of content coordinates. With `home` at (100, 0) and `parent` at (30, 0),
    // both unscaled and unturned, (5, 0) becomes (75, 0). `last` is set to the same point, so that
    // the change of coordinates does not count as motion.
    if (parent != home) {
        particle.position = parent->contentToLocal(home->localToContent(particle.position));
        particle.last = particle.position;
    }
    look->setPosition(particle.position);
    look->rotation = particle.rotation;
    look->setScale(particle.emitterScale * particle.scale);
    auto& object = parent->insert(std::move(look));

    // The list grows to reach the slot and is not shortened here. Slots in between hold null,
    // which `isParticleShown` and `GetParticle` test for.
    if (particleViews_.size() <= slot)
        particleViews_.resize(slot + 1);
    auto view = std::make_unique<ParticleView>();
    view->object = object;
    if (given.PhysicsMaterial) {
        view->body = physics_->addBody(object, *given.PhysicsMaterial);
        // Speeds are held per millisecond while the body takes them per second: a `velocityStart`
        // of 200 is prepared as 0.2 and comes back here as 200.
        view->body->setLinearVelocity({particle.xSpeed * 1000, particle.ySpeed * 1000});
        // Taken from the property and not from its prepared value, so it is still per second and
        // needs no factor.
        view->body->setAngularVelocity(given.rotationChange);
        // Only what is set is passed on; the rest stays as the body got it from its material.
        if (const auto& set = given.PhysicsProperties) {
            if (set->gravityScale)
                view->body->setGravityScale(*set->gravityScale);
            if (set->isFixedRotation)
                view->body->setFixedRotation(*set->isFixedRotation);
            if (set->linearDamping)
                view->body->setLinearDamping(*set->linearDamping);
            if (set->angularDamping)
                view->body->setAngularDamping(*set->angularDamping);
            if (set->isSensor)
                view->body->setSensor(*set->isSensor);
        }
    }
    // Stored last, once the object and the body are complete. From here on the other hooks can
    // reach the particle by its slot.
    particleViews_[slot] = std::move(view);
    return true;
}

// Finishes a particle that `makeParticle` has accepted. It reads the slot's view and object
// without a check, so it must follow a true result from there, before anything can remove the
// object.
void RKParticles::bornParticle(std::size_t slot, ParticleState& particle)
{
    const ParticleTypeProperties& given = particle.type->properties;
    engine::DisplayObject& object = *particleViews_[slot]->object;
    if (given.sounds && !given.sounds->empty())
        engine_.audio.play(engine_.random.pick(*given.sounds),
                           {.channel = given.soundProps.channel, .loops = given.soundProps.loops});
    blend(object, given.blendMode);
    // The start colour is set here for all types, because `showParticle` colours only those whose
    // colour changes.
    object.setFillColor(fillOf(particle.currColor));
    if (given.TapListener)
        object.tap.connect(object, given.TapListener);
    if (given.TouchListener)
        object.touch.connect(object, given.TouchListener);
    // Sets the first alpha too, so that a particle that fades in does not show at full strength
    // before its first pass.
    showParticle(slot, particle);
}

// Copies the simulation's state to the display object. An object that has gone is passed over and
// the state is left alone.
void RKParticles::showParticle(std::size_t slot, const ParticleState& particle)
{
    engine::DisplayObject* object = particleViews_[slot]->object.get();
    if (!object)
        return;
    // A body moves and turns its own object, and `readBody` brings that back into the state.
    // Writing the place here as well would work against the physics. The scale of such a particle
    // stays as it was at birth.
    if (!particle.isPhysicsParticle) {
        object->x = particle.position.x;
        object->y = particle.position.y;
        object->rotation = particle.rotation;
        object->setScale(particle.emitterScale * particle.scale);
    }
    const double alpha = particle.emitterAlpha * particle.alfa;
    // An emitter alpha of 0.5 and a particle alpha of 0.015 give 0.0075, which is drawn as 0; 0.5
    // and 0.03 give 0.015, which is kept.
    object->alpha = alpha > kHidden ? alpha : 0;
    if (particle.type->prepared.cc)
        object->setFillColor(fillOf(particle.currColor));
}

// The opposite way to `showParticle`: the body has moved the object, and the state follows it. The
// old position goes to `last` first, so that the two give the step just made. With the object
// gone, the state keeps its last values.
void RKParticles::readBody(std::size_t slot, ParticleState& particle)
{
    if (const engine::DisplayObject* object = particleViews_[slot]->object.get()) {
        particle.last = particle.position;
        particle.position = object->position();
        particle.rotation = object->rotation;
    }
}

// Takes the view out of its slot before anything else. A listener that asks for this slot during
// the event finds it empty, while the object stays alive for its alpha and scale to be read.
void RKParticles::endParticle(std::size_t slot, ParticleState& particle, bool killed)
{
    std::unique_ptr<ParticleView> view = std::move(particleViews_[slot]);
    if (killed && particle.hasListener) {
        const engine::DisplayObject* object = view ? view->object.get() : nullptr;
        // Both are 0 when the object went before its particle did.
        const double alpha = object ? object->alpha : 0;
        const double scale = object ? object->xScale : 0;
        engine_.runtime.custom<ParticleKilledEvent>().emit({.x = particle.position.x,
                                                            .y = particle.position.y,
                                                            .rotation = particle.rotation,
                                                            .alpha = alpha,
                                                            .scale = scale,
                                                            .xSpeed = particle.xSpeed,
                                                            .ySpeed = particle.ySpeed,
                                                            .typeName = particle.type->name,
                                                            .particleIndex = slot,
                                                            .emitterName = particle.emitterName});
    }
    // Tested again after the event, since a listener may have removed the object itself.
    if (view && view->object)
        view->object->removeSelf();
}

// True only for a slot in range that has a view whose object is still on a parent. The three tests
// run in this order because each needs the one before it.
bool RKParticles::isParticleShown(std::size_t slot) const
{
    if (slot >= particleViews_.size() || !particleViews_[slot])
        return false;
    const engine::DisplayObject* object = particleViews_[slot]->object.get();
    return object && object->parent();
}

// Uses the simulated position and takes only the coordinate system from the object. Without an
// object or a parent the position comes back unconverted. The slot must hold a view.
engine::Point RKParticles::contentPosition(std::size_t slot, const ParticleState& particle) const
{
    const engine::DisplayObject* object = particleViews_[slot]->object.get();
    const engine::Group* parent = object ? object->parent() : nullptr;
    return parent ? parent->localToContent(particle.position) : particle.position;
}

// In the body's own units, per second, unlike the particle's `xSpeed` and `ySpeed`. A particle
// without a living body gives zero.
engine::Point RKParticles::bodyVelocity(std::size_t slot) const
{
    const auto& body = particleViews_[slot]->body;
    return body && body->isAlive() ? body->linearVelocity() : engine::Point{};
}

// Takes the velocity per second, as `bodyVelocity` gives it; does nothing for a particle without a
// living body.
void RKParticles::setBodyVelocity(std::size_t slot, engine::Point velocity)
{
    if (const auto& body = particleViews_[slot]->body; body && body->isAlive())
        body->setLinearVelocity(velocity);
}

// A view can outlive its body, so the body is tested before the force is passed on.
void RKParticles::applyBodyForce(std::size_t slot, engine::Point force, engine::Point at)
{
    if (const auto& body = particleViews_[slot]->body; body && body->isAlive())
        body->applyForce(force, at);
}

// Brings the state in line with the display before the emitter is used, then follows the target,
// then starts the sound. With the group gone it returns at once, so neither a target nor a sound
// is handled.
void RKParticles::prepareEmitter(EmitterState& emitter, double now)
{
    EmitterView& view = *emitterViews_.at(emitter.name);
    engine::Group* group = view.group.get();
    if (!group)
        return;
    // The caller may have moved or turned the emitter, or faded it.
    emitter.position = group->position();
    emitter.rotation = group->rotation;
    emitter.alpha = group->alpha;

    if (view.followObject) {
        const engine::DisplayObject& target = *view.followObject;
        const engine::Group* targetParent = target.parent();
        const engine::Group* home = group->parent();
        if (targetParent && home) {
            // The offsets are added in the coordinates of the target's parent and so do not turn
            // with the target. A target at (100, 50) with offsets 10 and 0 gives (110, 50), which
            // is then converted for the emitter's own parent.
            const engine::Point place{target.x + view.followXOff, target.y + view.followYOff};
            emitter.position = home->contentToLocal(targetParent->localToContent(place));
            // Written back to the group as well, because the next pass reads the position from
            // there.
            group->setPosition(emitter.position);
            if (view.followRotation) {
                emitter.rotation = target.rotation + view.followRotationOffset;
                group->rotation = emitter.rotation;
            }
        } else {
            // A target that left the display is followed no more.
            view.followObject = nullptr;
        }
    } else if (view.followObject.get() == nullptr) {
        // With no target, or one that has been destroyed, there is no rotation left to follow.
        view.followRotation = false;
    }
    // Taken after the target has moved the group; taken earlier, it would place births where the
    // emitter stood before.
    emitter.toParent = group->transform();

    // Starts the sound once in a run, as the channel it gets closes this branch until
    // `StartEmitter` clears it. The delay must be exceeded: with a start at 1000 and a delay of
    // 500, time 1500 still waits and 1501 plays.
    if (view.sound && view.soundChannel == engine::kNoChannel && now - emitter.startTime > view.soundDelay) {
        // A sound with a channel of its own first silences what plays there.
        if (view.soundProperties.channel > engine::kNoChannel)
            engine_.audio.stop(view.soundProperties.channel);
        view.soundChannel =
            engine_.audio
                .play(view.sound, {.channel = view.soundProperties.channel, .loops = view.soundProperties.loops})
                .channel;
    }
}

// Looping wins over `autoDestroy`. After `DeleteEmitter` the `emitter` reference is dead, so the
// caller must not touch it once this returns.
void RKParticles::emitterRanOut(EmitterState& emitter)
{
    // A copy, because deleting the emitter frees the state that holds the name while the name is
    // still in use.
    const std::string name = emitter.name;
    if (emitter.loop) {
        StartEmitter(name, emitter.oneShot);
        return;
    }
    const bool autoDestroy = emitter.autoDestroy;
    StopEmitter(name);
    if (autoDestroy)
        DeleteEmitter(name);
}

// FX fields.

void RKParticles::readFields()
{
    // Markers can be moved and turned from outside, so the simulation takes the fields' places
    // from them. A field whose marker has gone keeps its last place.
    for (auto& [name, view] : fieldViews_)
        if (const engine::Group* group = view->group.get()) {
            view->state->position = group->position();
            view->state->rotation = group->rotation;
        }
}

// Hands out the marker and the particle's object as plain pointers, and the object may be null if
// it has gone. The field must still have its view, since `at` throws for a name it does not find.
void RKParticles::fieldEvent(const FieldState& field, FieldPhase phase, std::size_t slot, ParticleState& particle)
{
    FieldView& view = *fieldViews_.at(field.name);
    view.events.emit({.name = field.name,
                      .phase = phase == FieldPhase::enter ? "enter" : "leave",
                      .FXField = view.group.get(),
                      .Particle = particleViews_[slot]->object.get(),
                      .x = particle.position.x,
                      .y = particle.position.y,
                      .particleType = particle.type->name});
}

void RKParticles::CreateFXField(const std::string& name, int mode, double x, double y, double strength, double radius,
                                bool visible, int fxID)
{
    if (system_.field(name)) {
        say(fmt::format("!!! Particles.CreateFXField(): FX FIELD '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE "
                        "UNIQUE.",
                        name));
        return;
    }
    // The list holds pointers, so this reference and the one kept in the view stay good when the
    // list grows.
    auto& state = *system_.fields().emplace_back(std::make_unique<FieldState>());
    state.name = name;
    // A mode without a rule of its own keeps its zone and its events, and acts on nothing.
    state.mode = static_cast<FieldMode>(mode);
    state.position = {x, y};
    state.strength = strength;
    state.radius = radius;
    state.fxID = fxID;
    // Numbered in turn: two fields never share a number, and none has 0, which means no field.
    state.uniqueID = system_.nextFieldId();

    auto view = std::make_unique<FieldView>();
    view->state = &state;
    auto& group = engine_.stage.content.add<engine::Group>();
    group.setPosition({x, y});
    // Hides the marker only; the field's own state does not depend on it.
    group.isVisible = visible;
    auto& circle = group.add<engine::Circle>(radius);
    circle.setFillColor({fieldColor.r, fieldColor.g, fieldColor.b, kMarkerOpacity});
    circle.strokeWidth = kMarkerStroke;
    circle.strokeColor = fieldColor;
    // Only these two modes get an arrow, and it turns with the group to show the field's rotation.
    if (state.mode == FieldMode::push || state.mode == FieldMode::setVelocity) {
        const double r = radius;
        // Drawn in shares of the radius. For 100 it starts at (-20, 0), rises to (-20, -50),
        // widens to (-50, -50), peaks at (0, -100) on the circle's edge and comes back down the
        // other side to close.
        auto& arrow = group.add<engine::Line>(engine::Point{-0.2 * r, 0}, engine::Point{-0.2 * r, -0.5 * r});
        for (const engine::Point point :
             {engine::Point{-0.5 * r, -0.5 * r}, engine::Point{0, -r}, engine::Point{0.5 * r, -0.5 * r},
              engine::Point{0.2 * r, -0.5 * r}, engine::Point{0.2 * r, 0}, engine::Point{-0.2 * r, 0}})
            arrow.append(point);
        arrow.strokeWidth = kFieldArrowStroke;
        arrow.strokeColor = fieldColor;
    }
    view->group = group;
    fieldViews_[name] = std::move(view);
    tell(fmt::format("--> Particles.CreateFxField(): ADDED FX FIELD '{}'", name));
}

// Null for an unknown name, and also for a field whose marker has been removed.
engine::Group* RKParticles::GetFXField(const std::string& name) const
{
    const auto found = fieldViews_.find(name);
    return found == fieldViews_.end() ? nullptr : found->second->group.get();
}

void RKParticles::EnableFXField(const std::string& name, bool flag)
{
    FieldState* state = system_.field(name);
    if (!state) {
        say(fmt::format("--> Particles.EnableFXField(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.", name));
        return;
    }
    // Only the flag changes; the marker stays as visible as it was and the listener stays
    // connected.
    state->enabled = flag;
}

// `name` must not refer to the name inside the field's own state, since it is still read after
// that state has been freed.
void RKParticles::DeleteFXField(const std::string& name)
{
    const auto found = fieldViews_.find(name);
    if (found == fieldViews_.end()) {
        say(fmt::format("!!! Particles.DeleteFXField(): COULD NOT DELETE FX FIELD '{}' (NOT FOUND)", name));
        return;
    }
    if (found->second->group)
        found->second->group->removeSelf();
    // Takes the field's signal and listener with it. The view goes before the state, so its
    // pointer is not left dangling.
    fieldViews_.erase(found);
    std::erase_if(system_.fields(), [&](const auto& field) { return field->name == name; });
    tell(fmt::format("--> Particles.DeleteFXField(): DELETED FX FIELD '{}'", name));
}

void RKParticles::AddFXListener(const std::string& name, std::function<void(const FXFieldEvent&)> listener)
{
    const auto found = fieldViews_.find(name);
    if (found == fieldViews_.end()) {
        say(fmt::format("--> Particles.AddFXListener(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.", name));
        return;
    }
    // An empty function changes nothing here: the present listener stays, and `RemoveFXListener`
    // is the way to end it.
    if (!listener)
        return;
    FieldView& view = *found->second;
    // A field has room for one subscription, so a new listener takes the place of the one before.
    view.listener = view.events.subscribe(std::move(listener));
    view.state->hasListener = true;
}

void RKParticles::RemoveFXListener(const std::string& name)
{
    const auto found = fieldViews_.find(name);
    if (found == fieldViews_.end()) {
        say(fmt::format("--> Particles.RemoveFXListener(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.", name));
        return;
    }
    found->second->listener.reset();
    // The flag in the state has to change together with the subscription, as the simulation sees
    // only the flag.
    found->second->state->hasListener = false;
}

} // namespace rk
