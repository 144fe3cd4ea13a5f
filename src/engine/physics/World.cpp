/*
 * Ties display objects to bodies of a Box2D world and advances it in fixed steps, driven by the
 * frame event. A running world first sweeps out what has ended, moves the bodies whose objects the
 * game has moved, takes the steps that are due, writes the new places back to the objects and only
 * then tells of collisions. `Body` and `TouchJoint` are handles on native objects: the world
 * clears their pointers when the native object goes, and from then on their accessors throw.
 */
#include "engine/physics/World.hpp"

#include "engine/base/Error.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Steps beyond these in one frame are dropped, so that a long pause does not stall the next frame.
constexpr int kMostStepsAFrame = 10;
// Sums of frame times may fall a hair short of a whole step; without this slack a step that is due
// would slip to the next frame.
constexpr double kStepTolerance = 1e-9;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
/// A touch joint's default pull, in weights of its body under 1 g.
constexpr double kDefaultPull = 1000;
constexpr double kOneG = 9.8;

// Serves velocities, gravity and forces as well as positions, since each of them scales with
// length by the same factor.
b2Vec2 toMeters(Point point)
{
    return {static_cast<float>(point.x / kUnitsPerMeter), static_cast<float>(point.y / kUnitsPerMeter)};
}

Point toUnits(const b2Vec2& vector)
{
    return {vector.x * kUnitsPerMeter, vector.y * kUnitsPerMeter};
}

b2BodyType nativeType(BodyType type)
{
    switch (type) {
    case BodyType::staticBody: return b2_staticBody;
    case BodyType::kinematic: return b2_kinematicBody;
    case BodyType::dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

} // namespace

struct Body::Native {
    b2Body* body = nullptr;
};

struct TouchJoint::Native {
    b2MouseJoint* joint = nullptr;
    b2Body* ground = nullptr;
};

/// Records what the step makes touch or part; nothing is told while the world is locked.
class ContactRecorder final : public b2ContactListener {
public:
    struct Contact {
        Body* a;
        Body* b;
        CollisionPhase phase;
    };

    void BeginContact(b2Contact* contact) override { record(contact, CollisionPhase::began); }
    void EndContact(b2Contact* contact) override { record(contact, CollisionPhase::ended); }

    bool isStepping = false;
    std::vector<Contact> contacts;

private:
    void record(b2Contact* contact, CollisionPhase phase)
    {
        // A body that is removed parts from the others outside the step; nobody is told of that.
        if (!isStepping)
            return;
        contacts.push_back({bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB()), phase});
    }

    // `World::addBody` leaves the pointer in the native body's user data. The ground body has
    // none, but it has no fixture either and so takes part in no contact.
    static Body* bodyOf(b2Fixture* fixture)
    {
        return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
    }
};

struct World::Native {
    explicit Native(Point gravity) : world(toMeters(gravity))
    {
        world.SetContactListener(&recorder);
        b2BodyDef definition;
        ground = world.CreateBody(&definition);
    }

    b2World world;
    ContactRecorder recorder;
    b2Body* ground;
};

// Bodies

Body::Body(DisplayObject& object, std::unique_ptr<Native> native)
    : object_(object), objectLifetime_(object.lifetime()), native_(std::move(native)), placed_(object.position()),
      placedRotation_(object.rotation)
{}

Body::~Body() = default;

bool Body::isAlive() const
{
    return native_->body && !objectLifetime_.hasEnded();
}

b2Body& Body::native() const
{
    if (!isAlive())
        throw Error("ERROR : physics : Body - the body has ended");
    return *native_->body;
}

Point Body::linearVelocity() const
{
    return toUnits(native().GetLinearVelocity());
}
void Body::setLinearVelocity(Point velocity)
{
    native().SetLinearVelocity(toMeters(velocity));
}

double Body::angularVelocity() const
{
    return native().GetAngularVelocity() * kDegreesPerRadian;
}
void Body::setAngularVelocity(double degreesPerSecond)
{
    native().SetAngularVelocity(static_cast<float>(degreesPerSecond / kDegreesPerRadian));
}

void Body::applyForce(Point force, Point at)
{
    // The last argument wakes a sleeping body, which would otherwise ignore the force. `at` is a
    // point of the world, not of the body, and a force that passes beside the centre of mass also
    // turns it.
    native().ApplyForce(toMeters(force), toMeters(at), true);
}
double Body::mass() const
{
    return native().GetMass();
}

