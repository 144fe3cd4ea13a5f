// A display object that owns others. Its first child is drawn first, at the back.
#pragma once

#include "engine/display/DisplayObject.hpp"

#include <concepts>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Group : public DisplayObject {
public:
    /// A place in a group: in front of all other children.
    static constexpr std::size_t kOnTop = std::numeric_limits<std::size_t>::max();

    /// Makes the anchor count, on the box around the children. Otherwise they are laid around the group's position.
    bool anchorChildren = false;

    /// Takes a new child, at a place counted from 0 at the back.
    template <std::derived_from<DisplayObject> T>
    T& insert(std::unique_ptr<T> child, std::size_t place = kOnTop)
    {
        T* inserted = child.get();
        attach(std::move(child), place);
        return *inserted;
    }

    /// Makes a child on top.
    template <std::derived_from<DisplayObject> T, class... Args>
    T& add(Args&&... args)
    {
        return insert(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Moves an object that has a parent, this group or another, to a place in this group.
    void adopt(DisplayObject& object, std::size_t place = kOnTop);
    void removeChildren();

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject& child(std::size_t place) const { return *children_.at(place); }
    /// Not to be walked while children come or go.
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

    /// What a finger at that point of this group would touch, topmost first.
    std::vector<DisplayObject*> objectsAt(Point local);

    /// Writing a group's size stretches its children, and leaves its scale alone.
    Size size() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    Transform transform() const override;

protected:
    std::optional<Bounds> localBounds() const override { return boundsThrough({}); }
    void paint(Painter& painter) const override;

    /// Finalizes and frees what has been removed from this tree. Only the root has any.
    void freeRemoved();
    /// A child is leaving, removed or taken by another group.
    virtual void childLeaves(const DisplayObject& /*child*/) {}

private:
    friend class DisplayObject;

    std::optional<Bounds> boundsThrough(const Transform& toOuter) const final;
    void collectHits(Point local, bool isShown, std::vector<DisplayObject*>& hits) final;
    void endTree() final;
    void finalizeTree() final;
    void prefetchChildren() const final;

    Group& root();
    void attach(std::unique_ptr<DisplayObject> child, std::size_t place);
    std::unique_ptr<DisplayObject> detach(DisplayObject& child);
    void retire(DisplayObject& child);

    // Painting reads the stretch and the children, beside the public anchorChildren above.
    Point stretch_{1, 1};
    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::vector<std::unique_ptr<DisplayObject>> removed_;
};

} // namespace engine
