// How a goal is shown. The play screen and two cards each have these frames on a sheet of their own.
#pragma once

#include "engine/display/Group.hpp"
#include "game/Configs/Goal.hpp"
#include "game/GeneralStylesheet.hpp"

#include <memory>

namespace game {

struct GoalPictures {
    const rk::RKStyle& style;
    const rk::SpriteSheet& sheet;
    const Goal& goal;

    /// A disc in the goal's colour.
    std::unique_ptr<engine::DisplayObject> swatch() const;
    /// The goal's shape; in its colour when both must fit.
    std::unique_ptr<engine::DisplayObject> shapeIcon() const;
    std::unique_ptr<engine::DisplayObject> blackHolder() const;

    /// Adds "tap this ..." and, under it, the goal on its holders to a card's box.
    void addPanel(engine::Group& box, double lineY, double panelY) const;
};

} // namespace game
