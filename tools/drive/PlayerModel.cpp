/*
 * Works out the pause before each tap from a fixed tap time plus a search time per gloop, and
 * spaces out mistakes by adding up their chances.
 */
#include "drive/PlayerModel.hpp"

namespace drive {
namespace {

// README.md gives the reasons for these figures.
constexpr double kCasualTapTime = 1;
constexpr ByGoalKind kSearchSlopes{/*color*/ 0.005, /*shape*/ 0.015, /*colorOrShape*/ 0.015, /*colorAndShape*/ 0.030};
constexpr ByGoalKind kCasualMistakes{/*color*/ 0.03, /*shape*/ 0.04, /*colorOrShape*/ 0.05, /*colorAndShape*/ 0.06};

} // namespace

double PlayerModel::secondsPerTap(game::GoalKind kind, int gloopsOnScreen, bool rightOnesGlow) const
{
    // With 20 gloops, a casual player needs 1 + 0.030 * 20 = 1.6 s for colour and shape, but 1.1 s
    // when the right ones glow.
    const double slope = searchSlope[static_cast<int>(rightOnesGlow ? game::GoalKind::color : kind)];
    return tapTime + slope * gloopsOnScreen;
}

PlayerModel PlayerModel::atPace(double tapsPerSecond) const
{
    PlayerModel other = *this;
    other.tapTime = 1 / tapsPerSecond;
    return other;
}

PlayerModel PlayerModel::careful() const
{
    PlayerModel other = *this;
    other.mistakeRate = {};
    return other;
}

PlayerModel casualPlayer()
{
    return {.tapTime = kCasualTapTime, .searchSlope = kSearchSlopes, .mistakeRate = kCasualMistakes};
}

PlayerModel steadyPlayer(double tapsPerSecond)
{
    return {.tapTime = 1 / tapsPerSecond};
}

bool MistakeCounter::nextTapGoesWrong(double chance)
{
    sum_ += chance;
    if (sum_ < 1)
        return false;
    // Keeps the remainder: at a chance of 0.3 the sum goes 0.5, 0.8, 1.1, and 0.1 carries over.
    sum_ -= 1;
    return true;
}

} // namespace drive
