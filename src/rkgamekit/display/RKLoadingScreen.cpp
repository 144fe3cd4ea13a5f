/*
 * Covers the stage with one launch picture and a timed bar, both kept in a single group. Whether a
 * scene is waiting or not, the screen is built by show(), which drops the previous group, makes a
 * new one and then fills it. The scene change rides on the bar: it is the completion callback of
 * the transition that widens the fill, and a screen that is merely shown passes none. The group is
 * held weakly, so it counts as gone as soon as it is removed.
 */
#include "rkgamekit/display/RKLoadingScreen.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/RoundedRect.hpp"
#include "engine/display/Text.hpp"
#include "rkgamekit/core/RKDevices.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <array>
#include <utility>
#include <vector>

namespace rk {
namespace {

using engine::Size;

constexpr const char* kLaunchFolder = "assets/Launch/";
constexpr Size kPhone{320, 480};
constexpr Size kTallPhone{320, 568};
constexpr Size kPad{360, 480};
constexpr Size kWidePad{480, 360};
/// A phone has upright pictures only.
constexpr double kLandscapeTurn = -90;
constexpr double kRetinaScale = 2;

constexpr double kBarBelowCenter = 100;
constexpr double kBarFadeTime = 250;
constexpr double kCornerRadius = 8;
// Leaves a rim around the track: 2 at each side, 2.5 above and below.
constexpr Size kFrameSize{204, 20};
constexpr Size kTrackSize{200, 15};
constexpr Size kEmptyFillSize{10, 15};
constexpr engine::Point kEmptyFillOffset{-98, 0};
constexpr engine::Color kBarColor{0.86, 0.86, 0.86};
constexpr engine::Color kTextColor{0.29, 0.29, 0.29};
constexpr double kTextSize = 11;
constexpr std::array kLoadingTexts{"Loading..."};

// The size is the one the picture is drawn at, whatever its pixels: the "@2x" phone file gets 320
// by 480 just like the plain one.
struct LaunchImage {
    const char* file;
    Size size;
};
/// In the order in which they are tried.
using LaunchImages = std::vector<LaunchImage>;

constexpr LaunchImage kTall{"Default-568h@2x.png", kTallPhone};
constexpr LaunchImage kPlain{"Default.png", kPhone};
constexpr LaunchImage kIPhone{"Default~iphone.png", kPhone};
constexpr LaunchImage kRetinaIPhone{"Default@2x~iphone.png", kPhone};

// A long side of 568 puts the tall picture first and keeps the plain one as a fallback; at 480 the
// plain one comes first.
LaunchImages androidImages(double longSide, bool isLandscape)
{
    LaunchImages images;
    if (longSide > kPhone.height)
        images.push_back(kTall);
    images.push_back(kPlain);
    if (!isLandscape)
        images.push_back(kIPhone);
    return images;
}

// The tall picture needs a long side of exactly 568. For other lengths there is a single
// candidate, so if it fails to load, the bar shows alone.
LaunchImages iPhoneImages(double longSide, bool isLandscape, bool isRetina)
{
    if (longSide == kTallPhone.height)
        return isLandscape ? LaunchImages{kTall} : LaunchImages{kTall, kRetinaIPhone};
    return {isRetina ? kRetinaIPhone : kIPhone};
}

// Upright, the list ends with the phone's file, drawn at the pad's 360 by 480.
LaunchImages iPadImages(bool isLandscape, bool isRetina)
{
    if (isLandscape)
        return {{isRetina ? "Default-Landscape@2x~ipad.png" : "Default-Landscape~ipad.png", kWidePad}};
    if (isRetina)
        return {{"Default-Portrait@2x~ipad.png", kPad}, {"Default@2x~ipad.png", kPad}, {kRetinaIPhone.file, kPad}};
    return {{"Default-Portrait~ipad.png", kPad}, {"Default~ipad.png", kPad}, {kIPhone.file, kPad}};
}

} // namespace

void RKLoadingScreen::gotoSceneWithLoading(const std::string& sceneName, const LoadingOptions& options)
{
    if (!platform_.ios && !platform_.android)
        return engine_.scenes.gotoScene(sceneName, options.scene);
    if (sceneName.empty())
        return showLoadingScreen(options);

    // The name and the scene options are captured as copies, because the caller's may be gone when
    // the bar is full. This object is captured by pointer and has to live until then.
    show(options, [this, sceneName, change = options.scene] {
        // First, so that the scene may show a loading screen of its own.
        hideLoadingScreen();
        engine_.scenes.gotoScene(sceneName, change);
    });
    engine_.scenes.loadScene(sceneName, true, options.scene);
}

void RKLoadingScreen::showLoadingScreen(const LoadingOptions& options)
{
    show(options, nullptr);
}

void RKLoadingScreen::hideLoadingScreen()
{
    if (group_)
        group_->removeSelf();
}

void RKLoadingScreen::show(const LoadingOptions& options, std::function<void()> onFilled)
{
    // Has to come before group_ is overwritten, or the old group would stay on the stage with
    // nothing left to remove it by.
    hideLoadingScreen();
    group_ = engine_.stage.content.add<engine::Group>();
    addLaunchImage();
    addBar(options, std::move(onFilled));
}

void RKLoadingScreen::addLaunchImage()
{
    const bool isLandscape = screen_.screenWidth > screen_.screenHeight;
    const bool isRetina = engine_.viewport.pixelScale >= kRetinaScale;
    const double longSide = isLandscape ? screen_.screenWidth : screen_.screenHeight;
    // The iPad is asked about before iOS in general, so that it gets its own pictures even if both
    // flags are set. On other platforms the list is empty and only the bar appears.
    const LaunchImages candidates = platform_.android ? androidImages(longSide, isLandscape)
                                    : platform_.iPad  ? iPadImages(isLandscape, isRetina)
                                    : platform_.ios   ? iPhoneImages(longSide, isLandscape, isRetina)
                                                      : LaunchImages{};

    for (const auto& [file, size] : candidates) {
        // The first file that loads wins; a failed load just moves on to the next candidate.
        if (auto texture = engine_.textures.load(std::string(kLaunchFolder) + file)) {
            auto& image = group_->add<engine::Image>(std::move(texture), size);
            image.setPosition(screen_.center());
            // Turned, an upright picture of 320 by 568 covers a screen of 568 by 320. The iPad has
            // wide pictures of its own and needs no turn.
            image.rotation = isLandscape && !platform_.iPad ? kLandscapeTurn : 0;
            return;
        }
    }
}

void RKLoadingScreen::addBar(const LoadingOptions& options, std::function<void()> onFilled)
{
    const engine::Point center{options.barX.value_or(screen_.centerX),
                               options.barY.value_or(screen_.centerY + kBarBelowCenter)};
    auto& bar = group_->add<engine::Group>();
    bar.add<engine::RoundedRect>(kFrameSize, kCornerRadius, center).setFillColor(kBarColor);
    bar.add<engine::RoundedRect>(kTrackSize, kCornerRadius, center);
    auto& fill = bar.add<engine::RoundedRect>(kEmptyFillSize, kCornerRadius, center + kEmptyFillOffset);
    fill.setFillColor(kBarColor);

    const engine::TextOptions text{.text = engine_.random.pick(kLoadingTexts),
                                   .x = center.x,
                                   .y = center.y,
                                   .font = options.textFont,
                                   .fontSize = kTextSize};
    bar.add<engine::Text>(engine_.fonts, text).setFillColor(kTextColor);

    bar.alpha = 0;
    engine_.transitions.to(bar, {.time = kBarFadeTime, .alpha = 1});
    // The fill is placed by its centre, so x and width must change together for it to grow
    // rightwards. It starts 10 wide at -98 from the bar's centre and ends 200 wide at 0, which
    // takes its right edge from -93 to 100, the end of the track.
    engine_.transitions.to(
        fill, {.time = options.loadTime, .x = center.x, .width = kTrackSize.width, .onComplete = std::move(onFilled)});
}

} // namespace rk
