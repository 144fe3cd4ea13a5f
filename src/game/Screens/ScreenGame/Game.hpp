// One attempt at one level. After a short intro the tune is played phrase by phrase, one wave of gloops to a phrase:
// each right tap sounds the next note, and a wrong one costs seconds and starts the phrase again.
//
// Game.cpp holds the play itself; GameIntro.cpp, GamePause.cpp and GameEnding.cpp hold what their names say.
#pragma once

#include "game/Configs/Catalogue.hpp"
#include "game/Screens/ScreenContent.hpp"
#include "game/Screens/ScreenGame/LevelResult.hpp"
#include "game/Screens/ScreenGame/Play/Hud.hpp"
#include "game/Screens/ScreenGame/Play/LevelClock.hpp"
#include "game/Screens/ScreenGame/Play/Objective.hpp"
#include "game/Screens/ScreenGame/Play/Wave.hpp"
#include "game/Screens/ScreenGame/SongData.hpp"

#include <cstdint>
#include <optional>

namespace game {

class Game : public ScreenContent {
public:
    /// Plays the catalogue's current level. It stays transparent until it is started, but its goal is there to be read.
    Game(Application& application, rk::RKContentStack& stack, const ScreenParams& params);

    const LevelEntry& level() const { return level_; }
    const Goal& goal() const { return goal_; }
    /// Null before the intro is over, and after the end.
    const Wave* wave() const { return wave_.get(); }
    /// Both count from 1.
    int currentPhraseIndex() const { return phraseIndex_ + 1; }
    int currentNoteIndex() const { return noteIndex_ + 1; }
    int errors() const { return errors_; }
    double secondsLeft() const { return clock_->time(); }
    bool isPaused() const { return isPaused_; }

    void deactivate() override;
    /// Refused once the level has ended.
    void gameObject_pause() override;

    /// Fades out the HUD and the clock.
    void hideHud();
    /// Stops, and calls back when the wave has left.
    void stopThen(Callback callback);

private:
    static constexpr const char* kEndTimer = "kEndTimer";

    void onStart() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;

    // The intro.
    void showReady();
    void showGroove();

    // Play.
    void activate();
    void newWave();
    void followPhraseWithGoal();
    bool gloopTouched(Gloop& gloop, const engine::TouchEvent& event);
    void rightTap(Gloop& gloop);
    void wrongTap(Gloop& gloop);
    void playNote();
    void changePhrase();
    void timeIsUp();
    bool isSongOver() const { return phraseIndex_ == std::ssize(song_); }
    int phraseLength() const { return isSongOver() ? 0 : static_cast<int>(song_[phraseIndex_].size()); }

    // Pause.
    void pauseButtonPressed();
    void fadeBoard(double targetAlpha, Callback then = {});

    // The end.
    void finish(bool won);
    void dismissBoard(Callback whenWaveHasLeft = {});
    void goToSurface(double extraDelay, Callback arrival);
    void win(const LevelResult& result);
    void lose();

    Background& background_;
    const LevelEntry& level_;
    const Song& song_;
    const GloopArt gloopArt_;
    const rk::LoadedSheet sparkleSheet_;

    engine::Weak<Objective> objective_;
    engine::Weak<Hud> hud_;
    engine::Weak<Wave> wave_;
    LevelClock* clock_ = nullptr;

    Goal goal_;
    int phraseIndex_ = 0;
    int noteIndex_ = 0;
    int errors_ = 0;

    /// The topmost wrong gloop under the touch event of that serial number.
    engine::Weak<Gloop> touchedWrongGloop_;
    std::uint64_t wrongTouchSerial_ = 0;

    bool isPausing_ = false;
    bool isPaused_ = false;
    bool hasFinished_ = false;
    Callback onStopped_;
    engine::Subscription globalTouchListener_;
    engine::Subscription pauseButtonListener_;
};

} // namespace game
