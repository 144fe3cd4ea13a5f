// A level's countdown, and the digits that show it: they turn red at a penalty, and pulse through the last seconds.
#pragma once

#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/core/time/RKChronometer.hpp"

#include <functional>

namespace game {

class LevelClock : public engine::Group {
public:
    /// The animations run on the owner's controls, so that they pause and stop with it.
    LevelClock(rk::RKLibrary& lib, rk::RKGameObject& owner, double levelTime, std::function<void()> onTimeUp);

    /// The seconds left.
    double time() const { return chronometer_.time(); }

    void start();
    void stop();
    void resume() { chronometer_.resume(); }

    // These two may find that the time is up, and say so before they return.
    void pause() { chronometer_.pause(); }
    void loseSeconds(double seconds) { chronometer_.decreaseTime(seconds); }

    /// Floats the number of lost seconds up from the clock, in that group.
    void showPenalty(double seconds, engine::Group& layer);

private:
    void timeChanged(const rk::ChronometerEvent& event);
    void playCue();

    rk::RKLibrary& lib_;
    rk::RKGameObject& owner_;
    rk::RKChronometer chronometer_;
    rk::StyledText& text_;
    std::function<void()> onTimeUp_;
    std::size_t nextCue_ = 0;
    engine::Subscription listener_;
};

} // namespace game
