/*
 * Tests a background built from a repeating list of images that its owner steps along one axis.
 * Creating it fills the screen with copies held in numbered slots; each step then moves the live
 * images, removes those that have left and builds followers behind the last ones. The tests read
 * the slots through centres and imageAt, and coversTheScreen checks that no gap opens. Since
 * creation also writes to the options it is given, some tests look at these afterwards.
 */
#include "engine/display/Rect.hpp"
#include "rkgamekit/display/widgets/WidgetModules.hpp"
#include "support/SheetTest.hpp"

#include <algorithm>
#include <cmath>

namespace test {
namespace {

using rk::BackgroundSense;
using rk::MovingBackground;
using rk::MovingBackgroundImage;
using rk::MovingBackgroundOptions;

/// A builder of plain rectangles of that size.
MovingBackgroundImage block(double width, double height, MovingBackgroundImage info = {})
{
    // The builder keeps its own copy of the sizes, so it can be called long after this function
    // has returned. Offsets already in the info are left as they are.
    info.newImage = [width, height](const MovingBackgroundImage&) {
        return std::make_unique<engine::Rect>(engine::Size{width, height});
    };
    return info;
}

class MovingBackgroundTest : public SheetTest {
protected:
    // Takes the options by reference and not as a copy, so that a test can see the sense and the
    // list of images as creation has left them.
    MovingBackground& addBackground(MovingBackgroundOptions& options)
    {
        const auto module = lib().loader.require<rk::RKMovingBackground>("rkgamekit.RKMovingBackground");
        return stage().insert(module->create(options));
    }

    /// Steps the background once in each frame, as its owner does.
    void moveEachFrame(MovingBackground& background)
    {
        // The subscription is kept in the fixture, so the listener outlasts this call. It holds
        // the background by reference, which therefore has to stay on the stage as long as frames
        // run.
        frames_ = engine().runtime.enterFrame.subscribe([&background](const auto&) { background.moveBackground(); });
    }

    /// The centres of the live images along the axis, from the first slot to the last; NAN for an empty slot.
    static std::vector<double> centres(const MovingBackground& background, bool alongX = true)
    {
        // Slots count from 1. An empty one keeps its place in the list as NAN, which has to be
        // matched with IsNan because it is not equal even to itself.
        std::vector<double> found;
        for (int slot = 1; slot <= background.slotCount(); ++slot) {
            const engine::DisplayObject* image = background.imageAt(slot);
            found.push_back(image ? (alongX ? image->x : image->y) : NAN);
        }
        return found;
    }

    /// Whether the live images leave no gap on the screen along the axis. A new image is visited before its leader
    /// moves when its slot comes first in the ring, so for one step the edge may show as much as two steps' travel.
    bool coversTheScreen(const MovingBackground& background, bool alongX)
    {
        const double slack = 2 * std::abs(background.velocity()) + 1e-6;
        std::vector<std::pair<double, double>> spans;
        for (int slot = 1; slot <= background.slotCount(); ++slot)
            if (const engine::DisplayObject* image = background.imageAt(slot)) {
                const engine::Bounds box = image->contentBounds();
                spans.emplace_back(alongX ? box.xMin : box.yMin, alongX ? box.xMax : box.yMax);
            }
        // Once the spans are sorted by their start, one pass is enough: each span that begins
        // within the covered part extends it, and the first gap stops it short of the far edge.
        // Taking the maximum keeps a short image inside a longer one from shrinking the result.
        std::ranges::sort(spans);
        double covered = alongX ? lib().screen.screenLeft : lib().screen.screenTop;
        for (const auto& [from, to] : spans)
            if (from <= covered + slack)
                covered = std::max(covered, to);
        return covered >= (alongX ? lib().screen.screenRight : lib().screen.screenBottom) - slack;
    }

