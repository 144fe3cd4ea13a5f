/*
 * Checks how image sheets are loaded, shared, measured and searched for frames. Most tests load
 * the fixture's sample sheet, make an image from one of its frames and look at its size, its
 * bounds or the console. Damaged tables and missing parts are tried as well, some of which end in
 * an error and others in an empty result.
 */
#include "rkgamekit/core/sheets/Proportions.hpp"
#include "support/SheetTest.hpp"

namespace test {
namespace {

using engine::Size;
using testing::ElementsAre;

class SheetsTest : public SheetTest {
protected:
    rk::Sheets& sheets() { return lib().sheets; }
    rk::LoadedSheet load() { return sheets().newImageSheet(kSheet.imageSheet, kSheet.sheetInfo); }
};

TEST_F(SheetsTest, ASheetIsSharedForAsLongAsAnImageHoldsIt)
{
    // The loaded sheet is a temporary that is gone after this statement, so from here on the image
    // alone keeps the sheet alive. The second load must find that same sheet, and resetting the
    // image must free it.
    auto image = sheets().imageFromImageSheet(load(), "red");
    const std::weak_ptr sheet = image->sheet();
    EXPECT_EQ(load().imageSheet, image->sheet());

    image.reset();
    EXPECT_TRUE(sheet.expired());
}

TEST_F(SheetsTest, FindsATableInTheFoldersOfItsPathAndRefusesDamagedOnes)
{
    std::filesystem::create_directory(resources.path() / "art");
    // The dot in the name stands for a folder: "art.good" is looked up as art/good.json.
    const auto tableOf = [&](const std::string& name, const char* text) {
        std::ofstream(resources.path() / "art" / (name + ".json")) << text;
        return sheets().scaledImageSheet("art." + name);
    };

    // The sheet has one frame and frames count from 1, so index 2 points past the end. That entry
    // and the one whose index is text are dropped, and the rest of the table is kept.
    const auto table = tableOf("good", R"({"sheet": {"frames": [{"x": 0, "y": 0, "width": 2, "height": 3}]},
                                           "frameIndex": {"a b": 1, "beyond": 2, "text": "1"}})");
    ASSERT_TRUE(table);
    EXPECT_THAT(table->frameIndex, ElementsAre(testing::Pair("a b", 1)));
    EXPECT_FALSE(tableOf("cut", R"({"sheet": {"frames": [)"));
    EXPECT_FALSE(tableOf("other", R"({"level": 1})"));
    // A width given as text spoils the frame itself, so the whole table is refused, unlike a bad
    // entry in frameIndex.
    EXPECT_FALSE(tableOf("frame", R"({"sheet": {"frames": [{"x": 0, "y": 0, "width": "2", "height": 3}]}})"));
}

TEST_F(SheetsTest, SaysWhichPartOfASheetIsMissing)
{
    EXPECT_EQ(errorOf([&] { sheets().newImageSheet(kSheet.imageSheet, "None-sheet"); }),
              "ERROR : RKUtil : newImageSheet - sheetInfo could not be created");
    EXPECT_EQ(errorOf([&] { sheets().newImageSheet("none.png", kSheet.sheetInfo); }),
              "ERROR : RKUtil : newImageSheet - imageSheet could not be created");
    EXPECT_EQ(errorOf([&] { sheets().imageFromImageSheet(load(), ""); }),
              "ERROR : RKUtil : imageFromImageSheet - missing input ");
    for (const rk::FrameId& frame : {rk::FrameId("none"), rk::FrameId(0), rk::FrameId(8)})
        EXPECT_FALSE(sheets().imageFromImageSheet(load(), frame));
}

TEST_F(SheetsTest, ATrimmedFrameHasItsUntrimmedSizeAndWarnsWhenThatIsWritten)
{
    const auto image = sheets().imageFromImageSheet(load(), "trimmed");
    // With the third argument the image has the size of the packed pixels, 20 wide, instead of the
    // untrimmed 50.
    const auto packed = sheets().imageFromImageSheet(load(), 7, true);
    EXPECT_EQ(image->contentWidth(), 50);
    EXPECT_EQ(image->trimWidth(), 20);
    EXPECT_EQ(packed->width(), 20);
    EXPECT_EQ(sheets().imageFromImageSheetSize(kSheet.sheetInfo, "trimmed"), (Size{50, 20}));

    console.clear();
    // This image does not carry an untrimmed size, so its write adds no warning; both lines
    // expected below come from the other image.
    packed->setWidth(60);
    image->setWidth(60);
    image->setHeight(30);
    EXPECT_EQ(image->size(), (Size{60, 30}));
    EXPECT_THAT(console, ElementsAre("WARNING: Setting width on a trimmed image.",
                                     "WARNING: Setting height on a trimmed image."));
}

TEST_F(SheetsTest, BackgroundsCoverTheScreen)
{
    // To cover the screen the larger ratio wins: 480 / 20 = 24 beats 320 / 50 = 6.4, which gives
    // 1200 by 480 around the origin. fitProportion takes the smaller one, 320 / 40 = 8 rather than
    // 480 / 20 = 24.
    EXPECT_THAT(sheets().bgImageFromImageSheet(load(), "trimmed")->contentBounds(), IsBounds(-600, -240, 600, 240));
    EXPECT_THAT(sheets().bgImageFromImageName("Test-sheet.png")->contentBounds(), IsBounds(-160, 0, 480, 480));
    EXPECT_EQ(rk::fitProportion({320, 480}, {40, 20}), 8);
}

TEST_F(SheetsTest, FindsNumberedFrames)
{
    const rk::SheetInfo table{.frameIndex = {{"swim01", 5}, {"swim02", 6}, {"swim03", 4}}};

    // Number 4 has no frame and is left out, and the indexes keep the order of the numbers, not of
    // their values.
    EXPECT_THAT(rk::frameIndexesFromImageSheetByFormat(table, "swim%02d", 1, 4), ElementsAre(5, 6, 4));
    EXPECT_THAT(rk::numberedImageNames("%d", 5, 1, -2), ElementsAre("5", "3", "1"));
    // With a step of zero the count would never get from 1 to 2.
    EXPECT_THROW(rk::numberedImageNames("%d", 1, 2, 0), engine::Error);
}

TEST_F(SheetsTest, ASpriteRemovesItselfWhenItLoops)
{
    // One loop takes 200, so the sprite is still there at 150 and gone at 450. The weak handle
    // turns false once it is removed.
    const engine::Weak sprite = stage().insert(sheets().newSprite(load().imageSheet, {{"a", {1, 2}, 200}}));
    int events = 0;
    rk::addSelfRemoveToSprite(*sprite, [&] { ++events; });
    sprite->play();

    wait(150);
    EXPECT_TRUE(sprite);
    wait(300);
    EXPECT_FALSE(sprite);
    EXPECT_EQ(events, 3);
}

} // namespace
} // namespace test
