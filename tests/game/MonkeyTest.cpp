// A monkey plays, at any frame of any animation. Nothing may crash or throw, and the title must always be in reach.
//
// For a long run: GLOOP_MONKEY_INPUTS=125000 build/sanitize/bin/game-tests --gtest_filter='*Monkey*'
#include "support/PlayerTest.hpp"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

using engine::Point;
using engine::TouchPhase;

constexpr int kInputsInAShortRun = 2500;
constexpr int kInputsBetweenChecks = 500;

class MonkeyTest : public test::PlayerTest, public testing::WithParamInterface<int> {
protected:
    MonkeyTest()
    {
        config.seed = GetParam();
        config.screenPixels = GetParam() % 2 == 0 ? engine::Size{640, 960} : engine::Size{640, 1136};
    }

    /// Now and then it plays properly for a while, or it would never see a result card.
    void act()
    {
        const int kind = random_.between(1, 100);
        if (kind <= rightTapShare_ && aim()) {
            tapQuickly(*aim());
        } else if (const int other = random_.between(1, 100); other <= 40) {
            tapQuickly(somewhere());
        } else if (other <= 50) {
            const Point spot = somewhere();
            tapQuickly(spot);
            tapQuickly(spot);
        } else if (other <= 60) {
            drag(somewhere(), somewhere(), random_.between(20, 300));
        } else if (other <= 85) {
            moveAFinger();
        } else if (other <= 88) {
            host().pressKey(engine::kBackKey);
        } else if (other <= 92) {
            engine().sendSystemEvent(other <= 90 ? engine::SystemEvent::suspend : engine::SystemEvent::resume);
        } else if (other <= 97) {
            engine().alerts.press(random_.between(1, 3));
        } else {
            wait(random_.between(100, 2000));
        }

        for (int frames = random_.between(0, 3); frames > 0; --frames)
            host().step();
        if (random_.between(1, 100) == 1)
            rightTapShare_ = random_.pick(kRightTapShares);
        seen.insert(player().screen());
    }

    /// Lifts the fingers, and walks back to the title, and from there into a level.
    void checkTheWayOut()
    {
        engine().sendSystemEvent(engine::SystemEvent::suspend);
        engine().sendSystemEvent(engine::SystemEvent::resume);
        player().goToTitle();
        EXPECT_THAT(player().underwater(), testing::IsEmpty());
        player().openLevel(random_.between(4, 5), 1);
        player().startPlay();
        player().tapRightGloop();
        EXPECT_EQ(game().currentNoteIndex(), 2);
    }

    /// Hands the level to the monkey, by turns: around a win, around a loss, and at its start.
    void playOn(int turn)
    {
        // The first win and the first loss go all the way to their cards.
        const int lateness = turn < 3 ? 4000 : random_.between(-1000, 4000);
        if (turn % 3 == 1) {
            player().playTune(30);
            wait(std::max(0, lateness));
        } else if (turn % 3 == 2) {
            wait(game().secondsLeft() * 1000 + lateness);
        }
    }

    std::set<std::string> seen;

private:
    static constexpr int kRightTapShares[] = {0, 50, 95};

    std::optional<Point> aim()
    {
        for (const Gloop* gloop : player().gloops())
            if (gloop->isCorrect(game().goal()) && !game().isPaused())
                return drive::centerOf(gloop->touchArea());
        return std::nullopt;
    }

    /// As often as not, on a button.
    Point somewhere()
    {
        if (const auto buttons = random_.between(0, 1) == 0 ? player().buttons() : decltype(player().buttons())();
            !buttons.empty())
            return drive::centerOf(*random_.pick(buttons));
        const engine::Bounds screen = engine().viewport.visible;
        return {screen.xMin + random_.uniform() * screen.width(), screen.yMin + random_.uniform() * screen.height()};
    }

    void tapQuickly(Point spot)
    {
        touch(TouchPhase::began, spot);
        if (random_.between(0, 1) == 0)
            host().step();
        touch(TouchPhase::ended, spot);
    }

    /// The second and the third finger stay down across other inputs.
    void moveAFinger()
    {
        const engine::TouchId id = random_.between(2, 3);
        const auto held = held_.find(id);
        if (held == held_.end()) {
            touch(TouchPhase::began, held_[id] = somewhere(), id);
        } else if (random_.between(0, 3) == 0) {
            touch(TouchPhase::moved, held->second = somewhere(), id);
        } else {
            touch(TouchPhase::ended, held->second, id);
            held_.erase(held);
        }
    }

    engine::Random random_{1000 + static_cast<std::uint64_t>(GetParam())};
    std::map<engine::TouchId, Point> held_;
    int rightTapShare_ = 50;
};

TEST_P(MonkeyTest, FindsNoCrashAndNoDeadEnd)
{
    const char* wanted = std::getenv("GLOOP_MONKEY_INPUTS");
    const int inputs = wanted ? std::atoi(wanted) : kInputsInAShortRun;

    player();
    for (int input = 1; input <= inputs && errors.empty(); ++input) {
        act();
        if (input % kInputsBetweenChecks == 0) {
            ASSERT_NO_THROW(checkTheWayOut()) << "after input " << input;
            playOn(input / kInputsBetweenChecks);
            sounds.clear();
            console.clear();
        }
    }

    EXPECT_THAT(seen, testing::IsSupersetOf({"ContentLevelSelection", "Game", "ContentPause", "ContentGameOverLevelWin",
                                             "ContentGameOverLevelLose"}));
    RecordProperty("screens", testing::PrintToString(seen));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 9));

} // namespace
} // namespace game
