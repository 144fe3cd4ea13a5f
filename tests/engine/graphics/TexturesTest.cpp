/*
 * Checks which file of a picture is loaded for a screen scale, how textures are shared and
 * counted, and how long the preloader keeps unused ones. Tests on scales build their own Textures,
 * since the scale is given at construction, while the others use the engine's. Weak pointers show
 * whether the preloader still holds a texture that the test has let go of.
 */
#include "engine/base/Error.hpp"
#include "engine/display/Image.hpp"
#include "engine/host/window/Preloader.hpp"
#include "support/PictureTest.hpp"

namespace engine {
namespace {

using namespace std::string_literals;

class TexturesTest : public test::PictureTest {
protected:
    // Each entry gives a suffix, the scale from which its file is taken at the latest, and the
    // file's pixels per unit. A sharper file is taken earlier when the next smaller one would have
    // to be stretched.
    TexturesTest() { config.content.imageSuffixes = {{"-ipad", 1.5, 2}, {"-ipadhd", 4, 4}}; }

    Textures& textures() { return engine().textures; }
};

TEST_F(TexturesTest, PixelScaleChoosesTheSmallestFileThatNeedsNoStretchingButNotTheSize)
{
    writePicture("all.png", {"w"}, 10);
    writePicture("all-ipad.png", {"w"}, 20);
    writePicture("all-ipadhd.png", {"w"}, 40);

    // At 1.2 the file of 20 pixels is taken before its threshold of 1.5, because 10 pixels would
    // be stretched. At 6 nothing is sharp enough, and the largest serves.
    for (const auto& [scale, pixels] :
         {std::pair{0.5, 10}, {1, 10}, {1.2, 20}, {1.5, 20}, {2, 20}, {2.01, 40}, {3.375, 40}, {4, 40}, {6, 40}}) {
        const auto texture = Textures(engine().files, config.content, scale).load("all.png");
        EXPECT_EQ(texture->pixelSize().width, pixels) << "at " << scale;
        EXPECT_EQ(texture->size(), (Size{10, 10})) << "at " << scale;
    }
}

TEST_F(TexturesTest, MissingSharperFileFallsBackToTheNextSmaller)
{
    writePicture("some.png", {"w"}, 10);
    writePicture("some-ipad.png", {"w"}, 20);
    writePicture("plain.png", {"w"}, 10);

    // The first picture has no file for the highest scales and falls back to 20 pixels; the second
    // has just its plain file.
    for (const auto& [scale, name, pixels] :
         {std::tuple{3.375, "some.png", 20}, {4, "some.png", 20}, {1.2, "plain.png", 10}, {4, "plain.png", 10}})
        EXPECT_EQ(Textures(engine().files, config.content, scale).load(name)->pixelSize().width, pixels)
            << name << " at " << scale;
}

TEST_F(TexturesTest, ThresholdBelowTheSmallerFilesFactorStillChoosesTheSharperFile)
{
    writePicture("a.png", {"w"}, 10);
    writePicture("a@2x.png", {"w"}, 20);
    writePicture("a@3x.png", {"w"}, 30);
    config.content.imageSuffixes = {{"@2x", 1.5, 2}, {"@3x", 1.8, 3}};

    // At 1.8 the file of 20 pixels would still do without stretching, yet the threshold of the
    // sharper one is reached and wins.
    for (const auto& [scale, pixels] : {std::pair{1.7, 20}, {1.8, 30}, {2.5, 30}})
        EXPECT_EQ(Textures(engine().files, config.content, scale).load("a.png")->pixelSize().width, pixels)
            << "at " << scale;
}

TEST_F(TexturesTest, ResourceIsSharedOnlyWhileItIsHeld)
{
    writePicture("a.png", {"w"}, 10);
    auto texture = textures().load("a.png");
    EXPECT_EQ(textures().load("a.png"), texture);
    EXPECT_NE(textures().newMask("a.png")->texture, texture);
    // Ten by ten pixels of four bytes each. The texture of the mask above was a temporary and no
    // longer counts.
    EXPECT_EQ(textures().memoryUsed(), 400);

    texture.reset();
    EXPECT_EQ(textures().memoryUsed(), 0);
}

TEST_F(TexturesTest, DownloadedPictureKeepsItsPixelsWhenItsFileIsReplaced)
{
    // Writes a new picture under the same name and loads it while the earlier texture is still
    // held, so sharing by name alone would give red twice.
    const auto download = [&](const std::string& letters) {
        writePicture("a.png", {letters});
        engine().files.write("a.png", Directory::temporary, *engine().files.read("a.png", Directory::resources));
        return textures().load("a.png", Directory::temporary);
    };
    const auto red = download("r");
    const auto green = download("g");

    EXPECT_EQ(red->pixels().at(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(green->pixels().at(0, 0), (Pixel{0, 255, 0, 255}));
}

TEST_F(TexturesTest, BytesFromOutsideAreJudgedByTheirHeader)
{
    // A header without picture data, so the size has to come from the header alone.
    const std::string jpeg = "\xFF\xD8\xFF\xE0\0\4..\xFF\xC0\0\x11\x08\0\x32\x01\x40"s;
    EXPECT_EQ(textures().fromBytes(jpeg)->size(), (Size{320, 50}));
    EXPECT_EQ(textures().fromBytes("GIF89a\x40\x01\x32\0"s)->size(), (Size{320, 50}));

    // A web page or a header cut short gives null and no exception, so the caller has to test the
    // result.
    for (const std::string& bad : {""s, "<html>"s, jpeg.substr(0, 12), "GIF89a\xFF\xFF\xFF\xFF"s, "GIF89a\0\0\1\0"s})
        EXPECT_EQ(textures().fromBytes(bad), nullptr);
}

TEST_F(TexturesTest, MissingPictureIsNothingToAskForAndAnErrorToShow)
{
    EXPECT_EQ(textures().load("none.png"), nullptr);
    EXPECT_FALSE(textures().newMask("none.png"));
    EXPECT_THROW(Image(textures(), "none.png"), Error);
}

TEST_F(TexturesTest, PreloaderDecodesAheadAndKeepsWhatWasJustDropped)
{
    writePicture("a.png", {"r"});
    std::weak_ptr<const Texture> dropped;
    std::shared_ptr<const Texture> texture;
    {
        const Preloader preloader(engine());
        // Nothing but the preloader holds the texture between this line and the next, so lock()
        // succeeds only if it kept it.
        dropped = textures().load("a.png");
        texture = dropped.lock();
    }
    // The pixels are first asked for after the file is gone, so they must have been decoded while
    // the preloader lived.
    std::filesystem::remove(resources.path() / "a.png");

    ASSERT_TRUE(texture);
    EXPECT_THAT(texture->pixels().pixels, testing::ElementsAre(Pixel{255, 0, 0, 255}));
}

TEST_F(TexturesTest, PreloaderLetsGoOfWhatHasBeenUnusedLongest)
{
    // Takes 500 by 500 pixels of four bytes, so one million bytes for each texture made from it.
    ASSERT_TRUE(savePng(Bitmap(500, 500), resources.path() / "large.png"));
    const std::string large = *engine().files.read("large.png", Directory::resources);
    const Preloader preloader(engine());

    auto oldButInUse = textures().fromBytes(large);
    const std::weak_ptr usedLast = oldButInUse;
    const std::weak_ptr usedFirst = textures().fromBytes(large);
    const auto next = textures().fromBytes(large);
    // Loaded before usedFirst but let go of after it, so an order by age of loading would drop the
    // wrong one.
    oldButInUse.reset();
    const auto last = textures().fromBytes(large);

    EXPECT_TRUE(usedFirst.expired());
    EXPECT_FALSE(usedLast.expired());
}

TEST_F(TexturesTest, PreloaderLetsGoOfPicturesThatFallOutOfUseWithoutWaitingForANewOne)
{
    ASSERT_TRUE(savePng(Bitmap(500, 500), resources.path() / "large.png"));
    const std::string large = *engine().files.read("large.png", Directory::resources);
    const Preloader preloader(engine());

    std::vector<std::shared_ptr<const Texture>> screen{textures().fromBytes(large), textures().fromBytes(large),
                                                       textures().fromBytes(large)};
    const std::vector<std::weak_ptr<const Texture>> dropped(screen.begin(), screen.end());
    screen.clear();
    // No picture is loaded after the screen is cleared; a single frame must be enough to let go of
    // the two older ones.
    wait(test::kFrame);

    EXPECT_TRUE(dropped[0].expired());
    EXPECT_TRUE(dropped[1].expired());
    EXPECT_FALSE(dropped[2].expired());
}

TEST_F(TexturesTest, PreloaderKeepsNothingUnusedBesideAScreenThatUsesMuch)
{
    ASSERT_TRUE(savePng(Bitmap(500, 500), resources.path() / "large.png"));
    const std::string large = *engine().files.read("large.png", Directory::resources);

    // Beside two large pictures in use there is room for an unused one, beside four there is none.
    for (const auto& [inUse, isKept] : {std::pair{2, true}, {4, false}}) {
        // Made anew in each round, so that nothing kept in the first counts in the second.
        const Preloader preloader(engine());
        std::vector<std::shared_ptr<const Texture>> screen;
        for (int i = 0; i < inUse; ++i)
            screen.push_back(textures().fromBytes(large));
        const std::weak_ptr<const Texture> left = textures().fromBytes(large);
        wait(test::kFrame);

        EXPECT_EQ(!left.expired(), isKept) << inUse << " in use";
    }
}

} // namespace
} // namespace engine
