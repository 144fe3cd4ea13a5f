// The first version of the level bar, which the first version of the styles makes. It is the current bar with the
// earlier rules: every move takes 12 ms for each point upward, there is no move at once and no start callback, the
// first fill is a move like the others, and a move's sound stops only after the call that follows the move has
// started.
#pragma once

#include "rkgamekit/display/panels/LevelBar.hpp"

#include <functional>

namespace rk {

struct LevelBarV1Move {
    double percent = 0;
    std::function<void()> callback;
    const SoundInfo* sound = nullptr;
    double soundVolume = 1;
};

struct LevelUpV1 {
    int level = 1;
    std::function<void()> callback;
    const SoundInfo* sound = nullptr;
    double soundVolume = 1;
    const SoundInfo* barSound = nullptr;
    double barSoundVolume = 1;
};

class LevelBarV1 : public LevelBar {
public:
    static constexpr double kTimeFactor = 12;
    static constexpr LevelBarRules kRules{.animatesFirstFill = true, .stopsSoundLast = true};

    LevelBarV1(RKTimer& timer, RKTransitionImproved& tweens, RKAudio& audio, Parts parts, const LevelBarParams& options)
        : LevelBar(timer, tweens, audio, std::move(parts), options, kRules)
    {}

    void setPercentComplete(const LevelBarV1Move& move)
    {
        LevelBar::setPercentComplete({.percent = move.percent,
                                      .callback = move.callback,
                                      .sound = move.sound,
                                      .soundVolume = move.soundVolume,
                                      .timeFactor = kTimeFactor});
    }
    void setPercentComplete(double percent, std::function<void()> callback = {})
    {
        setPercentComplete({.percent = percent, .callback = std::move(callback)});
    }

    void levelUp(const LevelUpV1& step)
    {
        LevelBar::levelUp({.level = step.level,
                           .callback = step.callback,
                           .sound = step.sound,
                           .soundVolume = step.soundVolume,
                           .barSound = step.barSound,
                           .barSoundVolume = step.barSoundVolume});
    }
    void levelUp(int level, std::function<void()> callback = {})
    {
        levelUp({.level = level, .callback = std::move(callback)});
    }
};

} // namespace rk
