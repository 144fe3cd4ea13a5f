#include "game/Screens/ScreenGame/Play/SparkleAnimation.hpp"

#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"

namespace game {
namespace {

constexpr int kFrameCount = 6;
constexpr double kFrameTime = 70;

engine::Sequence burst(const rk::LoadedSheet& sheet)
{
    return {.name = "kSequencePlay",
            .frames =
                rk::frameIndexesFromImageSheetByFormat(*sheet.sheetInfo, "sparkles_explosion%02d", 1, kFrameCount),
            .time = kFrameCount * kFrameTime,
            .loopCount = 1};
}

} // namespace

SparkleAnimation::SparkleAnimation(rk::RKLibrary& lib, const rk::LoadedSheet& sheet)
    : Sprite(lib.engine, sheet.imageSheet, {burst(sheet)}), RKGameObject(lib.objects, kGameObjectNotifications)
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
