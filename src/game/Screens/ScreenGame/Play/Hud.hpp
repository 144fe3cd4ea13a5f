// The pause button and the holder of the clock, along the bottom of the play screen.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/fwd.hpp"

namespace game {

/// What the HUD stands on.
struct HudServices {
    const rk::GameObjectServices& objects;
    const rk::RKScreenDimensions& screen;
    const rk::RKStyle& style;
    rk::RKAudio& audio;
    rk::RKNotification& notifications;
};

class Hud : public engine::Group, public rk::RKGameObject {
public:
    Hud(const HudServices& services, rk::RKContentStack& stack);

    /// Stops for good, fades out and removes itself. A second call does nothing.
    void finish();

private:
    void onStart() override;
    void onPause() override;
    void onResume() override;

    void pauseButtonReleased();

    HudServices services_;
    rk::RKContentStack& stack_;
    engine::DisplayObject* pauseButton_ = nullptr;
    bool isPausing_ = false;
    bool isFinishing_ = false;
};

} // namespace game
