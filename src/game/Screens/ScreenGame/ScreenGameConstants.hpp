// The names under which the play screen and the cards around it talk.
#pragma once

#include "rkgamekit/core/objects/RKGameObject.hpp"

namespace game {

inline constexpr rk::Notification<> kPauseGame{"kPauseGame"};
inline constexpr rk::Notification<> kResumeGame{"kResumeGame"};
inline constexpr rk::Notification<> kStopGame{"kStopGame"};
inline constexpr rk::Notification<> kRestartGame{"kRestartGame"};
inline constexpr rk::Notification<> kExitGame{"kExitGame"};
inline constexpr rk::Notification<> kPauseButtonPressed{"kPauseButtonPressed"};

/// A level is played once more, and the player has moved on from it.
inline constexpr rk::Notification<> kReplay{"kReplay"};
inline constexpr rk::Notification<> kReplayEnd{"kReplayEnd"};

/// For the play content and its HUD.
inline constexpr rk::GameObjectNotifications kGameNotifications{kPauseGame, kResumeGame, kStopGame};
/// For waves, gloops and sparkles.
inline constexpr rk::GameObjectNotifications kGameObjectNotifications{
    {{"kPauseGameObjects"}}, {{"kResumeGameObjects"}}, {{"kStopGameObjects"}}};

} // namespace game
