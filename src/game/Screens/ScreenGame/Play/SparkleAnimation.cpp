#include "game/Screens/ScreenGame/Play/SparkleAnimation.hpp"

#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"
#include "game/Screens/ScreenGame/ScreenGameStylesheet.hpp"

namespace game {
namespace {

constexpr int kFrameCount = 6;
constexpr double kFrameTime = 70;

engine::Sequence burst(rk::RKLibrary& lib)
{
    return {.name = "kSequencePlay",
            .frames = lib.sheets.frameIndexesFromImageSheetByFormat(kSparkleSheet.sheetInfo, "sparkles_explosion%02d", 1,
                                                                    kFrameCount),
            .time = kFrameCount * kFrameTime,
            .loopCount = 1};
}

} // namespace

SparkleAnimation::SparkleAnimation(rk::RKLibrary& lib)
    : Sprite(lib.engine, lib.sheets.newImageSheet(kSparkleSheet.imageSheet, kSparkleSheet.sheetInfo).imageSheet,
             {burst(lib)}),
      RKGameObject(lib.objects, kGameObjectNotifications)
{}

void SparkleAnimation::onStart()
{
    sprite.connect(*this, [this](engine::SpritePhase phase) {
        if (phase == engine::SpritePhase::ended)
            gameObject_stop();
    });
    play();
}

} // namespace game
