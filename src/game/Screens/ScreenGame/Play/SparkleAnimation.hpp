// The burst where a right gloop was tapped. Once started it plays through and removes itself.
#pragma once

#include "engine/display/Sprite.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/fwd.hpp"

namespace game {

class SparkleAnimation : public engine::Sprite, public rk::RKGameObject {
public:
    SparkleAnimation(engine::Engine& engine, const rk::GameObjectServices& objects, const rk::LoadedSheet& sheet);

private:
    void onStart() override;
    void onStop() override { removeSelf(); }
    void onPause() override { Sprite::pause(); }
    void onResume() override { play(); }
};

} // namespace game
