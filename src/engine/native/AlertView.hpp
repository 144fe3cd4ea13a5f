// An alert as the player sees it: a card over the dimmed game, made of shapes and text alone.
#pragma once

#include "engine/display/Group.hpp"

#include <functional>

namespace engine {

struct Alert;
class Engine;

class AlertView : public Group {
public:
    /// `onPress` gets the number of a button, from 1.
    AlertView(Engine& engine, const Alert& alert, const std::function<void(int index)>& onPress);

    /// Vanishes at once, and removes itself with the next frame.
    void close();

private:
    void addVeil();
    void addCard(const Alert& alert, const std::function<void(int index)>& onPress);

    Engine& engine_;
    Weak<Group> card_;
    bool isClosed_ = false;
    /// A tap follows the touch that pressed a button, and must not reach the game either.
    bool owesTap_ = false;
};

} // namespace engine
