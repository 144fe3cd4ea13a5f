// Leafs through numbered pages: one state for each, and a last one that ends the tutorial.
#pragma once

#include "rkgamekit/core/objects/RKStateMachine.hpp"

#include <functional>

namespace game {

enum class TutorialInput { next };

using TutorialStateMachine = rk::RKStateMachine<int, TutorialInput>;

/// The pages count from 1. Without any, the first state is the end.
inline TutorialStateMachine::Definition tutorialPages(int count, const std::function<void(int page)>& showPage,
                                                      const std::function<void()>& onEnd)
{
    TutorialStateMachine::Definition definition{.initialState = 1};
    for (int page = 1; page <= count; ++page) {
        definition.states.push_back({page, [showPage, page](auto) { showPage(page); }});
        definition.transitionTable.push_back({page, TutorialInput::next, page + 1});
    }
    definition.states.push_back({count + 1, [onEnd](auto) { onEnd(); }});
    return definition;
}

} // namespace game
