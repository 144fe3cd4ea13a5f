// The burst where a right gloop was tapped. Once started it plays through and removes itself.
#pragma once

#include "engine/display/Sprite.hpp"
#include "rkgamekit/RKLibrary.hpp"

namespace game {

class SparkleAnimation : public engine::Sprite, public rk::RKGameObject {
public:
    SparkleAnimation(rk::RKLibrary& lib, const rk::LoadedSheet& sheet);

private:
    void onStart() override;
    void onStop() override { removeSelf(); }
    void onPause() override { Sprite::pause(); }
    void onResume() override { play(); }
};

} // namespace game
