// Looks at the running game, as the driver's "state" and the scripted player do. Nothing here changes it.
#pragma once

#include "game/Screens/ScreenGame/Game.hpp"
#include "rkgamekit/display/buttons/ButtonWidget.hpp"
#include "rkgamekit/display/older/UIButton.hpp"

#include <optional>
#include <string>
#include <vector>

namespace drive {

class GameView {
public:
    explicit GameView(game::Application& application) : application_(application) {}

    game::Application& application() const { return application_; }

    // The last component of each content's module path, bottom first.
    std::vector<std::string> surface() const;
    std::vector<std::string> underwater() const;
    /// The top content of the stack in view; empty while the sea scrolls, or before it is there.
    std::string screen() const;

    /// Null without a play content.
    const game::Game* play() const;
    /// Those of the current wave that answer touches.
    std::vector<const game::Gloop*> gloops() const;
    /// Where a tap would meet a right gloop, if one is on the screen.
    std::optional<engine::Point> rightSpot() const;
    /// What the win on the level-complete card came to; null without the card.
    const game::LevelResult* winResult() const;

    // What has some opacity and its centre on the screen, from the back to the front.
    std::vector<const rk::ButtonWidget*> buttons() const;
    std::vector<const rk::UIButton*> olderButtons() const;
    std::vector<std::string> texts() const;

private:
    const game::Background* background() const;

    game::Application& application_;
};

inline engine::Point centerOf(const engine::DisplayObject& object)
{
    return object.contentBounds().center();
}

} // namespace drive
