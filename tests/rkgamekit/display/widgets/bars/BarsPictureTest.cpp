// The stock bars in the game's own look, over one of its seas. Set GLOOP_PICTURES to a folder to keep the picture.
#include "engine/display/Image.hpp"
#include "rkgamekit/display/widgets/WidgetModules.hpp"
#include "support/LibraryTest.hpp"
#include "support/Screenshot.hpp"

namespace test {
namespace {

using engine::Color;

const rk::SpriteSheet kBarsSheet{"assets/General/Bars-sheet.png", "assets.General.Bars-sheet"};
const rk::SpriteSheet kSeaLifeSheet{"assets/Background/Background-sheet.png", "assets.Background.Background-sheet"};
// The ink is the colour of the label's shadows, the warm colour is what a reading of the loading
// bar is compared with, and the silhouette tints the swimmers.
constexpr Color kInk = Color::fromBytes(35, 28, 129);
constexpr Color kWarmFill = Color::fromBytes(255, 154, 20);
constexpr Color kSilhouette = Color::fromBytes(16, 84, 110);

// Builds one scene from four library modules, lets it run until the bars have settled, and then
// checks a few readings of the picture as well as keeping it.
class BarsPictureTest : public LibraryTest {
protected:
    // The type and the name have to belong together, as the caller picks both; the prefix is added
    // here.
    template <class Module>
    std::shared_ptr<Module> module(const char* name)
    {
        return lib().loader.require<Module>(std::string("rkgamekit.") + name);
    }
};

TEST_F(BarsPictureTest, TheBarsOverTheSea)
{
    const rk::RKScreenDimensions& screen = lib().screen;
    // The sea goes on the stage first, so whatever is added later is drawn over it.
    auto& sea = stage().add<engine::Image>(engine().textures, "assets/ScreenGame/Backgrounds/background2.png",
                                           engine::Size{384, 568});
    sea.setPosition(screen.center());

    // A shoal and a shark that drift across the open water, in the dark tint of the sea's far silhouettes.
    const auto swimmer = [this](const char* frame) {
        // The background calls this builder whenever it needs another image, so it must make a new
        // object each time. The frame name is kept as a bare pointer, which is fine for the string
        // literals passed below.
        return [this, frame](const rk::MovingBackgroundImage&) -> std::unique_ptr<engine::DisplayObject> {
            rk::ImageDescriptor look = kSeaLifeSheet.frame(frame);
            look.color = kSilhouette;
            return lib().style.newImage(look);
        };
    };
    // The options need a variable of their own because creating a background also writes to them:
    // it reduces the sense to a unit and lengthens the list of images.
    rk::MovingBackgroundOptions drift{
        .images = {{.newImage = swimmer("background_fish"),
                    .offsetX = rk::OffsetRange{.min = 40, .max = 70},
                    .offsetY = -26.0},
                   {.newImage = swimmer("background_shark"), .offsetX = 90.0, .offsetY = 30.0}},
        .sense = {-1, 0},
        .velocity = 1.5};
    auto& swimmers = stage().insert(module<rk::RKMovingBackground>("RKMovingBackground")->create(drift));
    swimmers.y = 20;
    swimmers.alpha = 0.8;
    // The background does not move by itself, so this listener steps it once a frame. It holds the
    // swimmers by reference, so they have to outlive the subscription.
    const engine::Subscription frames =
        engine().runtime.enterFrame.subscribe([&swimmers](const auto&) { swimmers.moveBackground(); });

    const rk::TextStyle labelLook{.font = "magical",
                                  .size = 17,
                                  .color = Color::fromBytes(255, 255, 255),
                                  .shadowStyle = rk::Style<rk::TextStyle>(rk::TextStyle{.color = kInk}),
                                  .shadowOffset = {{-1.5, 0}, {1.5, 0}, {0, -1.5}, {0, 1.5}, {0, 2.5}}};

    auto& loading = stage().insert(module<rk::RKLoadingBar>("RKLoadingBar")
                                       ->create({.initialValue = 0,
                                                 .y = 64,
                                                 .backgroundImage = kBarsSheet.frame("bar_track"),
                                                 .foregroundImage = kBarsSheet.frame("bar_glass"),
                                                 .fillImages = {{kBarsSheet.frame("bar_fill_warm"), 0.4}},
                                                 .mask = "assets/General/mask_loading_bar"}));
    loading.setValue(68, true);

    // Three fills of 10 units make up the total of 30. Going from 30 to 23 leaves the lower two
    // full and takes only the top one down, to 0.3 of its width.
    auto& life = stage().insert(
        module<rk::RKLifeBar>("RKLifeBar")
            ->createLabeled({
                .bar = {.backgroundImage = kBarsSheet.frame("bar_track"),
                        .foregroundImage = kBarsSheet.frame("bar_glass"),
                        .fillImages = {kBarsSheet.frame("bar_fill_coral"), kBarsSheet.frame("bar_fill_gold"),
                                       kBarsSheet.frame("bar_fill_mint")},
                        .initialValue = 30,
                        .barValue = 10,
                        .totalValue = 30,
                        .x = screen.centerX,
                        .y = 118,
                        .speed = 0.5},
                .labelStyle = labelLook,
                .labelOffset = {0, 1},
            }));
    life.setValue(23, true);

    auto& power = stage().insert(module<rk::RKPowerBar>("RKPowerBar")
                                     ->create({.backgroundImage = kBarsSheet.frame("powerbar_meter"),
                                               .markerImage = kBarsSheet.frame("powerbar_marker"),
                                               .markerInsetTop = 12,
                                               .markerInsetBottom = 12,
                                               .speed = 0.3}));
    power.setPosition({screen.screenRight - 44, 300});
    power.startWithValue(72, 2);

    // Long enough for the label to count down to 23 and the marker to come to rest at 72; an
    // earlier picture would catch them on the way.
    wait(2500);
    const Screenshot shot(host());
    keepPicture(shot, "bars");

    EXPECT_EQ(life.label().text(), "23/30");
    EXPECT_NEAR(power.getValue(), 72, 1e-6);
    // The warm fill shows through the glass up to 68 per cent of the window, and the deep track beyond.
    const double windowLeft = screen.centerX - 94;
    // The window is 188 wide around the screen's centre. Half of it lies inside the 68 per cent
    // that is filled; the tolerance allows for the glass drawn over the colour.
    EXPECT_THAT(shot.at({windowLeft + 0.5 * 188, 68}), IsColor(kWarmFill, 0.2));
    // At 85 per cent the fill must have ended. The warm colour has a blue part of only 20 in 255,
    // so a blue above 0.5 cannot be that fill.
    EXPECT_THAT(shot.at({windowLeft + 0.85 * 188, 68}), testing::Field("b", &Color::b, testing::Gt(0.5)));
    EXPECT_GT(swimmers.numChildren(), 0u);
}

} // namespace
} // namespace test