    engine::Subscription frames_;
};

TEST_F(MovingBackgroundTest, ANarrowImageFillsTheScreenFromTheRightWithTheLastCopyOffScreen)
{
    MovingBackgroundOptions options{.images = {block(100, 60)}, .sense = {5, 0}, .velocity = 2};
    MovingBackground& background = addBackground(options);

    // Only the direction of the sense matters: 5 is reduced to 1, so its size does not add to the
    // velocity.
    EXPECT_EQ(options.sense.x, 1);
    EXPECT_EQ(options.sense.norm(), 1);
    // The given entry, five copies of the fill, and one more whole cycle.
    ASSERT_EQ(background.slotCount(), 7);
    EXPECT_EQ(options.images.size(), 7u);
    // The first copy ends at the right edge, 320 - 50 = 270, and the others follow 100 apart. The
    // one at -30 still covers the left edge, and the one at -130 lies wholly beyond it, which ends
    // the fill.
    EXPECT_THAT(centres(background), testing::ElementsAre(testing::IsNan(), 270, 170, 70, -30, -130, testing::IsNan()));
    for (int slot = 2; slot <= 6; ++slot)
        EXPECT_EQ(background.imageAt(slot)->y, lib().screen.centerY);

    // Filling again adds to the ring and does not replace it: five new copies and one more cycle
    // make 7 + 6 = 13 slots, and the new fill begins at slot 8.
    background.initialize();
    ASSERT_EQ(background.slotCount(), 13);
    EXPECT_EQ(background.imageAt(8)->x, 270) << "a fill starts at the edge again";
    EXPECT_EQ(background.imageAt(9)->x, 170);

    // The list handed back after the first creation works as input too. The fill uses five of its
    // seven entries, so two complete the cycle: 7 + 5 + 2 = 14.
    MovingBackgroundOptions again{.images = options.images, .sense = {1, 0}};
    EXPECT_EQ(addBackground(again).slotCount(), 14) << "seven entries, the five of the fill, and the rest of the cycle";
}

TEST_F(MovingBackgroundTest, AVerticalFillRunsUpwardsFromTheBottom)
{
    // The heights alternate between 200 and 100. From the bottom at 480 the first centre is 380,
    // its upper edge is 280, and so the next centre is 230. The fill starts at the bottom although
    // the sense points up.
    MovingBackgroundOptions options{.images = {block(50, 200), block(50, 100)}, .sense = {0, -3}, .velocity = 1};
    const MovingBackground& background = addBackground(options);

    EXPECT_EQ(background.travelSign(), -1);
    // 380, 230, 80 and -70, the last off screen; it was the last entry, so the whole cycle comes once more.
    EXPECT_THAT(centres(background, false), testing::ElementsAre(testing::IsNan(), testing::IsNan(), 380, 230, 80, -70,
                                                                 testing::IsNan(), testing::IsNan()));
    EXPECT_EQ(background.imageAt(3)->x, lib().screen.centerX);
}

TEST_F(MovingBackgroundTest, ImagesComeFromAFileASheetFrameOrABuilderAndAreCentred)
{
    writePicture("wave.png", {"b"});
    // Three given entries take the first three slots, so the fill begins at slot 4. Widths of 120
    // and 20 put the centres at 320 - 60 = 260 and 200 - 10 = 190.
    MovingBackgroundOptions options{
        .images = {{.file = "wave.png", .width = 120, .height = 40},
                   {.imageSheet = kSheet.imageSheet, .sheetInfo = kSheet.sheetInfo, .imageName = "green"},
                   block(100, 10)},
        .sense = {1, 0}};
    const MovingBackground& background = addBackground(options);

    EXPECT_EQ(background.imageAt(4)->size(), (engine::Size{120, 40}));
    // No size was given for this entry, so it takes that of the frame.
    EXPECT_EQ(background.imageAt(5)->size(), (engine::Size{20, 20}));
    EXPECT_EQ(background.imageAt(6)->size(), (engine::Size{100, 10}));
    EXPECT_EQ(background.imageAt(4)->anchorX, 0.5);
    EXPECT_EQ(background.imageAt(4)->x, 260);
    EXPECT_EQ(background.imageAt(5)->x, 190);
    const Screenshot shot(host());
    EXPECT_THAT(shot.at({300, lib().screen.centerY}), IsColor(kBlue));
    EXPECT_THAT(shot.at({190, lib().screen.centerY}), IsColor(kGreen));
}

TEST_F(MovingBackgroundTest, WrongOptionsAreRefused)
{
    // The sense must have exactly one part that is not zero, and a file needs both its width and
    // its height. The last two cases fail on the sum over the whole list: 100 - 100 = 0, and 30 -
    // 20 + 30 - 60 = -20.
    const struct {
        MovingBackgroundOptions options;
        const char* error;
    } cases[] = {
        {{.sense = {1, 0}}, "list of images is empty"},
        {{.images = {block(10, 10)}, .sense = {3, 4}}, "Sense must be either vertical or horizontal"},
        {{.images = {block(10, 10)}, .sense = {0, 0}}, "Sense must be either vertical or horizontal"},
        {{.images = {{.file = "wave.png", .width = 10}}, .sense = {1, 0}},
         "ERROR: RKMovingBackground - Images info not provided correctly"},
        // A fill that would never leave the screen.
        {{.images = {block(100, 10, {.offsetX = -100.0})}, .sense = {1, 0}},
         "ERROR : RKMovingBackground : initialize - the sizes and offsets of the images add up to 0 or less along the "
         "axis, so they can never fill the screen"},
        {{.images = {block(30, 10, {.offsetX = -20.0}), block(30, 10, {.offsetX = -60.0})}, .sense = {1, 0}},
         "ERROR : RKMovingBackground : initialize - the sizes and offsets of the images add up to 0 or less along the "
         "axis, so they can never fill the screen"},
    };
    // Each case is copied out of the constant table, because addBackground needs options it can
    // write to.
    for (auto [options, error] : cases)
        EXPECT_EQ(errorOf([&] { addBackground(options); }), error);
}

TEST_F(MovingBackgroundTest, ImagesAreBuiltJustBeforeTheyShowAndRemovedOnceTheyHaveLeft)
{
    MovingBackgroundOptions options{.images = {block(100, 60), block(60, 60)}, .sense = {1, 0}, .velocity = 3};
    // The comma makes the library first and counts afterwards, so listeners that the library
    // itself adds are not put down to the background.
    const std::size_t listeners = (lib(), engine().runtime.enterFrame.listenerCount());
    MovingBackground& background = addBackground(options);
    EXPECT_EQ(engine().runtime.enterFrame.listenerCount(), listeners) << "it moves only when its owner says";
    moveEachFrame(background);

    std::size_t most = 0;
    // 600 frames at 3 units are 1800 units of travel, more than eleven rounds of the two images
    // with their 160 units, so slots are left and filled again many times.
    for (int frame = 0; frame < 600; ++frame) {
        wait(kFrame);
        most = std::max(most, background.numChildren());
        ASSERT_TRUE(coversTheScreen(background, true)) << "at frame " << frame;
        for (const auto& child : background.children())
            ASSERT_GT(child->x, lib().screen.screenLeft - 2 * 100) << "nothing lingers far off screen";
    }
    // At most six pieces of 100 and 60 meet a screen of 320, and one follower may wait beyond its edge.
    EXPECT_LE(most, 7u);
}

TEST_F(MovingBackgroundTest, TheBackgroundStaysFullWhicheverWayTheVelocityTurns)
{
    // The velocities of a case follow one another on the same background, 250 steps each. This
    // covers a turn in mid-run, a turn after a standstill and a start at zero.
    const struct {
        BackgroundSense sense;
        std::vector<double> velocities;
    } cases[] = {
        {{1, 0}, {2}},           {{1, 0}, {-2}},    {{-1, 0}, {2}},    {{1, 0}, {2, 0, -2}},
        {{1, 0}, {0, -2, 0, 3}}, {{0, 1}, {3, -3}}, {{0, -1}, {-1.5}}, {{0, 1}, {0, -2}},
    };
    for (const auto& [sense, velocities] : cases) {
        MovingBackgroundOptions options{.images = {block(90, 90), block(130, 130)}, .sense = sense};
        MovingBackground& background = addBackground(options);
        for (const double velocity : velocities)
            for (int step = 0; step < 250; ++step) {
                background.moveBackground(velocity);
                // Checked after each step, because a follower built too late may leave a gap for a
                // few steps only.
                ASSERT_TRUE(coversTheScreen(background, sense.x != 0))
                    << "sense " << sense.x << ", " << sense.y << " at velocity " << velocity << ", step " << step;
            }
        // Taken off the stage so that the backgrounds of earlier cases do not pile up.
        background.removeSelf();
    }
}

TEST_F(MovingBackgroundTest, TheSideOfNewImagesFollowsTheSignOfTheLastVelocityThatWasNotZero)
{
    MovingBackgroundOptions options{.images = {block(100, 60)}, .sense = {1, 0}, .velocity = 2};
    MovingBackground& background = addBackground(options);

    // With a sense of 1 the sign is that of the velocity. Zero has no direction of its own, so it
    // keeps the sign before it: 3 then 0 stays 1, and -2 then 0 stays -1.
    const struct {
        double velocity;
        int sign;
    } steps[] = {{3, 1}, {0, 1}, {-2, -1}, {0, -1}, {-1, -1}, {2, 1}};
    for (const auto& [velocity, sign] : steps) {
        background.setVelocity(velocity);
        EXPECT_EQ(background.travelSign(), sign) << "after " << velocity;
        EXPECT_EQ(background.velocity(), velocity);
    }

    // A negative velocity in the options counts from the start, before any call to setVelocity.
    MovingBackgroundOptions backwards{.images = {block(100, 60)}, .sense = {1, 0}, .velocity = -2};
    EXPECT_EQ(addBackground(backwards).travelSign(), -1);
}

TEST_F(MovingBackgroundTest, AStepAtVelocityZeroMovesNothingButBuildsTheFollowersOfReachedLeaders)
{
    MovingBackgroundOptions options{.images = {block(100, 60)}, .sense = {1, 0}, .velocity = 0};
    MovingBackground& background = addBackground(options);

    // The first step removes the copy at -130, which the fill had placed beyond the left edge.
    background.moveBackground();
    EXPECT_EQ(background.imageAt(6), nullptr) << "wholly off screen, though never on it";
    // The second step finds slot 5 at -30, in view and without a follower, and builds one a width
    // behind it, at -130 again. Followers thus depend on where the leader stands and not on
    // movement.
    background.moveBackground();
    ASSERT_NE(background.imageAt(6), nullptr);
    EXPECT_EQ(background.imageAt(6)->x, -130);
    EXPECT_EQ(background.imageAt(2)->x, 270);
}

TEST_F(MovingBackgroundTest, OffsetsAreDrawnForEachImageAndSetItsFollowerApart)
{
    // Copies of 80 lie 90 to 110 apart with these offsets, so the 320 of the screen needs at least
    // three of them, and slots 2 to 4 are filled whatever is drawn.
    MovingBackgroundOptions options{
        .images = {block(80, 40, {.offsetX = rk::OffsetRange{.min = 10, .max = 30}, .offsetY = 12.0})},
        .sense = {-1, 0},
        .velocity = 4};
    MovingBackground& background = addBackground(options);
    for (int slot = 2; slot <= 4; ++slot) {
        EXPECT_THAT(background.offsetsAt(slot).x, testing::AllOf(testing::Ge(10), testing::Le(30)));
        EXPECT_EQ(background.offsetsAt(slot).y, 12);
        EXPECT_EQ(background.imageAt(slot)->y, lib().screen.centerY) << "the first fill stays on the centre line";
    }

    // Moving left, a new image comes in on the right of the first one, behind by its offset and shifted across.
    for (int step = 0; step < 3 && !background.imageAt(1); ++step)
        background.moveBackground();
    // The loop above stops as soon as slot 1 is filled and gives up after three steps, so this
    // check also limits how late the image may come.
    ASSERT_NE(background.imageAt(1), nullptr);
    const engine::DisplayObject& leader = *background.imageAt(2);
    // Two halves of 80 make the distance without a gap. The rest is the offset of the leader, slot
    // 2, and not that of the new image.
    EXPECT_NEAR(background.imageAt(1)->x - leader.x, background.offsetsAt(2).x + 80, 1e-9);
    EXPECT_EQ(background.imageAt(1)->y, lib().screen.centerY + 12);
}

} // namespace
} // namespace test
