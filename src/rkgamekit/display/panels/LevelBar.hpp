// A level's label beside a bar whose fill slides to a percentage. Calls that come while it moves wait their turn.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/core/time/TimerControls.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"
#include "rkgamekit/display/panels/PanelStyles.hpp"
#include "rkgamekit/display/texts/StyledText.hpp"
#include "rkgamekit/fwd.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rk {

struct SoundInfo;

struct LevelBarMove {
    double percent = 0;
    /// Runs at the end, in place of the next call that waits.
    std::function<void()> callback;
    /// Plays while the fill moves.
    const SoundInfo* sound = nullptr;
    double soundVolume = 1;
    bool notAnimated = false;
    /// Milliseconds for each point upward. Downward the fill jumps, at the next frame.
    double timeFactor = 12;
    std::function<void()> onStart;
};

struct LevelUp {
    int level = 1;
    std::function<void()> callback;
    /// Plays when the bar is full.
    const SoundInfo* sound = nullptr;
    double soundVolume = 1;
    /// Plays while it fills.
    const SoundInfo* barSound = nullptr;
    double barSoundVolume = 1;
    std::function<void()> onStart;
};

/// Where an earlier version of the bar differs.
struct LevelBarRules {
    /// The first fill is a move like any other, so the bar is busy until the next frame.
    bool animatesFirstFill = false;
    /// A move's sound stops only after the call that follows the move has started.
    bool stopsSoundLast = false;
};

class LevelBar : public engine::Group, public TimerControls, public ImprovedTransitionControls {
public:
    struct Parts {
        std::unique_ptr<StyledText> label;
        std::unique_ptr<engine::Image> background;
        std::unique_ptr<engine::Image> fill;
        std::optional<engine::Mask> mask;
    };

    LevelBar(RKTimer& timer, RKTransitionImproved& tweens, RKAudio& audio, Parts parts, const LevelBarParams& options,
             LevelBarRules rules = {});

    std::string levelStringFormat;

    std::string levelString(int level) const;
    void setLevelString(int level) { label_.setText(levelString(level)); }

    void setPercentComplete(LevelBarMove move);
    void setPercentComplete(double percent, std::function<void()> callback = {});
    /// Fills the bar, shows the level, and starts again from empty.
    void levelUp(LevelUp step);
    void levelUp(int level, std::function<void()> callback = {});

    void addCallbackToActionBuffer(std::function<void()> action) { actionBuffer_.push_back(std::move(action)); }
    /// Takes the oldest waiting call; empty when there is none.
    std::function<void()> getCallbackFromActionBuffer();

    void pause();
    void resume();
    /// Leaves the fill where it is, and forgets the calls that wait.
    void stop();
    void stopAllSounds();

    StyledText& levelTextLabel() const { return label_; }
    engine::Image& fill() const { return *fill_; }
    bool isBusy() const { return isBusy_; }
    /// The last percentage that a move set out for.
    double currentPercent() const { return currentPercent_.value_or(0); }
    /// Every sound that the bar has started.
    const std::vector<const SoundInfo*>& sounds() const { return sounds_; }

protected:
    /// The label and the bar without the fill, whose hidden part would shift the whole as it slides.
    std::optional<engine::Bounds> localBounds() const override;

private:
    double fillXAt(double percent) const { return minX_ + percent / 100 * (maxX_ - minX_); }
    void play(const SoundInfo* sound, double volume);
    void finish(const LevelBarMove& move);

    RKTransitionImproved& tweens_;
    RKAudio& audio_;
    StyledText& label_;
    engine::Image& background_;
    engine::Image* fill_ = nullptr;
    double minX_;
    double maxX_;

    LevelBarRules rules_;
    bool isBusy_ = false;
    /// Absent until the first move.
    std::optional<double> currentPercent_;
    std::deque<std::function<void()>> actionBuffer_;
    std::vector<const SoundInfo*> sounds_;
};

} // namespace rk
