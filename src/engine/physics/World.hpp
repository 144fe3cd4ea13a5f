// Rigid bodies on display objects. The world steps on the frame clock in fixed steps, so that a run on the manual clock
// is exact; each body follows its object (a position assigned to the object moves the body) and the object follows
// its body after each step. A body ends with its object. Collisions are told after the step, when the world is no
// longer locked, so that a listener may make or remove bodies and joints.
//
// Positions are content units in the object's parent, which should not be scaled or rotated; velocities are units a
// second, angles degrees clockwise, forces are in units of mass times units a second squared.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Signal.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/time/Clock.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2Body;
class b2MouseJoint;

namespace engine::physics {

/// How many content units make the simulation's metre: bodies of some tens of units behave like objects of a metre.
inline constexpr double kUnitsPerMeter = 30;
/// Ten metres a second squared, downwards.
inline constexpr Point kDefaultGravity{0, 9.8 * kUnitsPerMeter};

enum class BodyType { staticBody, kinematic, dynamic };

/// A body collides with another when each one's mask holds the other's category, unless both share a group index:
/// a positive one always collides, a negative one never does.
struct CollisionFilter {
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;
};

struct BodyParams {
    BodyType type = BodyType::dynamic;
    /// A convex outline of 3 to 8 points about the object's position. Without it, and without a radius, the box of
    /// the object's size.
    std::optional<std::vector<Point>> shape;
    std::optional<double> radius;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    /// Tells its overlaps and pushes nothing.
    bool isSensor = false;
    CollisionFilter filter;
};

enum class CollisionPhase { began, ended };

class Body;

struct CollisionEvent {
    CollisionPhase phase = CollisionPhase::began;
    /// The body on the other side; it may have ended in an earlier listener, and then is null.
    Body* other = nullptr;
};

class World;

class Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// False once its object has ended or the body was removed; then anything else that is asked of it throws.
    bool isAlive() const;
    DisplayObject& object() const { return object_; }

    Point linearVelocity() const;
    void setLinearVelocity(Point velocity);
    /// Degrees a second, clockwise.
    double angularVelocity() const;
    void setAngularVelocity(double degreesPerSecond);
    /// At a point in the parent's coordinates; off the centre it also turns the body.
    void applyForce(Point force, Point at);
    double mass() const;

    double gravityScale() const;
    void setGravityScale(double scale);
    bool isFixedRotation() const;
    void setFixedRotation(bool fixed);
    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);
    bool isSensor() const;
    void setSensor(bool sensor);
    BodyType type() const;

    /// Told after the step in which another body began or ended touching this one.
    Signal<void(const CollisionEvent&), World> collision;

private:
    friend class World;
    struct Native;

    Body(DisplayObject& object, std::unique_ptr<Native> native);
    /// The native body, which a programming error asks for after the end.
    b2Body& native() const;

    DisplayObject& object_;
    Lifetime objectLifetime_;
    std::unique_ptr<Native> native_;
    /// Where the step left the object, to tell a position that somebody assigned since.
    Point placed_;
    double placedRotation_ = 0;
};

struct TouchJointParams {
    /// The most that the joint pulls with; without it, a thousand times the body's weight under 1 g.
    std::optional<double> maxForce;
    /// Of the spring, in hertz, and how much of its swing is damped (1: none).
    double frequency = 5;
    double dampingRatio = 0.7;
};

/// Pulls a point of a body towards a target, like a finger on it.
class TouchJoint {
public:
    TouchJoint(const TouchJoint&) = delete;
    TouchJoint& operator=(const TouchJoint&) = delete;
    ~TouchJoint();

    /// False once it was removed, or its body ended.
    bool isAlive() const;
    Body& body() const { return *body_; }
    Point target() const;
    void setTarget(Point target);
    double maxForce() const;
    void setMaxForce(double force);
    double frequency() const { return frequency_; }
    double dampingRatio() const { return dampingRatio_; }
    void setFrequency(double frequency);
    void setDampingRatio(double ratio);

private:
    friend class World;
    struct Native;

    TouchJoint(std::shared_ptr<Body> body, std::unique_ptr<Native> native, double frequency, double dampingRatio);
    void tune();
    b2MouseJoint& native() const;

    std::shared_ptr<Body> body_;
    std::unique_ptr<Native> native_;
    double frequency_;
    double dampingRatio_;
};

struct WorldServices {
    Runtime& runtime;
    /// The first frame steps from the moment the world was made.
    const Clock& clock;
};

class World {
public:
    /// Steps with every frame from then on.
    explicit World(WorldServices services, Point gravity = kDefaultGravity);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Point gravity() const;
    void setGravity(Point gravity);
    /// A stopped world keeps its bodies where they are.
    bool isRunning() const { return isRunning_; }
    void setRunning(bool running) { isRunning_ = running; }

    /// Gives the object a body, which lives while the object does. An object has at most one. The handle may outlive
    /// both.
    std::shared_ptr<Body> addBody(DisplayObject& object, BodyParams params = {});
    /// Null for an object without a body.
    Body* bodyOf(const DisplayObject& object) const;
    /// Ends the body at once; the object stays.
    void removeBody(Body& body);
    std::size_t bodyCount() const;

    /// Holds a point of the body, in the parent's coordinates, where it is; move the target to pull it.
    std::shared_ptr<TouchJoint> newTouchJoint(Body& body, Point anchor, TouchJointParams params = {});
    void removeJoint(TouchJoint& joint);

    /// Moves the simulation on by whole steps of a sixtieth of a second; what is left waits for the next call.
    void step(double seconds);

    static constexpr double kStep = 1.0 / 60;

private:
    friend class Body;
    struct Native;

    void placeBodiesWhereAssigned();
    void placeObjects();
    void tellCollisions();
    void sweep();

    std::unique_ptr<Native> native_;
    std::vector<std::shared_ptr<Body>> bodies_;
    std::vector<std::shared_ptr<TouchJoint>> joints_;
    double untaken_ = 0;
    double lastFrame_;
    bool isRunning_ = true;
    Subscription frameListener_;
};

} // namespace engine::physics
