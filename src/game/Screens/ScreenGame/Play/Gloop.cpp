/*
 * Builds a gloop from a skeleton file chosen by shape and an animation chosen by colour, and
 * passes touches on an invisible rectangle to the configured callback. The touch subscription
 * doubles as the active flag: it is made on start and dropped on stop or deactivation, and the
 * swimming and complaining animations check it first. The glow is separate and does not depend on
 * it.
 */
#include "game/Screens/ScreenGame/Play/Gloop.hpp"

#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"
#include "game/Screens/ScreenGame/ScreenGameStylesheet.hpp"
#include "rkgamekit/display/skeleton/RKSkeleton.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <fmt/format.h>

namespace game {
namespace {

constexpr engine::Size kTouchAreaSize{90, 90};
constexpr engine::Point kTouchAreaCenter{0, -26};
constexpr const char* kSwim = "animation";
constexpr const char* kComplaint = "wrong";

std::string colorAnimation(GloopColor color)
{
    return fmt::format("color_{}", nameOf(color));
}

std::string skeletonFile(std::string_view shapeName)
{
    return fmt::format("{}gloop_{}.json", gameScreenResourcesFolder, shapeName);
}

rk::SkeletonConfig skeletonOf(const GloopConfig& config)
{
    return {.json = skeletonFile(nameOf(config.shape)),
            .baseImageSheetFolder = gameScreenResourcesFolder,
            .baseSheetInfoPath = gameScreenResourcesPath,
            .animationStates = {{"wrong", {.animations = {kComplaint}}},
                                {"color", {.animations = {colorAnimation(config.color)}}},
                                {"movement", {.animations = {kSwim}}}},
            .zIndex = {"wrong", "color", "movement"},
            .gameObject = rk::GameObjectConfig{.notifications = kGameObjectNotifications}};
}

} // namespace

GloopArt::GloopArt(rk::SkeletonServices& skeletons, rk::Sheets& sheets)
{
    // The path comes from the same skeletonFile that skeletonOf uses, so what is preloaded here is
    // what a gloop later asks for. The members hold the results for as long as this object lives.
    for (const std::string_view shapeName : kGloopShapeNames) {
        const rk::SpriteSheet sheet = sheetIn("ScreenGame", fmt::format("Gloop{}", shapeName));
        skeletons_.push_back(skeletons.dataOf(skeletonFile(shapeName)));
        sheets_.push_back(sheets.newImageSheet(sheet.imageSheet, sheet.sheetInfo));
    }
}

// The config is moved into config_ first, and skeletonOf then reads it from there. This relies on
// config_ being declared before skeleton_.
Gloop::Gloop(const GloopServices& services, GloopConfig config)
    : RKGameObject(services.objects, kGameObjectNotifications), style_(services.style), config_(std::move(config)),
      skeleton_(add<rk::RKSkeleton>(services.skeletons, skeletonOf(config_))),
      touchArea_(add<engine::Rect>(kTouchAreaSize, kTouchAreaCenter))
{
    skeleton_.gameObject_start();
    skeleton_.setAnimationByName(colorAnimation(config_.color), false);
    touchArea_.alpha = 0;
    // At alpha 0 the rectangle is not drawn, and this flag keeps it open to touches all the same.
    touchArea_.isHitTestable = true;
}

void Gloop::onStart()
{
    // Until this subscription exists isActive() is false, so animate and complain do nothing
    // before the start. Without a callback the answer is false and the touch is not consumed.
    touchListener_ = touchArea_.touch.subscribe([this](const engine::TouchEvent& event) {
        return config_.touchCallback && config_.touchCallback(*this, event);
    });
}

void Gloop::onStop()
{
    deactivate();
    // The constructor started the skeleton as a game object of its own, so it is stopped here
    // along with the gloop.
    skeleton_.gameObject_stop();
}

void Gloop::finish()
{
    gameObject_stop();
    removeSelf();
}

void Gloop::animate()
{
    if (isActive())
        skeleton_.setAnimationByName(kSwim, true);
}

void Gloop::complain()
{
    if (isActive())
        skeleton_.setAnimationByName(kComplaint, false);
}

void Gloop::glow()
{
    if (isGlowing())
        return;
    // Index 0 places the glow behind the skeleton.
    glowImage_ = insert(style_.newImage(kPlaySheet.frame("hint_glow")), 0);
    glowImage_->setPosition(kHeadOffset);
    glowImage_->alpha = 0;
    transitionTo(*glowImage_, {.time = 300, .delay = 200, .alpha = 1});
}

void Gloop::stopGlowing()
{
    if (isGlowing())
        glowImage_->removeSelf();
}

} // namespace game
