// How long a player takes to find and tap the next right gloop, and how often a tap goes wrong. The scripted player
// plays to it; README.md says where its figures come from.
#pragma once

#include "game/Configs/Goal.hpp"

#include <array>

namespace drive {

/// Seconds, or chances, by goal kind, in the order of `game::GoalKind`.
using ByGoalKind = std::array<double, 4>;

struct PlayerModel {
    /// Seconds to aim and tap once the gloop is found, with the player's own unhurried pause: 1 over the pace at which
    /// they tap when the right gloop leaps to the eye.
    double tapTime = 1;
    /// Seconds that each gloop on the screen adds to the search for a right one.
    ByGoalKind searchSlope{};
    /// The chance that a tap, meant for a right gloop, lands on a wrong one.
    ByGoalKind mistakeRate{};

    /// Until the next right tap, with that many gloops on the screen. Right gloops that glow stand out by colour.
    double secondsPerTap(game::GoalKind kind, int gloopsOnScreen, bool rightOnesGlow = false) const;
    double mistakeChance(game::GoalKind kind) const { return mistakeRate[static_cast<int>(kind)]; }

    /// The same player at another pace.
    PlayerModel atPace(double tapsPerSecond) const;
    /// The same player, taking care never to tap a wrong gloop.
    PlayerModel careful() const;

    friend bool operator==(const PlayerModel&, const PlayerModel&) = default;
};

/// Someone who plays now and then: about a tap a second where the search is easy, and a few mistakes in a level.
PlayerModel casualPlayer();

/// Taps at that steady rate wherever the gloops are, and never wrongly.
PlayerModel steadyPlayer(double tapsPerSecond);

/// Spreads mistakes evenly over the taps, so that a play to a model is the same every time: each tap adds its chance,
/// and a whole one makes a mistake.
class MistakeCounter {
public:
    /// Whether the next tap goes wrong.
    bool nextTapGoesWrong(double chance);

private:
    /// Starts halfway, so that a chance of 1 in 20 gives its first mistake at the tenth tap, not the twentieth.
    double sum_ = 0.5;
};

} // namespace drive
