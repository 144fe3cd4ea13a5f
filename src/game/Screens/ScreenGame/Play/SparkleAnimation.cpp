/*
 * Plays a short burst of sparkles once from a loaded sheet and stops itself as a game object when
 * the sprite reports its end.
 */
#include "game/Screens/ScreenGame/Play/SparkleAnimation.hpp"

#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"

namespace game {
namespace {

constexpr int kFrameCount = 6;
constexpr double kFrameTime = 70;

engine::Sequence burst(const rk::LoadedSheet& sheet)
{
    // Six frames, numbered 01 to 06, at 70 each give 420. The single loop matters: an endless one
    // would not reach the ended phase that onStart waits for.
    return {.name = "kSequencePlay",
            .frames =
                rk::frameIndexesFromImageSheetByFormat(*sheet.sheetInfo, "sparkles_explosion%02d", 1, kFrameCount),
            .time = kFrameCount * kFrameTime,
            .loopCount = 1};
}

} // namespace

SparkleAnimation::SparkleAnimation(engine::Engine& engine, const rk::GameObjectServices& objects,
                                   const rk::LoadedSheet& sheet)
    : Sprite(engine, sheet.imageSheet, {burst(sheet)}), RKGameObject(objects, kGameObjectNotifications)
{}

void SparkleAnimation::onStart()
{
    // Connected before play(), so that no phase is missed.
    sprite.connect(*this, [this](engine::SpritePhase phase) {
        if (phase == engine::SpritePhase::ended)
            gameObject_stop();
    });
    play();
}

} // namespace game
