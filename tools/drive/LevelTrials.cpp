#include "drive/LevelTrials.hpp"

#include "drive/Driver.hpp"
#include "engine/files/TemporaryDirectory.hpp"
#include "engine/host/Launch.hpp"
#include "game/Application.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace drive {
namespace {

/// Each level plays to chance of its own, so that a change to one level leaves the others' plays as they were.
std::uint64_t seedOf(int pack, int level)
{
    return static_cast<std::uint64_t>(pack * 100 + level);
}

/// More than enough for a guess that is a little off, and a bound on one that is far off.
constexpr int kMaxTrials = 40;
/// A pace a hair above a whole step, from the sums of doubles, is that step.
constexpr double kRoundingSlack = 1e-6;
/// A guess aims this far past the whole second that the score counts.
constexpr double kAimPast = 0.05;

} // namespace

LevelTrials::LevelTrials(Player& player, int pack, int level) : player_(player), pack_(pack), level_(level)
{
    game::Catalogue& catalogue = player.application().catalogue;
    const game::LevelEntry& entry = catalogue.level(pack, level);
    for (const game::Phrase& phrase : *game::findSong(entry.config.song))
        notes_ += static_cast<int>(phrase.size());

    if (catalogue.pack(pack).locked())
        catalogue.unlock(catalogue.pack(pack));
    catalogue.levelsManager(catalogue.pack(pack)).setLevelLockedByIndex(level, false);

    if (player.screen().starts_with("ContentGameOver"))
        player.press("btMenu");
    player.openLevel(pack, level);
    player.fixChance(seedOf(pack, level));
}

Trial LevelTrials::play(const PlayerModel& model)
{
    if (const auto known = std::ranges::find(played_, model, &Played::model); known != played_.end())
        return known->trial;

    if (player_.screen().starts_with("ContentGameOver"))
        player_.press("btRetry");
    player_.startPlay();
    player_.playTune(model);

    Trial trial{.secondsLeft = player_.play()->secondsLeft(), .errors = player_.play()->errors()};
    player_.waitUntil("a result card", [&] { return player_.screen().starts_with("ContentGameOver"); });
    if (const game::LevelResult* result = player_.winResult()) {
        trial.stars = result->earnedStars;
        trial.score = result->score();
    } else {
        trial.secondsLeft = 0;
    }
    played_.push_back({model, trial});
    return trial;
}

double LevelTrials::lowestPace(const PlayerModel& model, int stars)
{
    const PlayerModel careful = model.careful();
    const auto toSteps = [](double pace) { return static_cast<int>(std::ceil(pace / kPaceStep - kRoundingSlack)); };
    const int fastest = toSteps(kFastestPace);

    // The fastest pace known to miss the stars, and the slowest known to earn them, in steps.
    int tooSlow = 0;
    std::optional<int> fastEnough;
    int steps = toSteps(1 / careful.tapTime);
    const auto isFound = [&] { return fastEnough && *fastEnough - tooSlow == 1; };
    for (int trial = 0; trial < kMaxTrials; ++trial) {
        const double pace = steps * kPaceStep;
        const Trial played = play(careful.atPace(pace));
        if (played.stars >= stars)
            fastEnough = steps;
        else
            tooSlow = steps;
        if (isFound() || tooSlow >= fastest)
            break;

        // Next, where the play says; or, after a loss, twice as fast.
        const int next = played.stars > 0 ? toSteps(paceFor(secondsFor(stars), pace, played)) : 2 * steps;
        steps = std::clamp(next, tooSlow + 1, std::min(fastEnough.value_or(fastest + 1) - 1, fastest));
    }
    return isFound() ? *fastEnough * kPaceStep : 0;
}

double LevelTrials::secondsFor(int stars) const
{
    // Only a guess: the plays themselves tell.
    const game::Catalogue& catalogue = player_.application().catalogue;
    const game::LevelEntry& level = catalogue.level(pack_, level_);
    const int score = stars >= 2 ? level.starsByScore[std::min(stars, 3) - 2] : 0;
    const int perSecond = std::max(catalogue.constants().pointsPerExtraSeconds, 1);
    return static_cast<double>(score) / perSecond + kAimPast;
}

double LevelTrials::paceFor(double secondsLeft, double pace, const Trial& won) const
{
    // Each right tap takes 1 / pace of what the model's time is; what is left over does not depend on the pace.
    const double timePerTap = 1 / pace + (won.secondsLeft - secondsLeft) / notes_;
    return timePerTap > 0 ? 1 / timePerTap : kFastestPace;
}

Difficulty measureDifficulty(int pack, int level)
{
    // A game of its own, from a first start, so that what was played before leaves no trace.
    const engine::TemporaryDirectory documents;
    Driver driver({.engine = {.directories = engine::prepareDirectories(game::kAppName, documents.path()),
                              .seed = seedOf(pack, level)}});
    Player player(driver.host(), driver.application());
    LevelTrials trials(player, pack, level);

    Difficulty difficulty;
    difficulty.casual = trials.play(casualPlayer());
    difficulty.careful = trials.play(casualPlayer().careful());
    difficulty.paceToWin = trials.lowestPace(casualPlayer(), 1);
    difficulty.paceForThreeStars = trials.lowestPace(casualPlayer(), 3);
    difficulty.steadyToWin = trials.lowestPace(steadyPlayer(1), 1);
    difficulty.steadyForThreeStars = trials.lowestPace(steadyPlayer(1), 3);
    driver.finish();
    return difficulty;
}

} // namespace drive
