// A monkey plays the stock: the tour on its page of everything at once, under one to three fingers at a time that go
// down, move and lift in any order, taps, typing into the name, keys, suspends and resumes, over many frames of the
// manual clock. Now and then a key takes it to another page of the tour for a while. Nothing may crash or throw, and
// between bursts the page must be in order.
//
// For a long run: GLOOP_STOCK_MONKEY_INPUTS=100000 build/sanitize/bin/example-tests --gtest_filter='*StockMonkey*'
#include "engine/Engine.hpp"
#include "rkgamekit/display/maps/ScrollingMap.hpp"
#include "rkgamekit/display/widgets/RKTextField.hpp"
#include "support/LibraryTest.hpp"
#include "tour/StockTour.hpp"
#include "tour/pages/HarnessPage.hpp"

#include <cstdlib>
#include <map>

namespace test {
namespace {

using engine::Point;
using engine::TouchPhase;

constexpr int kMonkeyInputsInAShortRun = 3000;
constexpr int kMonkeyInputsBetweenChecks = 500;
constexpr engine::TouchId kMostFingers = 3;

/// What the monkey types: letters, a space, a character of two, three and four bytes, Backspace and Return.
constexpr const char* kMonkeyTyping[] = {"a", "Q", " ", "é", "€", "🐙", "Squid", "\b", "\b\b\b", "\n"};
/// Keys that edit an open name, or do nothing; and those that go to other pages, outside the name.
constexpr const char* kMonkeyKeys[] = {engine::kBackKey,       engine::kUpKey,     engine::kDownKey,
                                       engine::kDeleteBackKey, engine::kEnterKey,  engine::kHomeKey,
                                       engine::kEndKey,        engine::kSubmitKey, engine::kDeleteForwardKey};
constexpr const char* kMonkeyPageKeys[] = {engine::kLeftKey, engine::kRightKey, "1", "4", "7", "8"};

std::size_t harnessIndex()
{
    const std::vector<tour::PageRow>& pages = tour::tourPages();
    for (std::size_t index = 0; index < pages.size(); ++index)
        if (pages[index].slug == "together")
            return index;
    return pages.size();
}

class StockMonkeyTest : public LibraryTest, public testing::WithParamInterface<int> {
protected:
    StockMonkeyTest()
    {
        config.seed = static_cast<std::uint64_t>(GetParam());
        libraryConfig = tour::tourLibraryConfig();
    }

    void act()
    {
        const int kind = random_.between(1, 100);
        if (kind <= 40)
            moveAFinger();
        else if (kind <= 55)
            tapQuickly(somewhere());
        else if (kind <= 65)
            host().typeText(random_.pick(kMonkeyTyping));
        else if (kind <= 70)
            tapQuickly(targets_.front());
        else if (kind <= 75)
            host().pressKey(random_.pick(kMonkeyKeys));
        else if (kind == 76)
            host().pressKey(random_.pick(kMonkeyPageKeys));
        else if (kind == 77 && tour_->current() != harnessIndex())
            host().pressKey(std::to_string(harnessIndex() + 1));
        else if (kind <= 81)
            engine().sendSystemEvent(kind <= 79 ? engine::SystemEvent::suspend : engine::SystemEvent::resume);
        else if (kind <= 83)
            liftEveryFinger(TouchPhase::cancelled);
        else if (kind <= 86)
            wait(random_.between(50, 800));
        for (int frames = random_.between(0, 3); frames > 0; --frames)
            host().step();
    }

    /// Lifts the fingers, wakes the app, closes the name, comes back to the page if a key left it, and lets the
    /// chart come to rest.
    void settle()
    {
        liftEveryFinger(TouchPhase::ended);
        engine().sendSystemEvent(engine::SystemEvent::resume);
        if (tour_->current() != harnessIndex())
            tour_->show(harnessIndex());
        if (harness().nameField().isEditing)
            harness().nameField().removeEditableTextField();
        for (int frame = 0; frame < 600 && harness().chart().isGliding(); ++frame)
            host().step();
        wait(1000);
    }

    tour::HarnessPage& harness() { return dynamic_cast<tour::HarnessPage&>(tour_->page()); }

    void open()
    {
        tour_.emplace(lib(), harnessIndex());
        targets_ = harness().targets();
    }

    std::optional<tour::StockTour> tour_;

private:
    /// Half the time on a place worth a finger.
    Point somewhere()
    {
        if (random_.between(0, 1) == 0)
            return random_.pick(targets_);
        const engine::Bounds screen = engine().viewport.visible;
        return {screen.xMin + random_.uniform() * screen.width(), screen.yMin + random_.uniform() * screen.height()};
    }

    void tapQuickly(Point spot)
    {
        const engine::TouchId finger = kMostFingers + 1;
        touch(TouchPhase::began, spot, finger);
        if (random_.between(0, 1) == 0)
            host().step();
        touch(TouchPhase::ended, spot, finger);
    }

    /// Up to three fingers stay down across other inputs, each going down, moving and lifting in its own time.
    void moveAFinger()
    {
        const engine::TouchId finger = random_.between(1, kMostFingers);
        const auto held = held_.find(finger);
        if (held == held_.end()) {
            touch(TouchPhase::began, held_[finger] = somewhere(), finger);
        } else if (random_.between(0, 3) != 0) {
            // Most moves are short, as a finger's are between two frames.
            const Point step{random_.uniform() * 60 - 30, random_.uniform() * 60 - 30};
            touch(TouchPhase::moved, held->second = held->second + step, finger);
        } else {
            touch(TouchPhase::ended, held->second, finger);
            held_.erase(held);
        }
    }

    void liftEveryFinger(TouchPhase phase)
    {
        for (const auto& [finger, place] : held_)
            touch(phase, place, finger);
        held_.clear();
    }

    /// The harness's places worth a finger, the name first; a key may have taken the tour to another page.
    std::vector<Point> targets_;
    engine::Random random_{2000 + static_cast<std::uint64_t>(GetParam())};
    std::map<engine::TouchId, Point> held_;
};

TEST_P(StockMonkeyTest, FindsNoCrashNoThrowAndNothingOutOfOrder)
{
    const char* wanted = std::getenv("GLOOP_STOCK_MONKEY_INPUTS");
    const int inputs = wanted ? std::atoi(wanted) : kMonkeyInputsInAShortRun;
    ASSERT_LT(harnessIndex(), tour::tourPages().size());
    open();
    wait(100);

    for (int input = 1; input <= inputs && errors.empty(); ++input) {
        act();
        if (input % kMonkeyInputsBetweenChecks == 0) {
            settle();
            ASSERT_THAT(harness().faults(), testing::IsEmpty()) << "after input " << input;
        }
    }
    settle();
    EXPECT_THAT(harness().faults(), testing::IsEmpty());
    tour_.reset();
}

INSTANTIATE_TEST_SUITE_P(Seeds, StockMonkeyTest, testing::Range(1, 5));

} // namespace
} // namespace test
