/*
 * Checks the screen shown while a scene loads: when it appears, when it gives way to the scene and
 * which picture it uses. The device and screen are set in the config before loadingScreen() first
 * touches the library, because the library is built from them. After that a test lets time pass
 * and looks at the children of the stage and at the number of scenes made.
 */
#include "rkgamekit/display/RKLoadingScreen.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"
#include "support/PictureResourcesTest.hpp"

namespace {

using engine::Device;
using engine::Group;
using engine::Size;

class RKLoadingScreenTest : public test::PictureResourcesTest {
protected:
    // A phone is the default because a desktop skips the screen altogether; the desktop test
    // overrides this before the library exists.
    RKLoadingScreenTest() { config.device = Device::android(); }

    // Registers the scene "First" each time it is called. Its factory counts, so a test can tell
    // that no scene was made even when nothing is visible.
    rk::RKLoadingScreen& loadingScreen()
    {
        lib().loader.defineValue<engine::SceneModule>("First", [this](const engine::SceneParams*) {
            ++scenesMade;
            return std::make_unique<engine::Scene>();
        });
        return lib().loadingScreen;
    }

    // The last child of the stage is the one drawn on top. The cast throws if that is not a group,
    // which fails the test at once.
    Group& topGroup() { return dynamic_cast<Group&>(*stage().children().back()); }

    int scenesMade = 0;
};

TEST_F(RKLoadingScreenTest, ADesktopGoesStraightToTheScene)
{
    config.device = {};
    loadingScreen().gotoSceneWithLoading("First");
    EXPECT_EQ(engine().scenes.currentSceneName(), "First");
    // The one child belongs to the scene; no loading screen was added beside it.
    EXPECT_EQ(stage().numChildren(), 1u);
}

TEST_F(RKLoadingScreenTest, APhoneChangesSceneWhenTheBarHasFilled)
{
    loadingScreen().gotoSceneWithLoading("First");
    // A weak handle, so the test can see below that the screen is destroyed. The reference to the
    // bar is valid only until then.
    const engine::Weak<Group> shown = topGroup();
    auto& bar = dynamic_cast<Group&>(shown->child(0));
    EXPECT_EQ(bar.alpha, 0);
    EXPECT_EQ(bar.child(0).position(), (engine::Point{160, 340}));
    EXPECT_EQ(dynamic_cast<engine::Text&>(bar.child(3)).text(), "Loading...");

    // Half of the default 5000 ms. The bar has faded in, and its filling part is checked at its
    // halfway width and place.
    wait(2500);
    EXPECT_EQ(bar.alpha, 1);
    EXPECT_NEAR(bar.child(2).width(), 105, 1e-6);
    EXPECT_NEAR(bar.child(2).x, 111, 1e-6);
    wait(2450);
    // At 4950 ms the scene has not even been created; the last 50 ms bring the change.
    EXPECT_EQ(scenesMade, 0);

    wait(50);
    EXPECT_EQ(engine().scenes.currentSceneName(), "First");
    EXPECT_FALSE(shown);
}

TEST_F(RKLoadingScreenTest, AHiddenOrReplacedScreenForgetsItsScene)
{
    loadingScreen().gotoSceneWithLoading("First", {.loadTime = 100});
    // Hidden before its 100 ms are up, so the pending change of scene must be dropped together
    // with the picture.
    loadingScreen().hideLoadingScreen();
    wait(200);
    EXPECT_EQ(stage().numChildren(), 0u);

    loadingScreen().gotoSceneWithLoading("First", {.loadTime = 100});
    // Replaces a screen that had a scene to open with one that has none. The earlier scene must
    // not open, and the new screen has nothing to end it.
    loadingScreen().showLoadingScreen({.loadTime = 100});
    wait(200);
    EXPECT_EQ(scenesMade, 0);
    EXPECT_EQ(stage().numChildren(), 1u) << "a screen without a scene stays";
}

TEST_F(RKLoadingScreenTest, ShowsTheFirstLaunchImageThatSuitsTheDevice)
{
    const std::string tall = "Default-568h@2x.png", plain = "Default.png", phone = "Default~iphone.png",
                      retina = "Default@2x~iphone.png", pad = "Default-Portrait@2x~ipad.png",
                      widePad = "Default-Landscape@2x~ipad.png";
    const std::vector all{tall, plain, phone, retina, pad, widePad};
    const Device android = Device::android(), iPhone = Device::ios(),
                 iPad{.platformName = "iPhone OS", .model = "iPad"};
    // One device and screen, the picture left out, and the picture expected in its place. Shape
    // matters: 720 by 1280 takes the tall picture at 320 by 568, and without it the plain one at
    // 320 by 480. On an iPad of 3 to 4 the width is 480 * 3 / 4 = 360.
    const struct {
        Device device;
        Size pixels;
        std::string missing;
        std::string shown;
        Size size;
        // Only the Android screen that is wider than high sets this: it shows the upright picture
        // turned by -90, with the size still given as before the turn.
        double rotation = 0;
    } cases[] = {{android, {720, 1280}, "", tall, {320, 568}},    {android, {720, 1280}, tall, plain, {320, 480}},
                 {android, {640, 960}, plain, phone, {320, 480}}, {android, {1280, 720}, "", tall, {320, 568}, -90},
                 {iPhone, {640, 1136}, "", tall, {320, 568}},     {iPhone, {640, 1136}, tall, retina, {320, 480}},
                 {iPhone, {640, 960}, "", retina, {320, 480}},    {iPhone, {320, 480}, "", phone, {320, 480}},
                 {iPad, {1536, 2048}, "", pad, {360, 480}},       {iPad, {1536, 2048}, pad, retina, {360, 480}},
                 {iPad, {2048, 1536}, "", widePad, {480, 360}}};

    for (const auto& [device, pixels, missing, shown, size, rotation] : cases) {
        SCOPED_TRACE(device.model + " should show " + shown + " when it lacks " + missing);
        // The old library has to go before the folder and the config change, so that the next call
        // to loadingScreen() builds one that sees the new pictures and device.
        shutDown();
        removeFolder("assets");
        for (int i = 0; i < std::ssize(all); ++i)
            if (all[i] != missing)
                addPicture("assets/Launch/" + all[i], i + 1);
        config.device = device;
        config.screenPixels = pixels;
        // Content is laid out in the direction of the screen, so a wide screen needs its width and
        // height exchanged.
        config.content =
            pixels.width > pixels.height ? engine::ContentConfig{{480, 320}, {568, 384}} : engine::ContentConfig{};

        loadingScreen().showLoadingScreen();

        const auto& image = dynamic_cast<engine::Image&>(topGroup().child(0));
        EXPECT_EQ(image.texture(), engine().textures.load("assets/Launch/" + shown));
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.rotation, rotation);
        EXPECT_EQ(image.position(), lib().screen.center());
    }
}

} // namespace
