// What a level asks of a player, found by playing it: the scripted player plays it to a model, again and again, by the
// game's own rules on the manual clock and to the same chance, and the level-complete card says what the play earned.
#pragma once

#include "drive/Player.hpp"

namespace drive {

struct Trial {
    /// 0 for a loss.
    int stars = 0;
    int score = 0;
    /// On the clock at the last note; 0 after a loss.
    double secondsLeft = 0;
    int errors = 0;
};

/// Paces are found to a whole number of steps, in taps a second.
inline constexpr double kPaceStep = 0.01;

class LevelTrials {
public:
    /// Unlocks the level if it must, and opens it from the title, the level selection or a result card.
    LevelTrials(Player& player, int pack, int level);

    /// One play, from the pre-level card or a result card to the next result card.
    Trial play(const PlayerModel& model);
    /// The slowest pace at which the model, taking care, earns that many stars or more; 1 is a win. 0 when no pace up
    /// to `kFastestPace` does.
    double lowestPace(const PlayerModel& model, int stars);

    static constexpr double kFastestPace = 20;

private:
    struct Played {
        PlayerModel model;
        Trial trial;
    };

    /// A guess at what must be left on the clock for that many stars.
    double secondsFor(int stars) const;
    /// A guess at the pace that leaves that much time, from a play at another pace that was won.
    double paceFor(double secondsLeft, double pace, const Trial& won) const;

    Player& player_;
    int pack_;
    int level_;
    int notes_ = 0;
    /// The same model on the same level plays the same way.
    std::vector<Played> played_;
};

/// A level's difficulty, found by the casual player (`casualPlayer`) and the steady one (`steadyPlayer`).
struct Difficulty {
    // The lowest steady rate of right taps, whatever is on the screen.
    double steadyToWin = 0;
    double steadyForThreeStars = 0;
    // The lowest pace of the casual player who takes care: the rate of right taps where the search is easy.
    double paceToWin = 0;
    double paceForThreeStars = 0;
    /// At a tap a second where the search is easy, with the model's mistakes.
    Trial casual;
    /// The same, without mistakes.
    Trial careful;
};

/// Plays the level in a game of its own, on the headless host.
Difficulty measureDifficulty(int pack, int level);

} // namespace drive
