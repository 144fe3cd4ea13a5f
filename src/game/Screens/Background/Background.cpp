// The sea itself: its sky, water and stacks, its tints, and the scroll between the surface and the depths. What
// drifts across it by itself is in BackgroundDrift.cpp.
#include "game/Screens/Background/Background.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Image.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"
#include "game/Screens/Background/BackgroundStylesheet.hpp"
#include "rkgamekit/core/contents/RKTouchLocker.hpp"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

using engine::Color;

// Indexed by pack number minus one, so the order matters: pack 1 takes the first tint and pack 6
// the last. The length also decides, through isPack, which indices count as packs.
constexpr std::array kPackTints{Color::fromBytes(0, 120, 200), Color::fromBytes(0, 151, 158),
                                Color::fromBytes(0, 92, 186),  Color::fromBytes(0, 130, 120),
                                Color::fromBytes(66, 99, 196), Color::fromBytes(96, 86, 195)};
constexpr Color kSettingsTint = Color::fromBytes(50, 180, 250);
constexpr double kTintTime = 300;
constexpr engine::Size kUnderwaterPictureSize{384, 568};

bool isPack(int index)
{
    return index >= 1 && index <= std::ssize(kPackTints);
}

Color tintOf(std::optional<int> index)
{
    return index && isPack(*index) ? kPackTints[*index - 1] : kSettingsTint;
}

} // namespace

// The index becomes part of the file name, 3 giving background3.png, so a caller has to keep it
// within the packs, as setIndex does.
std::unique_ptr<engine::DisplayObject> newUnderwaterPicture(rk::RKLibrary& lib, int index)
{
    const std::string file = fmt::format("{}Backgrounds/background{}.png", gameScreenResourcesFolder, index);
    return std::make_unique<engine::Image>(lib.engine.textures, file, kUnderwaterPictureSize);
}

Background::Background(Application& application, rk::RKContentStack& stack, const BackgroundParams& params)
    : ScreenContent(application, stack)
{
    // Later insertions lie over earlier ones, so this order is the depth: sky and clouds, water,
    // light rays, then the two content stacks.
    addSky();
    addWater(tintOf(params.index));

    rayLight_ = &insert(style.newImage(kSeaSheet.frame("background_raylights")));
    rayLight_->setAnchor({0, 0});
    rayLight_->setPosition({screen.screenLeft, screen.screenBottom});
    rayLight_->alpha = 0;

    // The game's stack starts one screen height down in the sea's own coordinates; once the sea
    // has moved up by that height, it stands where the surface stack stood.
    underwater_ = &addStack(screen.screenHeight);
    surface_ = &addStack(0);
}

void Background::addSky()
{
    auto& sky = insert(style.newTiledImage({.image = kTilesSheet.frame("bgmenus_sky"), .width = screen.screenWidth}));
    sky.anchorY = 0;
    sky.setPosition({screen.centerX, screen.screenTop});
    addClouds();
}

void Background::addWater(const Color& tint)
{
    // Each strip's y is its centre, so heights and distances must agree for the bands to meet: 128
    // at 64 covers 0 to 128 above the bottom, 64 at 160 covers 128 to 192, and 64 at 224 covers
    // 192 to 256.
    const auto addStrip = [&](const char* sheet, const char* tile, double height, double aboveBottom, double period) {
        auto& strip = add<WaterStrip>(lib, WaterStripOptions{.sheet = sheetIn("Background", sheet),
                                                             .name = tile,
                                                             .height = height,
                                                             .y = screen.screenBottom - aboveBottom,
                                                             .time = period,
                                                             .direction = WaterDirection::kLeft});
        strip.tint(tint);
        strips_.push_back(&strip);
    };
    addStrip("Wave1", "bgmenus_watertile_bottom", 128, 64, 2000);
    addStrip("Wave2", "bgmenus_watertile_middle", 64, 160, 4000);
    addStrip("Wave3", "bgmenus_watertile_top", 64, 224, 8000);
}

rk::RKContentStack& Background::addStack(double top)
{
    auto& stack = add<rk::RKContentStack>(lib.contents);
    stack.y = top;
    stack.gameObject_start();
    return stack;
}

void Background::onStart()
{
    ScreenContent::onStart();
    for (WaterStrip* strip : strips_)
        strip->gameObject_start();
    startCloudTransitions();
}

void Background::onStop()
{
    ScreenContent::onStop();
    surface_->gameObject_stop();
    underwater_->gameObject_stop();
}

void Background::finish()
{
    finishWith(*this, {.alpha = 0});
}

void Background::goUnderwater(ScrollOptions options)
{
    audio.stopSound(sounds::kSurfaceLoop);
    audio.stopSound(sounds::kBGM);
    // This inserts the swimmers on top of what is there, so the game's stack has to come to the
    // front after it, or they would swim over the game.
    startUnderwaterTransitions();
    underwater_->toFront();
    transitionTo(*rayLight_, {.time = 2000, .delay = kBackgroundTransitionTime, .alpha = 1});
    // The underwater loop begins with the scroll, after any delay, while the surface sounds stop
    // at once.
    scrollTo(-screen.screenHeight, *surface_, std::move(options), [this] { audio.playSound(sounds::kUnderwaterLoop); });
}

void Background::goToSurface(ScrollOptions options)
{
    audio.stopSound(sounds::kUnderwaterLoop);
    // Goes before the calls below that start transitions, since it would cancel the clouds' new
    // crossings, the ray fade and the scroll as well.
    cancelAllTransitions();
    startCloudTransitions();
    stopUnderwaterTransitions();
    transitionTo(*rayLight_, {.time = 200, .alpha = 0});
    scrollTo(0, *underwater_, std::move(options));
}

void Background::scrollTo(double top, rk::RKContentStack& leftBehind, ScrollOptions options, Callback onStart)
{
    const auto arrive = [&leftBehind, callback = std::move(options.callback)] {
        if (callback)
            callback();
        leftBehind.popAllContents();
    };

    // The lock lies on the stack that holds the sea, which stands still.
    lockStackDuring(*this, {.time = kBackgroundTransitionTime,
                            .delay = options.delay,
                            .easing = engine::easing::inOutQuad,
                            .y = top,
                            .onStart = std::move(onStart),
                            .onComplete = arrive});
}

void Background::changeColor(std::optional<int> index)
{
    for (WaterStrip* strip : strips_)
        strip->changeColor(tintOf(index), kTintTime);
}

void Background::setIndex(int index)
{
    if (underwaterPicture_)
        underwaterPicture_->removeSelf();
    if (isPack(index)) {
        // Position 0 puts the picture behind all else in the sea; its top edge hangs at the bottom
        // of the surface screen, so it comes into view as the sea scrolls up.
        underwaterPicture_ = insert(newUnderwaterPicture(lib, index), 0);
        underwaterPicture_->anchorY = 0;
        underwaterPicture_->setPosition({screen.centerX, screen.screenBottom});
    }
    // Runs for unknown packs too: index 0 leaves no picture and turns the water to the settings
    // tint.
    changeColor(index);
}

} // namespace game
