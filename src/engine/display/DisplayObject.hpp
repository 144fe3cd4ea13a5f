// Anything that stands in the display tree.
//
// An object is made in a unique_ptr and handed to a parent, which owns it from then on. `removeSelf` ends it at once
// but frees it only after the frame, so an object may remove itself inside its own callback.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/base/Signal.hpp"
#include "engine/display/Rare.hpp"
#include "engine/graphics/Mask.hpp"
#include "engine/input/Events.hpp"

#include <optional>
#include <vector>

namespace engine {

class Group;
class Painter;
class Stage;
class TouchDispatcher;

/// What painting reads of every object comes first: the placement, alpha and visibility, and whether it has a mask.
/// A derived class puts what it paints with right after, so that an object is painted from a few cache lines.
class DisplayObject : public virtual Tracked {
public:
    /// Where the anchor stands, in the parent's coordinates.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    /// Degrees, clockwise, about the anchor.
    double rotation = 0;
    double alpha = 1;
    /// The point of the object that stands at (x, y), as fractions of its size. It may lie outside.
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool isVisible = true;
    /// Takes touches even while invisible or transparent.
    bool isHitTestable = false;
    Rare<Mask> mask;

    /// A listener answers true to consume the event. Only the stage's touches raise them; `TouchDispatcher::sendTo`
    /// hands an object a touch that no finger made.
    Signal<bool(const TouchEvent&), TouchDispatcher> touch;
    Signal<bool(const TapEvent&), TouchDispatcher> tap;
    Signal<bool(const PinchEvent&), TouchDispatcher> pinch;
    /// Raised after the frame in which the object was removed, just before it is freed.
    Signal<void(), DisplayObject> finalize;

    Point position() const { return {x, y}; }
    void setPosition(Point point);
    void translate(Point distance) { setPosition(position() + distance); }
    void setScale(double scale) { xScale = yScale = scale; }
    void setAnchor(Point anchor);

    /// The size before scale and rotation.
    double width() const { return size().width; }
    double height() const { return size().height; }
    virtual Size size() const;
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;

    /// Colours a shape or a text and tints a picture. A plain group has no colour.
    virtual void setFillColor(const Color& /*color*/) {}

    /// The box around the object on the screen, and its size.
    Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    /// An object's own coordinates start at its centre; a group's are those of its children.
    Point localToContent(Point local) const { return contentTransform().apply(local); }
    Point contentToLocal(Point content) const { return contentTransform().inverse().apply(content); }
    /// From the object's own coordinates to its parent's, and to the screen's.
    virtual Transform transform() const;
    Transform contentTransform() const;

    Group* parent() const { return parent_; }
    /// Null unless the object hangs, through its parents, on the stage.
    Stage* stage();
    void toFront();
    void toBack();
    /// Takes the object and its children out of the tree for good. A second call does nothing.
    void removeSelf();

    /// Gets the rest of that touch first, or, without an id, every touch until `releaseFocus`.
    void takeFocus(std::optional<TouchId> id = std::nullopt);
    /// Lets go of every focus that the object holds, or of that one touch's only.
    void releaseFocus(std::optional<TouchId> id = std::nullopt);

protected:
    /// The box that the object fills in its own coordinates; none for a group with nothing in it.
    virtual std::optional<Bounds> localBounds() const = 0;
    /// Whether a point in the object's own coordinates lies on it.
    virtual bool covers(Point local) const;
    /// Draws the object in its own coordinates.
    virtual void paint(Painter& /*painter*/) const {}

    /// The point of a box at which the anchor lies.
    Point anchorIn(const Bounds& box) const;

private:
    friend class Group;
    friend class Painter;

    virtual std::optional<Bounds> boundsThrough(const Transform& toOuter) const;
    /// `point` is in the parent's coordinates; `isShown` is false inside a transparent group.
    void hitTest(Point point, bool isShown, std::vector<DisplayObject*>& hits);
    virtual void collectHits(Point local, bool isShown, std::vector<DisplayObject*>& hits);
    virtual void endTree() { endLifetime(); }
    virtual void finalizeTree() { finalize.emit(); }
    /// Asks for the memory that painting reads first below this object. Only a group has any.
    virtual void prefetchChildren() const {}

    Group* parent_ = nullptr;
};

} // namespace engine
