// The pause button and the holder of the clock, along the bottom of the play screen.
#pragma once

#include "rkgamekit/RKLibrary.hpp"

namespace game {

class Hud : public engine::Group, public rk::RKGameObject {
public:
    Hud(rk::RKLibrary& lib, rk::RKContentStack& stack);

    /// Stops for good, fades out and removes itself. A second call does nothing.
    void finish();

private:
    void onStart() override;
    void onPause() override;
    void onResume() override;

    void pauseButtonReleased();

    rk::RKLibrary& lib_;
    rk::RKContentStack& stack_;
    engine::DisplayObject* pauseButton_ = nullptr;
    bool isPausing_ = false;
    bool isFinishing_ = false;
};

} // namespace game