double Body::gravityScale() const
{
    return native().GetGravityScale();
}
void Body::setGravityScale(double scale)
{
    native().SetGravityScale(static_cast<float>(scale));
}
bool Body::isFixedRotation() const
{
    return native().IsFixedRotation();
}
void Body::setFixedRotation(bool fixed)
{
    native().SetFixedRotation(fixed);
}
double Body::linearDamping() const
{
    return native().GetLinearDamping();
}
void Body::setLinearDamping(double damping)
{
    native().SetLinearDamping(static_cast<float>(damping));
}
double Body::angularDamping() const
{
    return native().GetAngularDamping();
}
void Body::setAngularDamping(double damping)
{
    native().SetAngularDamping(static_cast<float>(damping));
}

bool Body::isSensor() const
{
    const b2Fixture* fixture = native().GetFixtureList();
    return fixture && fixture->IsSensor();
}

void Body::setSensor(bool sensor)
{
    for (b2Fixture* fixture = native().GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetSensor(sensor);
}

BodyType Body::type() const
{
    switch (native().GetType()) {
    case b2_staticBody: return BodyType::staticBody;
    case b2_kinematicBody: return BodyType::kinematic;
    case b2_dynamicBody: return BodyType::dynamic;
    }
    return BodyType::dynamic;
}

// Touch joints

TouchJoint::TouchJoint(std::shared_ptr<Body> body, std::unique_ptr<Native> native, double frequency,
                       double dampingRatio)
    : body_(std::move(body)), native_(std::move(native)), frequency_(frequency), dampingRatio_(dampingRatio)
{
    tune();
}

TouchJoint::~TouchJoint() = default;

bool TouchJoint::isAlive() const
{
    return native_->joint && body_->isAlive();
}

b2MouseJoint& TouchJoint::native() const
{
    if (!isAlive())
        throw Error("ERROR : physics : TouchJoint - the joint has ended");
    return *native_->joint;
}
Point TouchJoint::target() const
{
    return toUnits(native().GetTarget());
}
void TouchJoint::setTarget(Point target)
{
    native().SetTarget(toMeters(target));
}
double TouchJoint::maxForce() const
{
    return native().GetMaxForce() * kUnitsPerMeter;
}

void TouchJoint::setMaxForce(double force)
{
    native().SetMaxForce(static_cast<float>(force / kUnitsPerMeter));
}

void TouchJoint::setFrequency(double frequency)
{
    frequency_ = frequency;
    tune();
}

void TouchJoint::setDampingRatio(double ratio)
{
    dampingRatio_ = ratio;
    tune();
}

// Box2D wants a stiffness and a damping, which depend on the mass that is pulled, so they are
// worked out from both fields whenever either changes. The ground is static and adds no mass: a
// body of 1 kg at 5 Hz with a ratio of 0.7 gets a stiffness of about 987 and a damping of about
// 44.
void TouchJoint::tune()
{
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, static_cast<float>(frequency_), static_cast<float>(dampingRatio_),
                      native_->ground, native().GetBodyB());
    native().SetStiffness(stiffness);
    native().SetDamping(damping);
}

// The world

World::World(WorldServices services, Point gravity)
    : native_(std::make_unique<Native>(gravity)), lastFrame_(services.clock.now())
{
    frameListener_ = services.runtime.enterFrame.subscribe([this](const FrameEvent& frame) {
        if (isRunning_)
            step((frame.time - lastFrame_) / 1000);
        // Noted while the world stands still too, so that a pause is not made up for when it runs
        // again.
        lastFrame_ = frame.time;
    });
}

// Handles are shared and may outlive the world; with their pointers cleared they report that they
// have ended.
World::~World()
{
    // The native world frees its bodies and joints with it.
    for (auto& joint : joints_)
        joint->native_->joint = nullptr;
    for (auto& body : bodies_)
        body->native_->body = nullptr;
}

Point World::gravity() const
{
    return toUnits(native_->world.GetGravity());
}
void World::setGravity(Point gravity)
{
    native_->world.SetGravity(toMeters(gravity));
}

