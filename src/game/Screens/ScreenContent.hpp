// What all the game's screens share: the services at hand, the locks that they lay while they move, and the way out.
#pragma once

#include "game/Constants.hpp"
#include "game/Screens/LockingTouch.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/core/contents/RKContent.hpp"

#include <functional>

namespace game {

class Application;

using Callback = std::function<void()>;

class ScreenContent : public rk::RKContent {
public:
    struct Names {
        /// On which the content itself pauses, resumes and stops.
        rk::GameObjectNotifications own;
        /// Which it posts when it does, for its child objects.
        rk::GameObjectNotifications children;
    };

    /// From the start until the content is stopped or begins to leave.
    bool isActive() const { return isActive_; }
    /// Makes the content inert.
    virtual void deactivate() { isActive_ = false; }

protected:
    ScreenContent(Application& application, rk::RKContentStack& stack, Names names = {});

    void onStart() override { isActive_ = true; }
    void onStop() override;
    void onPause() override { post(childNames_.pause); }
    void onResume() override { post(childNames_.resume); }

    /// A button's handler that runs only while the content is active. A lock keeps new touches away, but not the
    /// release of a button that a second finger was holding.
    Callback whileActive(Callback handler);
    /// The same for a button that leads away: the first release of any of them is the only one.
    Callback leaving(Callback handler);

    /// A callback that plays the sound.
    Callback playing(const rk::SoundInfo& sound);

    rk::ButtonWidget& addButton(engine::Group& parent, const char* id, const rk::ButtonStyle& look, engine::Point place,
                                Callback onRelease);

    /// Leaves by one transition, with the stack locked; at its end pops the content and calls back. Runs once.
    void finishWith(engine::DisplayObject& target, engine::TransitionParams exit, Callback callback = {});
    /// Runs a transition during which no touch reaches the stack.
    void lockStackDuring(engine::DisplayObject& target, engine::TransitionParams params);

    /// Fades the content away behind a card of all the rules, and back when the player has read them.
    void showRules();

    Application& app;
    rk::RKLibrary& lib;
    const rk::RKScreenDimensions& screen;
    rk::RKStyle& style;
    rk::RKAudio& audio;

private:
    void post(const std::optional<rk::Notification<>>& name);

    rk::GameObjectNotifications childNames_;
    bool isActive_ = false;
    bool isHidden_ = false;
    bool isFinishing_ = false;
};

} // namespace game
