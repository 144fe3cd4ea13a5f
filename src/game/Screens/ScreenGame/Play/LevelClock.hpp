// A level's countdown, and the digits that show it: they turn red at a penalty, and pulse through the last seconds.
#pragma once

#include "engine/base/Signal.hpp"
#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/time/RKChronometer.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>

namespace game {

/// What the clock stands on.
struct LevelClockServices {
    rk::RKTimer& timer;
    engine::Runtime& runtime;
    const rk::RKScreenDimensions& screen;
    const rk::RKStyle& style;
    rk::RKAudio& audio;
};

class LevelClock : public engine::Group {
public:
    /// The animations run on the owner's controls, so that they pause and stop with it.
    LevelClock(const LevelClockServices& services, rk::RKGameObject& owner, double levelTime,
               std::function<void()> onTimeUp);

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

    LevelClockServices services_;
    rk::RKGameObject& owner_;
    rk::RKChronometer chronometer_;
    rk::StyledText& text_;
    std::function<void()> onTimeUp_;
    std::size_t nextCue_ = 0;
    engine::Subscription listener_;
};

} // namespace game