std::shared_ptr<Body> World::addBody(DisplayObject& object, BodyParams params)
{
    if (object.hasEnded())
        throw Error("ERROR : physics : addBody - the object has been removed");
    // A removed body that `sweep` has not cleared away yet does not count, so an object can get a
    // new one within the same frame.
    if (bodyOf(object))
        throw Error("ERROR : physics : addBody - the object has a body already");

    b2BodyDef definition;
    definition.type = nativeType(params.type);
    definition.position = toMeters(object.position());
    definition.angle = static_cast<float>(object.rotation / kDegreesPerRadian);

    // Both shapes live until the end of the method, because the fixture definition only points at
    // one; `CreateFixture` makes the copy.
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape* shape = &polygon;
    // An outline goes before a radius, and without either the body is a box of the object's scaled
    // size. The outline's points and the circle's centre count from the object's position,
    // whatever its anchor.
    if (params.shape) {
        const std::vector<Point>& outline = *params.shape;
        if (outline.size() < 3 || outline.size() > b2_maxPolygonVertices)
            throw Error("ERROR : physics : addBody - a shape has 3 to 8 points");
        std::vector<b2Vec2> points;
        for (const Point& point : outline)
            points.push_back(toMeters(point));
        polygon.Set(points.data(), static_cast<int>(points.size()));
        if (!polygon.Validate())
            throw Error("ERROR : physics : addBody - the shape is not convex");
    } else if (params.radius) {
        circle.m_radius = static_cast<float>(*params.radius / kUnitsPerMeter);
        shape = &circle;
    } else {
        const Size size{object.width() * object.xScale, object.height() * object.yScale};
        // The body's origin is the object's position, so the box is shifted to match the anchor:
        // with an anchorX of 0 and a width of 100, its centre lies at x = 50.
        const Point centre{(0.5 - object.anchorX) * size.width, (0.5 - object.anchorY) * size.height};
        polygon.SetAsBox(static_cast<float>(size.width / 2 / kUnitsPerMeter),
                         static_cast<float>(size.height / 2 / kUnitsPerMeter), toMeters(centre), 0);
    }

    b2FixtureDef fixture;
    fixture.shape = shape;
    fixture.density = static_cast<float>(params.density);
    fixture.friction = static_cast<float>(params.friction);
    fixture.restitution = static_cast<float>(params.bounce);
    fixture.isSensor = params.isSensor;
    fixture.filter.categoryBits = params.filter.categoryBits;
    fixture.filter.maskBits = params.filter.maskBits;
    fixture.filter.groupIndex = params.filter.groupIndex;

    auto native = std::make_unique<Body::Native>();
    native->body = native_->world.CreateBody(&definition);
    native->body->CreateFixture(&fixture);
    const auto& body = bodies_.emplace_back(new Body(object, std::move(native)));
    // The contact recorder reads this back. The address stays good when `bodies_` grows, as the
    // list holds shared pointers and not the bodies themselves.
    body->native_->body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(body.get());
    return body;
}

Body* World::bodyOf(const DisplayObject& object) const
{
    const auto found =
        std::ranges::find_if(bodies_, [&](const auto& body) { return &body->object_ == &object && body->isAlive(); });
    return found == bodies_.end() ? nullptr : found->get();
}

// Only the native body goes at once. The handle stays in `bodies_` until the next `sweep`, so
// recorded contacts that are still to be told keep valid pointers. Box2D destroys no body in the
// middle of a step; collisions are told after the steps, so a listener may call this.
void World::removeBody(Body& body)
{
    if (!body.native_->body)
        return;
    for (auto& joint : joints_)
        if (joint->body_.get() == &body)
            joint->native_->joint = nullptr; // The native world takes a body's joints with it.
    native_->world.DestroyBody(body.native_->body);
    body.native_->body = nullptr;
}

std::size_t World::bodyCount() const
{
    return static_cast<std::size_t>(std::ranges::count_if(bodies_, [](const auto& body) { return body->isAlive(); }));
}

