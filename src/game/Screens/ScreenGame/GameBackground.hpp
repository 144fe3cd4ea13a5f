// A still picture of one of the seas, for a screen that stands outside the scrolling backdrop.
#pragma once

#include "game/Screens/Background/Background.hpp"
#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"

namespace game {

class GameBackground : public engine::Group, public rk::RKGameObject {
public:
    explicit GameBackground(rk::RKLibrary& lib, int index = 2) : RKGameObject(lib.objects, kGameObjectNotifications)
    {
        insert(newUnderwaterPicture(lib, index)).setPosition(lib.screen.center());
    }
};

} // namespace game
