// Draws the looks of gloops and goals from a level's colours and shapes.
#pragma once

#include "engine/base/Random.hpp"
#include "game/Configs/Goal.hpp"
#include "game/Configs/LevelConfig.hpp"

#include <optional>

namespace game {

struct GloopLook {
    GloopColor color;
    GloopShape shape;
};

class GloopDealer {
public:
    GloopDealer(const LevelConfig& level, engine::Random& random) : level_(level), random_(random) {}

    /// A goal of any of the level's kinds, whose colour and shape differ from those of the last where they can.
    Goal nextGoal(const Goal& last = {});

    GloopLook rightGloop(const Goal& goal);
    /// A right gloop that comes back after a wrong tap. Under "colour or shape" it leans to the shape.
    GloopLook refilledGloop(const Goal& goal);
    GloopLook distractor(const Goal& goal);

private:
    GloopColor colorOtherThan(std::optional<GloopColor> color);
    GloopShape shapeOtherThan(std::optional<GloopShape> shape);
    GloopColor anyColor() { return random_.pick(level_.colors); }
    GloopShape anyShape() { return random_.pick(level_.shapes); }

    const LevelConfig& level_;
    engine::Random& random_;
};

} // namespace game
