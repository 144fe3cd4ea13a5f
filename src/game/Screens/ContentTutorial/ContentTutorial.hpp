// Shows rules, one picture at a time. A tap turns the page, and a tap on the last one closes the card.
#pragma once

#include "game/Screens/ContentTutorial/TutorialStateMachine.hpp"
#include "game/Screens/ScreenContent.hpp"

#include <string>
#include <vector>

namespace game {

/// One for each kind of goal.
inline const std::vector<std::string> kAllRules{"Color", "Shape", "ColorAndShape", "ColorOrShape"};

struct ContentTutorialParams {
    /// A name without a page is skipped.
    std::vector<std::string> names;
    bool disableAnimation = false;
    /// Runs as the card begins to close, so that what follows comes up while it shrinks away.
    Callback callback;
};

class ContentTutorial : public ScreenContent {
public:
    ContentTutorial(Application& application, rk::RKContentStack& stack, const ContentTutorialParams& params);

    void deactivate() override;
    void finish();

private:
    void onStart() override;

    void showPage(int page);

    std::vector<const char*> pages_;
    Callback callback_;
    engine::Group& box_;
    engine::Weak<engine::DisplayObject> page_;
    TutorialStateMachine stateMachine_;
    engine::Subscription touchListener_;
};

} // namespace game