std::shared_ptr<TouchJoint> World::newTouchJoint(Body& body, Point anchor, TouchJointParams params)
{
    if (!body.isAlive())
        throw Error("ERROR : physics : newTouchJoint - the body has ended");
    // The anchor is a point of the body where it stands now, also when its object was moved since the last step.
    placeBodiesWhereAssigned();
    b2MouseJointDef definition;
    definition.bodyA = native_->ground;
    definition.bodyB = body.native_->body;
    definition.target = toMeters(anchor);
    // The weight is in the game's units, and the division below turns it back into newtons: a mass
    // of 2 gives a default of 1000 * 2 * 9.8 = 19600.
    const double weight = body.mass() * kOneG * kUnitsPerMeter;
    definition.maxForce = static_cast<float>(params.maxForce.value_or(kDefaultPull * weight) / kUnitsPerMeter);
    body.native_->body->SetAwake(true);

    auto native = std::make_unique<TouchJoint::Native>();
    native->joint = static_cast<b2MouseJoint*>(native_->world.CreateJoint(&definition));
    native->ground = native_->ground;
    const auto owner = std::ranges::find_if(bodies_, [&](const auto& held) { return held.get() == &body; });
    return joints_.emplace_back(new TouchJoint(*owner, std::move(native), params.frequency, params.dampingRatio));
}

void World::removeJoint(TouchJoint& joint)
{
    // Destroying a body takes its joints along, so the native joint is destroyed only while the
    // body still stands. With the pointer cleared, a second call does nothing.
    if (joint.native_->joint && joint.body_->native_->body)
        native_->world.DestroyJoint(joint.native_->joint);
    joint.native_->joint = nullptr;
}

void World::step(double seconds)
{
    sweep();
    untaken_ += seconds;
    int steps = 0;
    placeBodiesWhereAssigned();
    // Time that does not fill a step stays in `untaken_` for the next frame: two and a half steps'
    // worth runs two steps and carries half a one over.
    for (; untaken_ >= kStep - kStepTolerance && steps < kMostStepsAFrame; ++steps) {
        untaken_ -= kStep;
        native_->recorder.isStepping = true;
        native_->world.Step(static_cast<float>(kStep), kVelocityIterations, kPositionIterations);
        native_->recorder.isStepping = false;
    }
    if (steps == kMostStepsAFrame)
        untaken_ = 0;
    if (steps > 0) {
        // Objects are placed before anyone is told, so that listeners find them where the last
        // step has left them.
        placeObjects();
        tellCollisions();
    }
}

void World::placeBodiesWhereAssigned()
{
    for (auto& body : bodies_) {
        if (!body->isAlive())
            continue;
        const DisplayObject& object = body->object_;
        // Bodies whose objects stayed put are left alone; otherwise a resting body would be woken
        // in every frame.
        if (object.position() != body->placed_ || object.rotation != body->placedRotation_) {
            body->native_->body->SetTransform(toMeters(object.position()),
                                              static_cast<float>(object.rotation / kDegreesPerRadian));
            body->native_->body->SetAwake(true);
        }
    }
}

void World::placeObjects()
{
    for (auto& body : bodies_) {
        if (!body->isAlive())
            continue;
        DisplayObject& object = body->object_;
        object.setPosition(toUnits(body->native_->body->GetPosition()));
        object.rotation = body->native_->body->GetAngle() * kDegreesPerRadian;
        // Read back from the object and not from the native body, so that the exact comparison in
        // `placeBodiesWhereAssigned` finds no difference until the game makes one.
        body->placed_ = object.position();
        body->placedRotation_ = object.rotation;
    }
}

void World::tellCollisions()
{
    const std::vector<ContactRecorder::Contact> contacts = std::move(native_->recorder.contacts);
    native_->recorder.contacts.clear();
    for (const auto& [a, b, phase] : contacts) {
        if (a->isAlive() && b->isAlive())
            a->collision.emit({phase, b});
        // Both are asked again, since a listener of the first may have removed either body.
        if (b->isAlive() && a->isAlive())
            b->collision.emit({phase, a});
    }
}

// Bodies whose objects have ended leave the native world first, which also ends their joints; then
// both lists drop what has ended. Entries leave the lists only here, at the start of a `step`.
void World::sweep()
{
    for (auto& body : bodies_)
        if (body->native_->body && body->objectLifetime_.hasEnded())
            removeBody(*body);
    std::erase_if(joints_, [](const auto& joint) { return !joint->isAlive(); });
    std::erase_if(bodies_, [](const auto& body) { return !body->native_->body; });
}

} // namespace engine::physics
