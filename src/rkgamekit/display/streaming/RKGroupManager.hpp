// A group for a large arrangement of elements that moves across the screen. It builds an element's display object
// only while the element is on or near the screen, and has it destroyed when the element moves away, so that only the
// part in sight costs display objects. Unlike a stage, whose records are used up as they come on, the arrangement
// stays whole: an element that comes back is built again.
//
// The group has no clock. Its owner moves it, and calls `onMoving` after each move.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/display/streaming/MapMovingParams.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rk {

struct GroupElement {
    /// The left and top edges, in the group's coordinates, and the size.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// Its object goes in front of the others when it is built; otherwise behind them all.
    bool isForeground = false;
    /// Builds the element's object, which the group places at (x, y).
    std::function<std::unique_ptr<engine::DisplayObject>(const GroupElement&)> create;
    /// Removes the object that the element built, at once or in its own time. Without it the group removes it.
    std::function<void(engine::DisplayObject&)> destroy;
};

struct GroupManagerParams {
    std::vector<GroupElement> elements;
};

class RKGroupManager : public engine::Group {
public:
    /// How far outside the screen an element may lie and still have its object.
    static constexpr double kScreenMargin = 100;

    /// Builds the objects of the elements in sight, at the group's place then.
    RKGroupManager(const RKScreenDimensions& screen, GroupManagerParams params);

    /// Whether the element lies more than the margin outside the screen, where the group stands now.
    bool isOutOfScreen(const GroupElement& element) const;
    /// Builds the objects in sight and the bounds, after destroying every object that the group built before.
    void initialize();

    /// Of the box around all the elements.
    double getWidth() const { return bounds_.width(); }
    double getHeight() const { return bounds_.height(); }

    /// Builds the objects that have come into sight and destroys those that have left it. Answers true, so that the
    /// move goes on. The group reads nothing of the move: it looks where it stands now.
    bool onMoving(const MapMovingParams& move = {});
    bool onStartMoving(const MapMovingParams& /*move*/ = {}) { return true; }
    bool onStopMoving(const MapMovingParams& /*move*/ = {}) { return true; }

    const std::vector<GroupElement>& elements() const { return elements_; }
    /// The object that the element at that place (from 0) has now; null while it has none.
    engine::DisplayObject* objectOf(std::size_t element) const;

private:
    void build(std::size_t element);
    void destroy(std::size_t element);

    const RKScreenDimensions& screen_;
    std::vector<GroupElement> elements_;
    std::vector<engine::Weak<engine::DisplayObject>> objects_;
    engine::Bounds bounds_;
    engine::Weak<engine::DisplayObject> boundsArea_;
};

} // namespace rk
