// Every sound of the game, and the groups in which the screens load them.
#pragma once

#include "rkgamekit/core/audio/SoundInfo.hpp"

#include <array>

namespace game {
namespace sounds {

inline constexpr int kNoteCount = 24;
/// The piano's short samples in the order of the tunes' note numbers, then the long ones that end a phrase.
extern const std::array<rk::SoundInfo, 2 * kNoteCount> kNotes;

// Music.
extern const rk::SoundInfo kBGM;
extern const rk::SoundInfo kUnderwaterLoop;
extern const rk::SoundInfo kSurfaceLoop;

// The title.
extern const rk::SoundInfo kGameTitle;
extern const rk::SoundInfo kHomeScreenButton;
extern const rk::SoundInfo kHomeScreenGloop;
extern const rk::SoundInfo kPlayBalloon;
extern const rk::SoundInfo kPlayButton;

// Menus and cards.
extern const rk::SoundInfo kButton;
extern const rk::SoundList kSwipe;
extern const rk::SoundInfo kSelectLevel;
extern const rk::SoundInfo kModal;
extern const rk::SoundInfo kTutorialEnd;
extern const rk::SoundInfo kPreGamePlayButton;

// Play.
extern const rk::SoundInfo kReady;
extern const rk::SoundInfo kGroove;
extern const rk::SoundList kWrongGloop;
extern const rk::SoundInfo kCountdown1;
extern const rk::SoundInfo kCountdown2;
extern const rk::SoundInfo kCountdown3;
extern const rk::SoundInfo kTimeIsUp;

// The end of a level.
extern const rk::SoundInfo kGameOver;
extern const rk::SoundInfo kGameWon;
extern const rk::SoundInfo kCounting;
extern const rk::SoundInfo kStar1;
extern const rk::SoundInfo kStar2;
extern const rk::SoundInfo kStar3;
extern const rk::SoundInfo kNewBest;
extern const rk::SoundInfo kNextLevel;
extern const rk::SoundInfo kShare;

} // namespace sounds

namespace groups {

/// All but the notes.
extern const rk::SoundGroup kGeneralSoundGroup;
/// The notes.
extern const rk::SoundGroup kGameSoundGroup;

} // namespace groups
} // namespace game
