/*
 * Runs the play of a level, where phraseIndex_ and noteIndex_ say which note is due and goal_ says
 * which gloops count. The constructor makes the objective, the HUD and the clock; activate()
 * connects the listeners, brings the first wave and starts the clock. A touch comes to
 * gloopTouched() first: a right gloop is tapped at once, while a wrong one is remembered until the
 * stage listener gets the same event. The last note of a phrase brings the next wave or, at the
 * end of the song, a timer that leads to finish(), as does the clock when it runs out.
 */
#include "game/Screens/ScreenGame/Game.hpp"

#include "engine/Engine.hpp"
#include "game/Application.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/ScreenGame/Play/SparkleAnimation.hpp"
#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"
#include "game/Screens/ScreenGame/ScreenGameStylesheet.hpp"

namespace game {
namespace {

/// From the last note to the win.
constexpr double kEndDelay = 300;

// What each of the play's objects stands on.

HudServices hudServicesOf(rk::RKLibrary& lib)
{
    return {.objects = lib.objects,
            .screen = lib.screen,
            .style = lib.style,
            .audio = lib.audio,
            .notifications = lib.notifications};
}

LevelClockServices levelClockServicesOf(rk::RKLibrary& lib)
{
    return {.timer = lib.timer,
            .runtime = lib.engine.runtime,
            .screen = lib.screen,
            .style = lib.style,
            .audio = lib.audio};
}

WaveServices waveServicesOf(rk::RKLibrary& lib)
{
    return {.gloops = {.objects = lib.objects, .skeletons = lib.skeletons, .style = lib.style},
            .random = lib.engine.random,
            .screen = lib.screen};
}

} // namespace

Game::Game(Application& application, rk::RKContentStack& stack, const ScreenParams& params)
    : ScreenContent(application, stack, {.own = kGameNotifications}), background_(params.background),
      level_(app.catalogue.currentLevel()), song_(*findSong(level_.config.song)), gloopArt_(lib.skeletons, lib.sheets),
      sparkleSheet_(lib.sheets.newImageSheet(kSparkleSheet.imageSheet, kSparkleSheet.sheetInfo))
{
    objective_ = add<Objective>(lib, level_.config);
    // Started here and not with the play, because the pre-level card reads goal() from a game that
    // has not been started.
    objective_->gameObject_start();
    objective_->y = -objective_->height();
    goal_ = objective_->goal();

    hud_ = add<Hud>(hudServicesOf(lib), stack);
    // A plain pointer will do, since the clock is faded out but not dismissed as the other three
    // are, and secondsLeft() still reads it at the end.
    clock_ = &add<LevelClock>(levelClockServicesOf(lib), *this, level_.config.time, [this] { timeIsUp(); });
    alpha = 0;
}

void Game::activate()
{
    ScreenContent::onStart();
    hud_->gameObject_start();

    // A touch gets this far only when no right gloop, and no button, lay under the wrong one.
    globalTouchListener_ = lib.engine.stage.touch.connect(*this, [this](const engine::TouchEvent& event) {
        // The serial number ties the remembered gloop to this very touch, so a later touch beside
        // the gloops costs nothing.
        if (event.serial == wrongTouchSerial_ && touchedWrongGloop_)
            wrongTap(*touchedWrongGloop_);
        return false;
    });
    pauseButtonListener_ =
        lib.notifications.registerListener(kPauseButtonPressed, *this, [this] { pauseButtonPressed(); });

    newWave();
    clock_->start();
}

void Game::deactivate()
{
    ScreenContent::deactivate();
    clock_->stop();
    globalTouchListener_.reset();
    pauseButtonListener_.reset();
}

void Game::newWave()
{
    // Must come before the wave is built, because the wave is given goal_ as it stands after this
    // call.
    followPhraseWithGoal();
    wave_ = add<Wave>(waveServicesOf(lib), WaveOptions{.levelConfig = level_.config,
                                                       .goal = goal_,
                                                       .phraseLength = phraseLength(),
                                                       .gloopListener = std::bind_front(&Game::gloopTouched, this)});
    wave_->setPosition(screen.center());
    wave_->gameObject_start();
    // The new wave was added above the objective and would otherwise cover it.
    objective_->toFront();
}

void Game::followPhraseWithGoal()
{
    // A goal lasts `period` phrases, and the next one is previewed during the last of them.
    const int period = level_.config.objectiveChange;
    Objective& objective = *objective_;
    // Any number modulo 1 is 0, so the tests below would preview goals but not change them. Here
    // each phrase changes the goal and then previews the next. With a period of 3, phrases 1, 4
    // and 7 change it, and phrases 3 and 6 preview. The period must not be 0, as it divides.
    if (period == 1)
        objective.change([&objective] { objective.showNextObjective(); });
    else if (currentPhraseIndex() % period == 0)
        objective.showNextObjective();
    else if (currentPhraseIndex() % period == 1)
        objective.change();
    goal_ = objective.goal();
}

bool Game::gloopTouched(Gloop& gloop, const engine::TouchEvent& event)
{
    if (event.phase != engine::TouchPhase::began || isPausing_ || isPaused_)
        return false;

    if (gloop.isCorrect(goal_)) {
        rightTap(gloop);
        return true;
    }

    // The touch falls through: the player may have meant a right gloop underneath.
    if (event.serial != wrongTouchSerial_) {
        // Later wrong gloops under the same touch are passed over, so the first one reported takes
        // the blame.
        wrongTouchSerial_ = event.serial;
        touchedWrongGloop_ = gloop;
    }
    return false;
}

void Game::rightTap(Gloop& gloop)
{
    // Worked out first, while the gloop is still in its wave and wave_ is still the wave that was
    // tapped; changePhrase() may replace it.
    const engine::Point head = wave_->position() + gloop.position() + Gloop::kHeadOffset;
    playNote();
    wave_->stopGlowing();
    wave_->removeGloop(gloop);
    // playNote() has already moved noteIndex_ on, so in a phrase of four notes the fourth right
    // tap makes it 4 and ends the phrase.
    if (noteIndex_ == phraseLength())
        changePhrase();

    auto& sparkle = add<SparkleAnimation>(lib.engine, lib.objects, sparkleSheet_);
    sparkle.setPosition(head);
    sparkle.gameObject_start();
}

void Game::wrongTap(Gloop& gloop)
{
    const double penalty = app.catalogue.constants().secondLostPerError;
    audio.playSound(sounds::kWrongGloop);
    clock_->showPenalty(penalty, *this);
    ++errors_;

    // Hands the wave the number of notes already tapped and goes back to the first: after three
    // right taps it gets 3, and noteIndex_ is 0.
    wave_->refillGloops(std::exchange(noteIndex_, 0));
    gloop.complain();
    wave_->glow();
    // Comes after the last use of wave_, because time that runs out leads to finish(), which
    // empties that handle.
    clock_->loseSeconds(penalty);
}

void Game::playNote()
{
    const int index = noteIndex_++;
    // Gloops can still be tapped while the end timer runs, when there is no phrase left to index.
    // noteIndex_ is then at least 1 and phraseLength() is 0, so rightTap() does not change the
    // phrase again.
    if (isSongOver())
        return;
    // Samples count from 1 and the table from 0. The last note of a phrase is taken kNoteCount
    // places further on: sample 3 plays entry 2 within a phrase, and entry kNoteCount + 2 at its
    // end.
    const int sample = song_[phraseIndex_][index] + (noteIndex_ == phraseLength() ? sounds::kNoteCount : 0);
    audio.playSound(sounds::kNotes[sample - 1]);
}

void Game::changePhrase()
{
    ++phraseIndex_;
    noteIndex_ = 0;
    if (isSongOver()) {
        startTimer(kEndTimer, kEndDelay, [this] { finish(true); });
    } else {
        // The old wave must be told to leave before newWave() points wave_ at the next one.
        wave_->finish();
        newWave();
    }
}

void Game::timeIsUp()
{
    // The last note came in time, so the win that is on its way stands.
    if (isSongOver())
        return;
    audio.playSound(sounds::kTimeIsUp);
    finish(false);
}

} // namespace game
