/*
 * Checks how a sprite plays its sequences over time and which events it sends. Every event adds a
 * word to one story string, which most tests compare as a whole, so a missing, doubled or
 * misplaced event shows up. Time passes only through wait(), and the width of the sprite tells
 * which frame is shown.
 */
#include "engine/display/Sprite.hpp"

#include "engine/base/Error.hpp"
#include "support/PictureTest.hpp"

#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

class SpriteTest : public test::PictureTest {
protected:
    /// Frame N of its sheet is 10 N wide. Each event adds its phase and the frame to the story.
    Sprite& addSprite(std::vector<Sequence> sequences)
    {
        writePicture("sheet.png", {"w"}, 30);
        const auto sheet = sheetOf("sheet.png", {.frames = {{0, 0, 10, 10}, {0, 0, 20, 10}, {0, 0, 30, 10}}});
        auto& sprite = stage().add<Sprite>(engine(), sheet, std::move(sequences));
        sprite.sprite.connect(Lifetime(), [this, &sprite](SpritePhase phase) {
            // Indexed by the value of the phase, so the order must match the enum. The phase with
            // the empty name leaves a bare number: "began1 2 " is a start on frame 1 and a step to
            // frame 2.
            constexpr std::array kNames{"began", "", "loop", "bounce", "ended"};
            story += fmt::format("{}{} ", kNames[static_cast<int>(phase)], sprite.sheetFrame());
        });
        return sprite;
    }

    std::string story;
};

TEST_F(SpriteTest, SequencesTellTheirPhases)
{
    using enum LoopDirection;
    // The time is that of one pass through the listed frames: 300 ms for three frames gives 100 ms
    // each. The endless case takes 900 ms, so the wait of 1000 sees just one loop. With a time of
    // 0, every frame is still told.
    const std::vector<std::pair<Sequence, std::string>> cases{
        {{"once", {3, 1, 2}, 300, 1}, "began3 1 2 ended2 "},
        {{"twice", {1, 2}, 200, 2}, "began1 2 loop1 2 ended2 "},
        {{"endless", {1, 2, 3}, 900}, "began1 2 3 loop1 "},
        {{"bouncing", {1, 2, 3}, 300, 2, bounce}, "began1 2 bounce3 2 loop1 2 bounce3 2 1 ended1 "},
        {{"still", {2}, 100, 1, bounce}, "began2 ended2 "},
        {{"faster than the display", {1, 2, 3}, 0, 1}, "began1 2 3 ended3 "},
    };
    for (const auto& [sequence, expected] : cases) {
        story.clear();
        addSprite({sequence}).play();
        wait(1000);
        EXPECT_EQ(story, expected) << sequence.name;
        // The endless sprite would otherwise go on writing into the story of the next case.
        stage().removeChildren();
    }
}

TEST_F(SpriteTest, PauseHoldsTheTimeAndPlayAfterTheEndStartsAgain)
{
    auto& sprite = addSprite({{"once", {1, 2, 3}, 300, 1}});
    sprite.play();
    wait(150);
    // Frame 2 runs from 100 to 200 ms, so the pause falls in its middle. After it, 150 ms are
    // left, and one display frame before their end the sprite still plays.
    sprite.pause();
    wait(1000);
    EXPECT_EQ(sprite.frame(), 2);

    sprite.play();
    wait(150 - test::kFrame);
    EXPECT_TRUE(sprite.isPlaying());
    wait(test::kFrame);
    EXPECT_FALSE(sprite.isPlaying());

    sprite.play();
    wait(50);
    EXPECT_EQ(story, "began1 2 3 ended3 began1 ");
}

TEST_F(SpriteTest, NewSequenceStopsAndResetsTheSizeWhileANewFrameKeepsTheStretch)
{
    auto& sprite = addSprite({{"default", {1, 2}, 200}, {"over", {3}}});
    sprite.setWidth(50);
    sprite.play();
    wait(100);
    // A width of 50 stretches the 10 wide first frame five times, and the 20 wide second frame
    // keeps that factor. The new sequence drops it and shows frame 3 at its own 30.
    EXPECT_EQ(sprite.width(), 100);

    sprite.setSequence("over");
    EXPECT_EQ(sprite.width(), 30);
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_THROW(sprite.setSequence("under"), Error);
}

TEST_F(SpriteTest, RemovedInItsOwnEventItTellsNoMore)
{
    auto& sprite = addSprite({{"fast", {1, 2}, 2}});
    // Connected after the listener of addSprite(), so "loop1" is written before the sprite goes.
    // The wait has room for many more loops of 2 ms, and none may be told.
    sprite.sprite.connect(sprite, [&](SpritePhase phase) {
        if (phase == SpritePhase::loop)
            sprite.removeSelf();
    });
    sprite.play();
    wait(100);
    EXPECT_EQ(story, "began1 2 loop1 ");
}

TEST_F(SpriteTest, RefusesSequencesThatItCouldNotShow)
{
    EXPECT_THROW(addSprite({}), Error);
    EXPECT_THROW(addSprite({{"fine", {1}}, {"empty"}}), Error);
    EXPECT_THROW(addSprite({{"beyond", {1, 4}}}), Error);
}

} // namespace
} // namespace engine
