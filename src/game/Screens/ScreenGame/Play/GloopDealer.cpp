/*
 * Draws looks at random from the level's lists, by goal kind. Right looks satisfy the goal, and
 * distractors avoid it as far as the lists allow.
 */
#include "game/Screens/ScreenGame/Play/GloopDealer.hpp"

#include <vector>

namespace game {
namespace {

/// One of the choices but the excluded, unless there is no other.
template <class T>
T pickOtherThan(engine::Random& random, std::vector<T> choices, std::optional<T> excluded)
{
    // An empty optional equals no value, so without an exclusion nothing is erased.
    std::erase(choices, excluded);
    // With red as the sole choice and red excluded, the list is empty and red is returned again.
    // The level's list must therefore not be empty.
    return choices.empty() ? *excluded : random.pick(choices);
}

} // namespace

Goal GloopDealer::nextGoal(const Goal& last)
{
    Goal goal{.kind = random_.pick(level_.objectives)};
    // A part that the kind does not use stays unset, and the other draws read that as "anything
    // goes".
    if (goal.kind != GoalKind::shape)
        goal.color = colorOtherThan(last.color);
    if (goal.kind != GoalKind::color)
        goal.shape = shapeOtherThan(last.shape);
    return goal;
}

GloopLook GloopDealer::rightGloop(const Goal& goal)
{
    if (goal.kind == GoalKind::colorOrShape) {
        // The shape is drawn first, and any shape but the goal's forces the goal's colour. With
        // four equally likely shapes, three draws in four take that path, so this leans to the
        // colour.
        const GloopShape shape = anyShape();
        return {shape == goal.shape ? anyColor() : *goal.color, shape};
    }
    return {goal.color ? *goal.color : anyColor(), goal.shape ? *goal.shape : anyShape()};
}

GloopLook GloopDealer::refilledGloop(const Goal& goal)
{
    if (goal.kind == GoalKind::colorOrShape) {
        const GloopColor color = anyColor();
        return {color, color == goal.color ? anyShape() : *goal.shape};
    }
    return rightGloop(goal);
}

GloopLook GloopDealer::distractor(const Goal& goal)
{
    if (goal.kind == GoalKind::colorAndShape) {
        // A distractor may share one part with the goal: red triangle as the goal allows a red
        // square or a blue triangle.
        const GloopColor color = anyColor();
        return {color, color == goal.color ? shapeOtherThan(goal.shape) : anyShape()};
    }
    return {colorOtherThan(goal.color), shapeOtherThan(goal.shape)};
}

GloopColor GloopDealer::colorOtherThan(std::optional<GloopColor> color)
{
    return pickOtherThan(random_, level_.colors, color);
}

GloopShape GloopDealer::shapeOtherThan(std::optional<GloopShape> shape)
{
    return pickOtherThan(random_, level_.shapes, shape);
}

} // namespace game
